// The by-product print run without the window: one pre-label row and one
// label job per label, the labels themselves on a printer port, and what a
// failure in the middle of a run leaves behind.
#include "PreLabelFixture.h"

#include "data/DbError.h"
#include "data/Query.h"
#include "prelabel/PreEtiquetaProdutoModel.h"
#include "prelabel/PreLabelTexts.h"
#include "session/ModuleError.h"
#include "session/StationRoutines.h"

#include <QCryptographicHash>

#include <algorithm>

using namespace prelabel;
using namespace prelabeltest;

namespace {

const QByteArray kFimEtiqueta = "^XZ\r\n";

class ProductPrinting : public PreLabelDbTest {
protected:
    void abre(Linha l, const QString& porta) {
        selecao.escolhe(l, porta);
        model.setLinhaProducao(linha(l));
        model.mostra();
        model.atualizaProdutos(10);
        // Progress comes after each start and each outcome: a step is a start.
        model.aoProgredir = [this] {
            const int iniciadas = model.acompanhamento().iniciadas();
            if (iniciadas == avancos)
                return;
            avancos = iniciadas;
            if (aposEtiqueta)
                aposEtiqueta(avancos);
        };
    }
    void marca(int p, const data::Variant& gerar = {}) {
        ASSERT_TRUE(mainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(p)));
        mainTable.setValue(QStringLiteral("SEL"), 1);
        if (!gerar.isNull())
            mainTable.setValue(QStringLiteral("GERAR"), gerar);
        mainTable.post();
    }
    int impressas(int p) {
        EXPECT_TRUE(mainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(p)));
        return mainTable.value(QStringLiteral("IMPRESSAS")).toInt();
    }
    // Pieces mode: product 5's box sizes of today (copied from two days ago)
    // get 2 labels of 12 pieces and 1 of 6.
    void pecas12e6() {
        ASSERT_TRUE(mainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(5)));
        const int labels[] = {2, 1};
        for (int row = 0; row < 2; ++row) {
            model.Q_QtdePecas.moveTo(row);
            model.Q_QtdePecas.setValue(QStringLiteral("QUANTIDADE_ETIQUETAS"), labels[row]);
            model.Q_QtdePecas.post();
        }
    }
    // Each label sent to the port, in order.
    static QList<QByteArray> etiquetas(const QByteArray& bytes) {
        QList<QByteArray> list = bytes.split('\n');
        QList<QByteArray> labels;
        QByteArray atual;
        for (const QByteArray& line : list) {
            atual += line + '\n';
            if (line == "^XZ\r") {
                labels << atual;
                atual.clear();
            }
        }
        return labels;
    }

    data::Query mainTable{QStringLiteral("Data_Base")};
    PreEtiquetaProdutoModel model{mainTable, selecao, iniciador};
    int avancos = 0;
    std::function<void(int)> aposEtiqueta;
};

// A label holds each of the texts.
void contem(const QByteArray& etiqueta, const QStringList& textos) {
    const QString label = QString::fromUtf8(etiqueta);
    for (const QString& texto : textos)
        EXPECT_TRUE(label.contains(texto)) << texto.toStdString() << " not in " << label.toStdString();
}

// What every pre-label job is given; all the rest stays as in a new record.
void esperaRegistro(const labels::TEtiqueta& etq, const QString& numeroCaixa, int qtdPC) {
    const labels::TEtiqueta novo;
    EXPECT_EQ(etq.numeroCaixa, numeroCaixa);
    EXPECT_EQ(etq.qtdPC, qtdPC);
    EXPECT_EQ(etq.qtdEtiquetas, 1);
    EXPECT_TRUE(etq.imprimeTesteira);
    EXPECT_EQ(etq.idLayoutImpressao, 2);
    EXPECT_EQ(etq.idIdioma, data::Variant(1.0));
    EXPECT_EQ(etq.codigoEmpresa.toInt(), 1) << "the session's company";
    EXPECT_FALSE(etq.geraLoteEntrada);
    EXPECT_FALSE(etq.validaTesteira);
    EXPECT_FALSE(etq.atualizaPrateleira);
    EXPECT_FALSE(etq.usaSpoolImpressora);
    EXPECT_FALSE(etq.validaPeso);
    EXPECT_EQ(etq.BarraProgressao, nullptr);
    EXPECT_EQ(etq.BarraStatus, nullptr);
    EXPECT_EQ(etq.pnlConfirmaPesagem, nullptr);
    EXPECT_EQ(etq.sqlFixaImpressao, novo.sqlFixaImpressao);
    EXPECT_EQ(etq.dataBaseName, novo.dataBaseName) << "the jobs share the window's connection";
    EXPECT_EQ(etq.idLayoutImpressaoSecundaria, 0);
    EXPECT_EQ(etq.sequencialProduto, 0);
    EXPECT_EQ(etq.atualizaLoteAbate, 0);
}

} // namespace

TEST_F(ProductPrinting, ATickedProductGetsOneRowAndOneJobPerLabelOnThePort) {
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    iniciador.motor = true;
    abre(kNormal, QStringLiteral("  ") + porta.path() + QStringLiteral(" "));
    marca(2, 3); // Gerar changed from 44 to 3
    marca(3);    // no net weight: Gerar is empty, no labels
    // Product 1 stays unticked with its 55.

    const auto resultado = model.imprimeEtiquetas();
    EXPECT_TRUE(resultado.finalizada);
    EXPECT_EQ(avancos, 3);
    // "Impressos" counts what the jobs report printed.
    ASSERT_TRUE(model.concluiImpressao(30000));
    EXPECT_TRUE(model.acompanhamento().todasImpressas());

    const auto rows = preEtiquetas(kNormal);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].produto, produto(2));
        EXPECT_EQ(rows[i].familia, 1);
        EXPECT_TRUE(rows[i].pecas.isNull());
        EXPECT_TRUE(rows[i].quantidadePecas.isNull());
        EXPECT_TRUE(rows[i].idAlfa.isNull()) << "the line has no alphanumeric ids";
        EXPECT_EQ(rows[i].usuario, QStringLiteral("operador"));
        EXPECT_TRUE(rows[i].criadaHoje);
        ASSERT_EQ(iniciador.registros.size(), 3u);
        esperaRegistro(iniciador.registros[i], numeroCaixa(rows[i].id), 0);
        EXPECT_EQ(iniciador.registros[i].portaImpressora, porta.path()) << "trimmed";
        if (i > 0) {
            EXPECT_GT(rows[i].id, rows[i - 1].id) << "each label takes the sequence's next value";
        }
    }
    EXPECT_EQ(impressas(2), 3);
    EXPECT_EQ(impressas(1), 0);
    EXPECT_EQ(impressas(3), 0);

    ASSERT_TRUE(labeltest::waitForJobs());
    const auto labels = etiquetas(porta.waitFor(3, kFimEtiqueta));
    ASSERT_EQ(labels.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString id = numeroCaixa(rows[i].id);
        EXPECT_TRUE(labels[i].startsWith("^XA\n^CI28\n"));
        contem(labels[i], {QStringLiteral("^FDTeste por caixa^FS"), QStringLiteral("^FDPeças: ^FS"),
                           QStringLiteral("^FDPré-etiqueta Nº %1^FS").arg(id),
                           QStringLiteral("^BCN,160,Y,N,N^FD%1^FS").arg(id)});
    }
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    // Each label's log entry, written with its pre-label and completed by its
    // job: the hash is that of the bytes the port received for it.
    const auto log =
        entradasLog(kNormal, QStringLiteral("id_pre_etiqueta, resultado, numero_caixa, hash_bytes, "
                                            "sequencial_produto, id_layout_exp, porta, estacao"));
    ASSERT_EQ(log.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& l = log[static_cast<size_t>(i)];
        EXPECT_EQ(l[0].toDouble(), rows[i].id);
        EXPECT_EQ(l[1].toString(), QStringLiteral("IMPRESSA"));
        EXPECT_EQ(l[2].toString(), numeroCaixa(rows[i].id));
        EXPECT_EQ(
            l[3].toString(),
            QString::fromLatin1(QCryptographicHash::hash(labels[i], QCryptographicHash::Sha256).toHex()));
        EXPECT_EQ(l[4].toDouble(), produto(2));
        EXPECT_EQ(l[5].toInt(), 2);
        EXPECT_EQ(l[6].toString(), porta.path());
        EXPECT_EQ(l[7].toString(), session::StationName());
    }
}

// A label the port did not take takes its pre-label away; its log entry
// stays, with the port's message as its cause and no hash.
TEST_F(ProductPrinting, AFailedLabelKeepsItsLogEntryWithItsCause) {
    iniciador.motor = true;
    const QString porta = settings.file(QStringLiteral("nao/existe"));
    abre(kNormal, porta);
    marca(2, 1);
    model.imprimeEtiquetas();
    ASSERT_TRUE(model.concluiImpressao(30000));
    EXPECT_TRUE(preEtiquetas(kNormal).empty());
    const auto log = entradasLog(kNormal, QStringLiteral("resultado, causa, hash_bytes, id_pre_etiqueta"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0][0].toString(), QStringLiteral("FALHA_SAIDA"));
    EXPECT_TRUE(log[0][1].toString().startsWith(QStringLiteral("Problemas ao abrir a porta ") + porta))
        << log[0][1].toString().toStdString();
    EXPECT_TRUE(log[0][2].isNull());
    EXPECT_FALSE(log[0][3].isNull());
}

TEST_F(ProductPrinting, PiecesModeMakesOneLabelPerBoxSizeCountWithAlphanumericIds) {
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    iniciador.motor = true;
    abre(kPecas, porta.path());
    pecas12e6();
    EXPECT_EQ(mainTable.value(QStringLiteral("GERAR")).toInt(), 3);
    marca(5);
    marca(6); // ticked, but without box sizes: nothing

    EXPECT_TRUE(model.imprimeEtiquetas().finalizada);
    ASSERT_TRUE(model.concluiImpressao(30000));

    const auto rows = preEtiquetas(kPecas);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(iniciador.registros.size(), 3u);
    const int pecas[] = {12, 12, 6};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].produto, produto(5));
        EXPECT_EQ(rows[i].pecas.toInt(), pecas[i]);
        EXPECT_EQ(rows[i].quantidadePecas.toInt(), pecas[i]);
        EXPECT_EQ(rows[i].idAlfa.toString(), alfanumerico(rows[i].id)) << "from the server's function";
        esperaRegistro(iniciador.registros[i], numeroCaixa(rows[i].id), pecas[i]);
    }
    EXPECT_EQ(impressas(5), 3);
    EXPECT_EQ(impressas(6), 0);

    ASSERT_TRUE(labeltest::waitForJobs());
    const auto labels = etiquetas(porta.waitFor(3, kFimEtiqueta));
    ASSERT_EQ(labels.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        contem(labels[i], {QStringLiteral("^FDPeças: %1^FS").arg(pecas[i]),
                           QStringLiteral("^FD%1^FS").arg(alfanumerico(rows[i].id)),
                           QStringLiteral("^FDPré-etiqueta Nº %1^FS").arg(numeroCaixa(rows[i].id))});
    }
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ProductPrinting, AnInactiveOrUnknownLayoutEndsTheRunBeforeAnyRow) {
    const struct {
        data::Variant layout;
        QString texto;
    } casos[] = {
        {4.0, QStringLiteral("4")},   // the demo's inactive layout
        {-7.0, QStringLiteral("-7")}, // no such layout
        {data::Variant(), QString()}, // the line names none
    };
    abre(kInativo, QStringLiteral("LPT1"));
    marca(2);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        selecao.valor.idLayoutProduto = c.layout;
        const auto resultado = model.imprimeEtiquetas();
        EXPECT_FALSE(resultado.finalizada);
        EXPECT_EQ(resultado.aviso,
                  QStringLiteral("Layout (%1) encontra-se Inativo! Alterar o layout no Produto "
                                 "Origem para prosseguir com a copia!")
                      .arg(c.texto));
    }
    EXPECT_TRUE(preEtiquetas(kInativo).empty());
    EXPECT_TRUE(iniciador.registros.empty());
    EXPECT_EQ(impressas(2), 0);
}

// A run keeps in step with its printer: a row is written, and its job
// started, only while fewer than runAhead labels wait to print, so that a big
// count neither floods the table nor queues jobs by the thousand.
TEST_F(ProductPrinting, ARunWritesARowOnlyWhileFewerThanRunAheadLabelsWait) {
    settings.set(QStringLiteral("labels/runAhead"), QStringLiteral("3"));
    iniciador.atrasoMs = 20; // a printer slower than the rows
    abre(kNormal, QStringLiteral("LPT1"));
    marca(2, 12);
    int maisPendentes = 0;
    bool linhasEmDia = true;
    iniciador.aoIniciar = [&](int n) {
        const AcompanhamentoImpressao& a = model.acompanhamento();
        maisPendentes = std::max(maisPendentes, n - a.impressas() - a.falhas());
        // This label's row is not committed yet: the others' are.
        linhasEmDia = linhasEmDia && valor(QStringLiteral("SELECT count(*) FROM torel_pcp.pre_etiqueta"
                                                          " WHERE id_linha_producao = :b + 1"))
                                             .toInt() == n - 1;
    };

    EXPECT_TRUE(model.imprimeEtiquetas().finalizada);
    ASSERT_TRUE(model.concluiImpressao(30000));
    EXPECT_EQ(iniciador.registros.size(), 12u);
    EXPECT_EQ(maisPendentes, 3);
    EXPECT_TRUE(linhasEmDia);
    EXPECT_TRUE(model.acompanhamento().todasImpressas());
    EXPECT_EQ(impressas(2), 12);
}

// Stopped at its third label, a run starts no other: the three sent end and
// count, and the end says how many of how many printed and why it stopped.
TEST_F(ProductPrinting, AStoppedRunEndsAfterTheLabelsAlreadySent) {
    abre(kNormal, QStringLiteral("LPT1"));
    marca(1, 5);
    marca(2, 20);
    iniciador.aoIniciar = [&](int n) {
        if (n == 3)
            model.pararImpressao();
    };
    EXPECT_TRUE(model.imprimeEtiquetas().finalizada);
    ASSERT_TRUE(model.concluiImpressao(30000));
    EXPECT_EQ(iniciador.registros.size(), 3u);
    EXPECT_EQ(preEtiquetas(kNormal).size(), 3u);
    const AcompanhamentoImpressao& a = model.acompanhamento();
    EXPECT_FALSE(a.todasImpressas());
    EXPECT_EQ(a.resumo(), QStringLiteral("Etiquetas impressas: 3 de 25.\rImpressão interrompida pelo "
                                         "operador; as etiquetas já enviadas terminaram."));
}

// A printer that takes nothing stops the run once no label has ended for
// exitWaitMs, instead of holding the window; the labels it never took leave
// no row once their jobs give up.
TEST_F(ProductPrinting, APrinterThatTakesNothingStopsTheRunAtTheBound) {
    settings.set(QStringLiteral("labels/runAhead"), QStringLiteral("2"));
    settings.set(QStringLiteral("labels/exitWaitMs"), QStringLiteral("1000"));
    iniciador.retem = true;
    abre(kNormal, QStringLiteral("LPT1"));
    marca(2, 10);
    EXPECT_TRUE(model.imprimeEtiquetas().finalizada);
    EXPECT_EQ(iniciador.registros.size(), 2u);
    EXPECT_FALSE(model.concluiImpressao(200));
    EXPECT_EQ(
        model.acompanhamento().resumo(),
        QStringLiteral("Etiquetas impressas: 0 de 10.\rA impressora não terminou nenhuma etiqueta em 1 s; "
                       "a impressão foi interrompida.\rEtiquetas ainda sem resposta da impressão: 2."));
    ASSERT_EQ(preEtiquetas(kNormal).size(), 2u);
    iniciador.terminaRetidas(labels::ResultadoEtiqueta::FalhaSaida);
    EXPECT_TRUE(preEtiquetas(kNormal).empty());
}

// A failure after the first of three labels ends the run with the error: the
// first label's row and job stay, and no row is left without its job.
class RunFailure : public ProductPrinting {
protected:
    void corre() {
        abre(kPecas, QStringLiteral("LPT1"));
        pecas12e6();
        marca(5);
        model.imprimeEtiquetas();
    }
    void esperaSoAPrimeira() {
        // The label started before the error still ends, and counts.
        ASSERT_TRUE(model.concluiImpressao(30000));
        const auto rows = preEtiquetas(kPecas);
        std::vector<double> daCorrida;
        for (const auto& r : rows)
            if (r.id > 0)
                daCorrida.push_back(r.id);
        ASSERT_EQ(daCorrida.size(), 1u);
        ASSERT_EQ(iniciador.registros.size(), 1u);
        EXPECT_EQ(iniciador.registros[0].numeroCaixa, numeroCaixa(daCorrida[0]));
        // The run stopped at product 5 (moving would reload its box sizes).
        EXPECT_EQ(mainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble(), produto(5));
        EXPECT_EQ(mainTable.value(QStringLiteral("IMPRESSAS")).toInt(), 1);
        // The log entry goes with its pre-label: only the first label's stands.
        const auto log = entradasLog(kPecas, QStringLiteral("id_pre_etiqueta"));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0][0].toDouble(), daCorrida[0]);
    }
};

TEST_F(RunFailure, ASequenceFailure) {
    const data::Variant backend = [] {
        data::Query q(QStringLiteral("data_base"));
        q.setSql(QStringLiteral("SELECT pg_backend_pid()"));
        q.open();
        return q.value(0);
    }();
    // The connection is lost once the first label is started.
    aposEtiqueta = [&](int n) {
        if (n == 1)
            exec(QStringLiteral("SELECT pg_terminate_backend(cast(:pid AS integer), 10000)"),
                 {{QStringLiteral("pid"), backend}});
    };
    try {
        corre();
        FAIL() << "no error";
    } catch (const session::ModuleError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Sequence torel_pcp.sq_pre_etiqueta não existe!"));
    }
    esperaSoAPrimeira();
}

TEST_F(RunFailure, AnInsertFailure) {
    // Another station's pre-label already carries the alphanumeric id that
    // the second label would get.
    aposEtiqueta = [&](int n) {
        if (n == 1)
            exec(QStringLiteral("INSERT INTO torel_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto,"
                                " id_linha_producao, id_alfa) VALUES (-:b, :b + 5, :b + 2,"
                                " torel_pcp.sequence_alphanumerico("
                                "(SELECT last_value + 1 FROM torel_pcp.sq_pre_etiqueta), 7))"));
    };
    try {
        corre();
        FAIL() << "no error";
    } catch (const data::DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505")) << e.text().toStdString();
    }
    esperaSoAPrimeira();
}

TEST_F(RunFailure, AJobThatCannotStart) {
    iniciador.falhaNaChamada = 2;
    EXPECT_THROW(corre(), std::runtime_error);
    esperaSoAPrimeira();
}
