// The production checks against the ERP database's check data (plans 11 to
// 13 on lines 6 and 7): each check passes and refuses, with its message, and
// treats a failing query its own way.
#include "CheckFixtures.h"
#include "LabelTestSupport.h"
#include "TestDatabase.h"

#include "data/DateTime.h"
#include "data/DbError.h"
#include "data/Query.h"

#include <gtest/gtest.h>

#include <functional>

using namespace checktest;
using data::Variant;
using labels::TEtiqueta;

namespace {

// Puts labels through the production checks by way of Sonda and compares the dialogs shown, in
// order, with the expected texts. The large table starts each case from aprovada(), a label that
// passes, and changes only what the case needs, so a refusal can be traced to one check. Tests on
// planned quantities create a plan of their own with newPlan and recordBoxes, because the checks
// may conclude an item. Two connections stay open: base, the module's own, and su for arranging
// and reading data. A label's dataBaseName names the job's connection, which the last two tests
// use to make chosen queries fail.
const QString kSu = QStringLiteral("su");
const QChar kCr = QLatin1Char('\r');

// Fixture with fake dialogs, the two connections and the server's date. The helpers build labels
// and run them; none of them records a box, so production already made must be added with
// recordBoxes.
class ProductionChecks : public ::testing::Test {
protected:
    void SetUp() override {
        base = testsupport::openOperatorDatabase(QStringLiteral("data_base"));
        su = testsupport::openSuperuserDatabase(kSu);
        // Takes the day from the database server, so the date limits tested below do not depend on
        // the clock or time zone of the machine running the tests.
        hoje = serverToday();
    }

    // A label of plan 11 that every check passes: item 21 has 20 pieces of
    // traceability left, traced reception item 2 has 400 kg left.
    TEtiqueta aprovada() const {
        TEtiqueta e = caixaDaLinhaF(hoje);
        e.unidadeMedidaProduto = QStringLiteral("KG");
        e.idTabelaPcp = 11;
        // Plan, item, product and reception belong together in the check data. Changing one alone
        // can bring a refusal from a check other than the one meant.
        e.idItemTabelaPcp = 21;
        e.validaPcPrdRastreabilidade = true;
        e.validaTara = true;
        e.tara = 0.9L;
        e.validaPeso = true;
        // Lies between the minimum of 15 and the maximum of 20 set below, and well under the 400
        // kg left of the reception.
        e.pesoLiquido = 18.2L;
        e.validaQtdMinima = true;
        // The box holds 12 pieces, inside the limits of 6 and 20 and under the 20 left for
        // traceability.
        e.qtdPcMinima = 6;
        e.validaQtdMaxima = true;
        e.qtdPcMaxima = 20;
        e.validaIdiomaProduto = true;
        e.idIdioma = 2;
        e.validaPesoMinimoMaximo = true;
        e.pesoMinimo = 15;
        e.pesoMaximo = 20;
        e.validarDataValidade = true;
        e.utilizaRendimento = true;
        // Marks the label as a production record; with 0 the yield parameter is not checked.
        e.producao = 1;
        e.idRastreioOrigem = 2;
        return e;
    }

    // Runs the checks of the label; the messages shown, as shown() gives
    // them. A label is refused exactly when a message is shown, unless the
    // caller takes the outcome itself.
    QStringList verifica(const TEtiqueta& e, bool* passou = nullptr) {
        // Dialogs pile up between calls, so they are emptied first and the result holds this
        // label's messages alone.
        dialogs.clear();
        Sonda sonda(e);
        const bool ok = sonda.valida();
        const QStringList mensagens = shown(dialogs);
        // Passing the pointer drops the rule that a refusal comes with a message. Tests need that
        // for the refusal that shows nothing.
        if (passou)
            *passou = ok;
        else
            EXPECT_EQ(ok, mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
        return mensagens;
    }

    // A label of a plan item of the test's own that runs the general checks.
    TEtiqueta doItem(const Plano& plano) const {
        // The plan must have at least one item, since its first is taken. The label keeps the
        // general defaults and switches on only the generic order, which brings the planned
        // quantity into the checks.
        TEtiqueta e = caixaDaLinhaF(hoje);
        e.idTabelaPcp = plano.id;
        e.idItemTabelaPcp = plano.itens.at(0);
        e.OrdemProducaoGenerica = true;
        return e;
    }

    // Reads the item's state through su, so it works even when the label's own connection is
    // restricted. A is an open item and C a concluded one.
    QString situacao(const Plano& plano) const {
        data::Query q(kSu);
        q.setSql(
            QStringLiteral("SELECT situacao FROM torel_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = :id"));
        q.setParam(QStringLiteral("id"), plano.itens.at(0));
        q.open();
        return q.text(QStringLiteral("situacao"));
    }

    QString dia(double d) const { return data::formatShortDate(d); }

    labeltest::FakeDialogs dialogs;
    std::unique_ptr<data::Database> base;
    std::unique_ptr<data::Database> su;
    double hoje = 0;
};

// Builds the text that checks 1 and 2 share. What is left is passed as text because it is empty
// when the query finds no row.
QString rastreabilidade(int pecas, const QString& restante) {
    return QStringLiteral("18 Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (%1) "
                          "ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que "
                          "Entrou na Produção!")
        .arg(pecas)
        .arg(restante);
}

TEST_F(ProductionChecks, EachCheckPassesAndRefusesWithItsMessage) {
    using Ajuste = std::function<void(TEtiqueta&)>;
    struct Case {
        const char* nome;
        Ajuste ajuste;
        // The number in front of each text is not that of the check: checks 1 and 20 both show 18.
        QStringList mensagens; // empty: the label passes
    };
    // Switches off the piece traceability, which would otherwise judge the label first and could
    // refuse it before the check meant by the case.
    const auto semRastreabilidade = [](TEtiqueta& e) { e.validaPcPrdRastreabilidade = false; };
    // Moves the label to another product. Code, sequence number and plan item are set together
    // because the checks read the product through more than one of them.
    const auto produto = [semRastreabilidade](TEtiqueta& e, const char* codigo, double sequencial,
                                              double item) {
        semRastreabilidade(e);
        e.codigoProduto = QString::fromLatin1(codigo);
        e.sequencialProduto = sequencial;
        e.idItemTabelaPcp = item;
    };
    // A return label is weighed by a field of its own, so the net weight stays at 18.2 and only
    // the return weight decides.
    const auto retorno = [](TEtiqueta& e, double peso) {
        e.etiquetaRetornoMateriaPrima = true;
        e.pesoRetornoMateriaPrima = peso;
    };
    // The reception date is read from the database, because the expected message quotes it.
    const QString recepcao =
        value(kSu,
              QStringLiteral("SELECT to_char(data_recepcao, 'DD/MM/YYYY') FROM torel_ven.recepcao_produto "
                             "WHERE id_recepcao_produto = 2"))
            .toString();
    // Received 1000 kg less 600 kg produced leaves 400 kg, the limit tried by the cases of check
    // 20.
    const QString saldoRecepcao =
        QStringLiteral("18 Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 1000,00 Kg, "
                       "Quantidade Produzida 600,00 Kg. Ordem de Recebimento 2 de ") +
        recepcao + QStringLiteral(" ID. Rastreio: 2");
    const QString naoIniciada =
        QStringLiteral("25 Ordem de Produção não Iniciada pelo Controle de Produção!");

    const Case cases[] = {
        {"every check passes", [](TEtiqueta&) {}, {}},
        // 1 and 2: traceability
        {"1 passes: a return label of as many labels as pieces are left",
         [&](TEtiqueta& e) {
             // For a return label the number of labels is compared with the pieces left, not the
             // pieces in the box: 20 against 20 still passes.
             retorno(e, 10);
             e.qtdEtiquetas = 20;
         },
         {}},
        {"1 refuses a return label of more labels than pieces left",
         [&](TEtiqueta& e) {
             retorno(e, 10);
             e.qtdEtiquetas = 21;
         },
         {rastreabilidade(21, "20")}},
        {"2 passes a box of the pieces left", [](TEtiqueta& e) { e.qtdPC = 20; }, {}},
        {"2 refuses a box of more pieces than left",
         [](TEtiqueta& e) { e.qtdPC = 21; },
         {rastreabilidade(21, "20")}},
        {"2 without a row: nothing is left, shown empty",
         [](TEtiqueta& e) { e.idItemTabelaPcp = 999999; },
         {rastreabilidade(12, "")}},
        {"2 counts the carcasses of a slaughter item with a sales order",
         [](TEtiqueta& e) {
             // Item 26 has four carcasses left. The minimum of six pieces per box is switched off,
             // or it would refuse a box of four.
             e.idItemTabelaPcp = 26;
             e.validaQtdMinima = false;
             e.qtdPC = 4;
         },
         {}},
        {"2 refuses past the carcasses of a slaughter item with a sales order",
         [](TEtiqueta& e) {
             // One more than the four carcasses left, again without the minimum, so only the
             // traceability message appears.
             e.idItemTabelaPcp = 26;
             e.validaQtdMinima = false;
             e.qtdPC = 5;
         },
         {rastreabilidade(5, "4")}},
        {"2 refuses past the carcasses of a slaughter item for the home market",
         [](TEtiqueta& e) {
             // Item 27 belongs to product 1002, so the code and sequence number change with it.
             // Two carcasses are left and three are asked for.
             e.codigoProduto = QStringLiteral("1002");
             e.sequencialProduto = 2;
             e.idItemTabelaPcp = 27;
             e.validaQtdMinima = false;
             e.qtdPC = 3;
         },
         {rastreabilidade(3, "2")}},
        // 3: factory code of an origin "T" line
        {"3 passes a line with its factory code",
         [](TEtiqueta& e) {
             e.origemProcessoLinha = QStringLiteral("T");
             e.imprimeCodigoFabricaCodBar = true;
             e.codigoFabricaCodBar = QStringLiteral("31");
         },
         {}},
        {"3 passes an empty factory code the bar code does not use",
         [](TEtiqueta& e) { e.origemProcessoLinha = QStringLiteral("T"); },
         {}},
        {"3 refuses an empty factory code for the bar code",
         [](TEtiqueta& e) {
             e.origemProcessoLinha = QStringLiteral("T");
             e.imprimeCodigoFabricaCodBar = true;
             e.idLinhaProducao = 7;
         },
         {"20 É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código "
          "=> 7"}},
        // 4 to 15
        {"4 refuses an order that does not exist",
         [](TEtiqueta& e) { e.idTabelaPcp = 999999; },
         {QStringLiteral("24 Ordem de Produção não informada!\rÉ necessário Informar!")}},
        {"4 refuses a label without order",
         [](TEtiqueta& e) { e.idTabelaPcp = Variant(); },
         {QStringLiteral("24 Ordem de Produção não informada!\rÉ necessário Informar!")}},
        {"5 refuses a lot that does not exist",
         [](TEtiqueta& e) { e.numeroLote = 999; },
         {"35 Informe o Lote!"}},
        {"6 refuses a blank product",
         [&](TEtiqueta& e) {
             // The traceability check comes before the product check, so it is switched off to let
             // the blank code be what is refused.
             semRastreabilidade(e);
             e.codigoProduto = QStringLiteral("   ");
         },
         {"35 Informe o Produto!"}},
        {"7 refuses a box without pieces",
         [](TEtiqueta& e) { e.qtdPC = 0; },
         {QStringLiteral("35 Informe a Quantidade de Peças!")}},
        {"8 passes a zero tare", [](TEtiqueta& e) { e.tara = 0; }, {}},
        {"8 refuses a negative tare",
         [](TEtiqueta& e) { e.tara = -0.001L; },
         {QStringLiteral("30 Tara inválida, não pode ser negativa!")}},
        {"9 passes a weight of -1",
         [](TEtiqueta& e) {
             // Check 9 refuses only a weight of exactly 0. The weight range is switched off,
             // because -1 lies below its minimum of 15.
             e.pesoLiquido = -1;
             e.validaPesoMinimoMaximo = false;
         },
         {}},
        {"9 refuses a weight of exactly 0",
         [](TEtiqueta& e) { e.pesoLiquido = 0; },
         {QStringLiteral("30 Peso inválido!\rPeso 0(zerado)!")}},
        {"10 passes the minimum", [](TEtiqueta& e) { e.qtdPC = 6; }, {}},
        {"10 refuses less than the minimum",
         [](TEtiqueta& e) { e.qtdPC = 5; },
         {QStringLiteral(
             "20 Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 6 )")}},
        {"11 passes the maximum", [](TEtiqueta& e) { e.qtdPcMaxima = 12; }, {}},
        {"11 refuses more than the maximum",
         [](TEtiqueta& e) {
             // Thirteen pieces are one over the lowered maximum but still under the 20 left for
             // traceability, so check 2 does not speak first.
             e.qtdPcMaxima = 12;
             e.qtdPC = 13;
         },
         {QStringLiteral(
             "20 Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 12 )")}},
        {"12 refuses a paused item", [&](TEtiqueta& e) { produto(e, "1002", 2, 22); }, {"35 Item em Pausa!"}},
        {"12 refuses a concluded item",
         [&](TEtiqueta& e) { produto(e, "1003", 3, 23); },
         {QStringLiteral("35 Item já concluído!")}},
        {"12 refuses an item produced by hand",
         [&](TEtiqueta& e) { produto(e, "1004", 4, 24); },
         {QStringLiteral(
             "18 Operação não permitida! Já existe lançamento de produção manual para este produto "
             "1004 e OP 11 !")}},
        {"14 passes a language of the product", [](TEtiqueta& e) { e.idIdioma = 3; }, {}},
        {"14 refuses a language the product lacks",
         [&](TEtiqueta& e) { produto(e, "9013", 13, 29); },
         {QStringLiteral("20 Idioma não cadastrado para o produto selecionado!")}},
        {"14 refuses a language that is no number",
         [&](TEtiqueta& e) { e.idIdioma = QStringLiteral("2) OR (1=1"); },
         {QStringLiteral("20 Idioma não cadastrado para o produto selecionado!")}},
        {"15 passes the minimum weight", [](TEtiqueta& e) { e.pesoLiquido = 15; }, {}},
        {"15 passes the maximum weight", [](TEtiqueta& e) { e.pesoLiquido = 20; }, {}},
        {"15 refuses past the maximum weight",
         [](TEtiqueta& e) { e.pesoLiquido = 20.001L; },
         {QStringLiteral("23 Peso inválido!\rDeve estar entre 15,000 Kg e 20,000 Kg")}},
        {"15 refuses below the minimum weight",
         [](TEtiqueta& e) { e.pesoLiquido = 14.999L; },
         {QStringLiteral("23 Peso inválido!\rDeve estar entre 15,000 Kg e 20,000 Kg")}},
        // 16 to 22
        {"16 passes production dated the last day allowed",
         [&](TEtiqueta& e) { e.dataProducao = hoje + 30.5; },
         {}},
        {"16 refuses production dated a day later",
         [&](TEtiqueta& e) { e.dataProducao = hoje + 31; },
         {QStringLiteral("20 Data de Produção(") + dia(hoje + 31) + QStringLiteral(") inválida!!") + kCr +
          QStringLiteral("A maior data possível setada nos parâmetros de Materiais (parâmetro \"Dias Futuro "
                         "Estoque\") é ") +
          dia(hoje + 30) + QStringLiteral(".") + kCr +
          QStringLiteral("Altere o parâmetro ou modifique a data de produção na Ordem de Produção.")}},
        {"17 passes an expiry tomorrow", [&](TEtiqueta& e) { e.dataValidade = hoje + 1; }, {}},
        {"17 refuses an expiry at today's midnight",
         [&](TEtiqueta& e) { e.dataValidade = hoje; },
         {QStringLiteral("20 Data de Validade(") + dia(hoje) + QStringLiteral(") inválida!!")}},
        {"18 refuses a plan not started", [](TEtiqueta& e) { e.idTabelaPcp = 12; }, {naoIniciada}},
        {"18 is skipped for the operation RE",
         [](TEtiqueta& e) {
             // The same plan 12 is refused in the case above; the operation RE alone makes the
             // difference.
             e.idTabelaPcp = 12;
             e.operacaoProcessoTela = QStringLiteral("RE");
         },
         {}},
        {"19 refuses a product without yield parameter",
         [&](TEtiqueta& e) {
             // Product 9013 lacks language 2, which aprovada() sets, and check 14 would refuse it
             // first. Language 1 lets the label get as far as the yield check.
             produto(e, "9013", 13, 29);
             e.idIdioma = 1;
         },
         {QStringLiteral("25 Rendimento ativado!!!\rProduto 9013 não possui \"parâmetro de rendimento\" "
                         "cadastrado.\rProcesso abortado!")}},
        {"19 is skipped for a label that is no production record",
         [&](TEtiqueta& e) {
             // The same product and language are refused in the case above, so it is the 0 in
             // producao that skips the check.
             produto(e, "9013", 13, 29);
             e.idIdioma = 1;
             e.producao = 0;
         },
         {}},
        {"20 passes the weight left to produce",
         [](TEtiqueta& e) {
             // The weight range ends at 20 kg and would refuse 400, so it is switched off. Exactly
             // the 400 kg left must pass.
             e.validaPesoMinimoMaximo = false;
             e.pesoLiquido = 400;
         },
         {}},
        {"20 refuses more than is left to produce",
         [](TEtiqueta& e) {
             // One hundredth of a kilogram past the 400 left is enough to be refused.
             e.validaPesoMinimoMaximo = false;
             e.pesoLiquido = 400.01L;
         },
         {saldoRecepcao}},
        {"20 refuses a return of more than is left",
         [&](TEtiqueta& e) { retorno(e, 400.5); },
         {saldoRecepcao}},
        {"20 passes an ignored reception",
         [](TEtiqueta& e) {
             // Reception 3 is one the check ignores, so 1000 kg passes, although reception 2
             // refuses anything over 400.
             e.validaPesoMinimoMaximo = false;
             e.pesoLiquido = 1000;
             e.idRastreioOrigem = 3;
         },
         {}},
        {"21 refuses a return label of a plan not started",
         [&](TEtiqueta& e) {
             // The yield switch is off, yet a return label still gets the message about the plan
             // that was not started.
             retorno(e, 10);
             e.utilizaRendimento = false;
             e.idTabelaPcp = 12;
         },
         {naoIniciada}},
        {"22 passes a return within the balance",
         [&](TEtiqueta& e) {
             // Item 28 has a return balance of 250 kg, and a return of exactly that much must
             // pass.
             produto(e, "9001", 11, 28);
             e.idIdioma = 1;
             retorno(e, 250);
         },
         {}},
        {"22 refuses a return past the balance",
         [&](TEtiqueta& e) {
             // The message quotes the shortfall, not the balance: 250.5 less 250 gives 0,500Kg.
             produto(e, "9001", 11, 28);
             e.idIdioma = 1;
             retorno(e, 250.5);
         },
         {QStringLiteral("25 Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
                         "necessário que exista ao menos 0,500Kg lançados na Entrada da Produção !")}},
        {"22 adds its message to an earlier refusal",
         [&](TEtiqueta& e) {
             // The lot refusal does not keep check 22 from running, so two messages come in order.
             // The shortfall is 1250 less 250, written 1.000,000 with its thousands separator.
             // Check 20 adds nothing here, although 1250 is more than the 400 kg left of reception
             // 2.
             produto(e, "9001", 11, 28);
             e.idIdioma = 1;
             e.numeroLote = 999;
             retorno(e, 1250);
         },
         {"35 Informe o Lote!",
          QStringLiteral("25 Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
                         "necessário que exista ao menos 1.000,000Kg lançados na Entrada da Produção !")}},
        // the operation "RP" skips 4 to 15 only
        {"RP skips the checks of order, lot, product, box and weight",
         [](TEtiqueta& e) {
             // Lot, pieces, weight and language are all wrong at once, and any one of them would
             // refuse a normal label. An empty result therefore shows that the whole group is
             // skipped. Traceability is switched off by hand, as RP does not skip it.
             e.operacaoProcessoTela = QStringLiteral("RP");
             e.validaPcPrdRastreabilidade = false;
             e.idTabelaPcp = 11;
             e.numeroLote = 999;
             e.qtdPC = 0;
             e.pesoLiquido = 0;
             e.idIdioma = 99;
         },
         {}},
        {"RP still checks the expiry",
         [&](TEtiqueta& e) {
             // The wrong lot shows that RP is in force; the expiry at today's midnight is still
             // refused.
             e.operacaoProcessoTela = QStringLiteral("RP");
             e.numeroLote = 999;
             e.dataValidade = hoje;
         },
         {QStringLiteral("20 Data de Validade(") + dia(hoje) + QStringLiteral(") inválida!!")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // A fresh label for each case keeps one case's changes from reaching the next.
        TEtiqueta e = aprovada();
        c.ajuste(e);
        EXPECT_EQ(verifica(e), c.mensagens);
    }
}

// Planned 100 units with 10 % tolerance: the label that makes 111 is the
// last one the item takes; it concludes the item, and the next is refused.
TEST_F(ProductionChecks, AGenericOrderItemTakesTheLabelPastItsPlanThenRefusesTheNext) {
    // Ten per cent on 100 units puts the limit at 110.
    const Plano plano = newPlan(kSu, true, {{1, 100, 10}});
    recordBoxes(kSu, plano, plano.itens[0], 1, 109, 1, 10);
    TEtiqueta e = doItem(plano);
    // Counted in units, each label adds one to the item whatever its pieces or weight.
    e.unidadeMedidaProduto = QStringLiteral("U");

    EXPECT_EQ(verifica(e), QStringList()) << "109 recorded: this label makes 110";
    EXPECT_EQ(situacao(plano), "A");
    // The checks record nothing, so the box just approved is added by hand before the next label
    // is tried: 109 becomes 110.
    recordBoxes(kSu, plano, plano.itens[0], 1, 1, 1, 10);
    // The label that goes past 110 still passes, but the check itself sets the item to concluded,
    // and so the same label is refused on the next call.
    EXPECT_EQ(verifica(e), QStringList()) << "110 recorded: this label makes 111";
    EXPECT_EQ(situacao(plano), "C");
    EXPECT_EQ(verifica(e), QStringList({QStringLiteral("35 Item já concluído!")}));
}

TEST_F(ProductionChecks, AWeighedItemPastItsPlanIsConcludedEvenWhenALaterCheckRefuses) {
    struct Case {
        const char* nome;
        bool retorno;
        double peso;
        QStringList mensagens;
        QString situacao;
    };
    // Nine recorded boxes of 10 kg make 90 kg of the 100 planned, without tolerance. A label of 10
    // reaches 100 and leaves the item open; one of 10.5 makes 100.5 and concludes it.
    const Case cases[] = {
        {"reaching the plan", false, 10, {}, "A"},
        {"a return label past the plan",
         true,
         10.5,
         {QStringLiteral("35 Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!")},
         "C"},
        {"a label past the plan refused by the language check",
         false,
         10.5,
         {QStringLiteral("20 Idioma não cadastrado para o produto selecionado!")},
         "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Each case needs its own plan, since a concluded item would be refused by check 12 in the
        // next one.
        const Plano plano = newPlan(kSu, true, {{1, 100, 0}});
        recordBoxes(kSu, plano, plano.itens[0], 1, 9, 1, 10);
        TEtiqueta e = doItem(plano);
        e.unidadeMedidaProduto = QStringLiteral("KG");
        e.etiquetaRetornoMateriaPrima = c.retorno;
        // The weight goes into the field that matches the kind of label, because the planned
        // quantity reads a return label's weight from its own field.
        if (c.retorno)
            e.pesoRetornoMateriaPrima = c.peso;
        else
            e.pesoLiquido = c.peso;
        e.validaIdiomaProduto = true;
        // The condition covers the first two cases, which get language 1 and pass the language
        // check. The third gets 99, so a later check refuses it after the item was concluded.
        e.idIdioma = c.retorno || c.peso == 10 ? 1 : 99;
        EXPECT_EQ(verifica(e), c.mensagens);
        // The state is read after the refusal: concluding the item is not undone when the label is
        // turned down.
        EXPECT_EQ(situacao(plano), c.situacao);
    }
}

TEST_F(ProductionChecks, EachCheckTreatsAFailingQueryItsOwnWay) {
    // On a connection that may read only plan items and products, check 12
    // works and every other query of the job's connection fails.
    const auto semLotes =
        openRestricted(QStringLiteral("sem_lotes"), QStringLiteral("verificacao_sem_lotes"),
                       {QStringLiteral("torel_pcp.item_tabela_pcp"), QStringLiteral("torel_ven.produto")});
    // This role may read no table at all, so even the order item check fails. Both connections are
    // held in variables because the labels find them by name until the test ends.
    const auto semAcesso =
        openRestricted(QStringLiteral("sem_acesso"), QStringLiteral("verificacao_sem_acesso"), {});

    TEtiqueta e = aprovada();
    e.dataBaseName = QStringLiteral("sem_lotes");
    // Starts as true, so the expectation below can hold only if the checks really returned a
    // refusal.
    bool passou = true;
    EXPECT_EQ(verifica(e, &passou), QStringList()) << "the traceability check refuses without a message";
    EXPECT_FALSE(passou);

    // Planned quantity, future stock, plan situation, yield and return
    // balance pass the label when their query fails; each would refuse
    // these labels otherwise.
    const Plano plano = newPlan(kSu, true, {{1, 1, 0}});
    // Five boxes against one planned would conclude the item if the quantity could be read.
    recordBoxes(kSu, plano, plano.itens[0], 1, 5, 1, 10);
    TEtiqueta planejada = doItem(plano);
    TEtiqueta futura = aprovada();
    // RP skips checks 4 to 15, which leaves the date, plan, yield and return checks to decide.
    futura.operacaoProcessoTela = QStringLiteral("RP");
    futura.validaPcPrdRastreabilidade = false;
    futura.idRastreioOrigem = Variant();
    futura.codigoProduto = QStringLiteral("9013");
    futura.sequencialProduto = 13;
    // Far past the 30 days allowed. Together with plan 12, not started, and product 9013, without
    // yield parameter, it gives several checks a ground to refuse.
    futura.dataProducao = hoje + 400;
    futura.idTabelaPcp = 12;
    futura.etiquetaRetornoMateriaPrima = true;
    // Puts right the date, plan and product of the label above, so that the return balance is the
    // only ground left: 5000 kg against 250.
    TEtiqueta semSaldo = futura;
    semSaldo.codigoProduto = QStringLiteral("9001");
    semSaldo.sequencialProduto = 11;
    semSaldo.idTabelaPcp = 11;
    semSaldo.dataProducao = hoje;
    semSaldo.pesoRetornoMateriaPrima = 5000;
    // Pointers let the loop set the connection on the labels themselves, not on copies.
    for (TEtiqueta* rotulo : {&planejada, &futura, &semSaldo}) {
        rotulo->dataBaseName = QStringLiteral("sem_lotes");
        EXPECT_EQ(verifica(*rotulo), QStringList());
    }
    EXPECT_EQ(situacao(plano), "A") << "the planned quantity was not read, the item stays open";

    e = planejada;
    e.dataBaseName = QStringLiteral("sem_acesso");
    const QStringList mensagens = verifica(e, &passou);
    EXPECT_FALSE(passou);
    // Stops the test here on a wrong count, since the next line reads the first message.
    ASSERT_EQ(mensagens.size(), 1);
    // 42501 is PostgreSQL's code for insufficient privilege. Only the beginning is compared, as
    // the server's own text follows.
    EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("12 SQLSTATE 42501: ")))
        << "the order item check shows the error: " << mensagens[0].toStdString();
}

// The look-ups and the traced reception read the module's connection.
TEST_F(ProductionChecks, AFailingLookUpIsNotFoundAndAFailingReceptionLeavesTheChecks) {
    // The job's own queries keep full rights on this connection; only the module's connection is
    // replaced below.
    const auto job = testsupport::openOperatorDatabase(QStringLiteral("job_base"));
    // Releases the normal connection before another one is opened under the same name.
    base.reset();
    base = openRestricted(QStringLiteral("data_base"), QStringLiteral("verificacao_sem_acesso"), {});

    TEtiqueta e = aprovada();
    e.dataBaseName = QStringLiteral("job_base");
    e.validaPcPrdRastreabilidade = false;
    // Without a reception the first label never reaches the query that throws; the second label
    // below keeps reception 2 for that purpose.
    e.idRastreioOrigem = Variant();
    e.codigoProduto = QStringLiteral("9001");
    e.sequencialProduto = 11;
    e.idItemTabelaPcp = 28;
    e.etiquetaRetornoMateriaPrima = true;
    e.pesoRetornoMateriaPrima = 300;
    // Plan 11 exists, but its failing look-up counts as not found. The return balance is read on
    // the job's connection and still works: 300 less 250 gives the 50,000Kg in the second message.
    EXPECT_EQ(
        verifica(e),
        QStringList({QStringLiteral("24 Ordem de Produção não informada!\rÉ necessário Informar!"),
                     QStringLiteral("25 Atenção! Não há saldo para realizar o Retorno de Estoque. Para "
                                    "esta operação é necessário que exista ao menos 50,000Kg lançados na "
                                    "Entrada da Produção !")}))
        << "a return label refused by check 4 and without return balance shows two messages";

    e = aprovada();
    e.dataBaseName = QStringLiteral("job_base");
    e.validaPcPrdRastreabilidade = false;
    e.origemProcessoLinha = QStringLiteral("T");
    Sonda sonda(e);
    // The database error leaves valida() as an exception and does not become a message, so whoever
    // calls the checks has to handle it.
    EXPECT_THROW(sonda.valida(), data::DbError);
}

} // namespace
