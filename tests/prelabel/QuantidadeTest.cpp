// The by-quantity window without the window: rows typed by the operator and
// kept only in memory, one label job per row, and each row's status.
#include "PreLabelFixture.h"

#include "core/SilentAbort.h"
#include "data/Query.h"
#include "prelabel/PreEtiquetaQuantidadeModel.h"

using namespace prelabel;
using namespace prelabeltest;

namespace {

// Drives the by-quantity model without its window. Typed rows sit in mainTable, imprimeEtiquetas()
// turns them into label jobs through iniciador, and the tests read back row statuses, recorded
// labels, printer bytes and the log. mostra() has to run before typing, because it leaves the
// table with a new row in Insert; each further row needs its own append(). selecao is shared with
// the model, so a choice made after construction still applies.
class Quantity : public PreLabelDbTest {
protected:
    void SetUp() override {
        PreLabelDbTest::SetUp();
        selecao.escolhe(kNormal, QStringLiteral("LPT1"));
    }
    // Fills the row being typed and stores it.
    void linhaDigitada(const data::Variant& numero, const data::Variant& gerar) {
        // Writes into the row already being edited and does not append one, so the caller must
        // have the table in Insert. A refused row leaves this helper as a SilentAbort.
        mainTable.setValue(QStringLiteral("NUMERO"), numero);
        mainTable.setValue(QStringLiteral("GERAR"), gerar);
        mainTable.post();
    }
    // Rewinds first, so the result does not depend on the current row, and leaves the cursor past
    // the last row.
    QStringList situacoes() {
        QStringList list;
        for (mainTable.first(); !mainTable.eof(); mainTable.next())
            list << mainTable.text(QStringLiteral("SITUACAO"));
        return list;
    }
    // Counts through a query of its own, leaving mainTable and its cursor alone.
    int linhasDaClausula() {
        data::Query q(QStringLiteral("data_base"));
        q.setSql(QStringLiteral("SELECT count(*) FROM torel.clausula_in"));
        q.open();
        return q.value(0).toInt();
    }
    // Warnings pile up in avisos and are not cleared between runs, so one entry per failing row is
    // visible.
    void imprime() {
        model.imprimeEtiquetas([this](const QString& aviso) { avisos << aviso; });
    }

    // Must stay declared before model: members are built in declaration order and the model's
    // constructor takes this table.
    data::Query mainTable{QStringLiteral("Data_Base")};
    PreEtiquetaQuantidadeModel model{mainTable, selecao, iniciador};
    QStringList avisos;
};

} // namespace

TEST_F(Quantity, EachRowIsOneJobWithItsPiecesAsBoxNumberAndItsCountAsPieces) {
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    // The trailing space is deliberate: the recorded label must carry the bare path, as
    // portaImpressora shows below.
    selecao.textoPorta = porta.path() + QStringLiteral(" ");
    // With the engine on, the jobs go through to the port and the log, which the later checks
    // read.
    iniciador.motor = true;
    // Something left in the work table by this session is not listed.
    PreEtiquetaQuantidadeModel::limparClausula();
    {
        data::Query q(QStringLiteral("data_base"));
        // Seeds one row, so the count of 0 after mostra() proves that the table was cleared and
        // not merely empty from the start.
        q.setSql(
            QStringLiteral("INSERT INTO torel.clausula_in (numero, chave, caracter) VALUES (99, 1, 'x')"));
        q.execSql();
    }

    model.mostra();
    EXPECT_EQ(linhasDaClausula(), 0);
    EXPECT_EQ(mainTable.state(), data::Query::State::Insert) << "a new row, ready for typing";
    // The new row is not stored yet, so there is nothing to print.
    EXPECT_FALSE(model.podeImprimir());
    EXPECT_EQ(mainTable.text(QStringLiteral("SITUACAO")), QStringLiteral("Não enviado"));
    linhaDigitada(12, 3);
    EXPECT_TRUE(model.podeImprimir());
    mainTable.append();
    linhaDigitada(6, 1);
    EXPECT_EQ(mainTable.recordCount(), 2);

    imprime();
    EXPECT_EQ(situacoes(), QStringList({QStringLiteral("Enviado"), QStringLiteral("Enviado")}));
    EXPECT_TRUE(avisos.isEmpty());
    ASSERT_EQ(iniciador.registros.size(), 2u);
    const struct {
        const char* numeroCaixa;
        // NUMERO arrives as text in numeroCaixa and GERAR as the number in qtdPC: typing 12 and 3
        // gives "12" and 3.
        int qtdPC;
    } esperados[] = {{"12", 3}, {"6", 1}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const labels::TEtiqueta& etq = iniciador.registros[i];
        EXPECT_EQ(etq.numeroCaixa, QString::fromUtf8(esperados[i].numeroCaixa));
        EXPECT_EQ(etq.qtdPC, esperados[i].qtdPC);
        // GERAR is a piece count and not a number of copies: the row with 3 still asks for one
        // label.
        EXPECT_EQ(etq.qtdEtiquetas, 1);
        EXPECT_EQ(etq.idLayoutImpressao, 3);
        EXPECT_EQ(etq.idIdioma, data::Variant(1.0));
        EXPECT_EQ(etq.codigoEmpresa.toInt(), 1);
        EXPECT_EQ(etq.portaImpressora, porta.path());
        EXPECT_TRUE(etq.imprimeTesteira);
        EXPECT_FALSE(etq.geraLoteEntrada);
        EXPECT_FALSE(etq.validaTesteira);
        EXPECT_FALSE(etq.usaSpoolImpressora);
        EXPECT_EQ(etq.atualizaLoteAbate, 0);
        EXPECT_EQ(etq.Q_Rastreabilidade, nullptr);
    }

    // The jobs may still be running when imprimeEtiquetas() returns, so the port and the log are
    // read only after this wait.
    ASSERT_TRUE(labeltest::waitForJobs());
    const QString bytes = QString::fromUtf8(porta.waitFor(2, "^XZ\r\n"));
    // The closing ^FS is part of the search, so 6 cannot match a longer number such as 60.
    const int primeira = bytes.indexOf(QStringLiteral("^FDPeças por caixa: 12^FS"));
    const int segunda = bytes.indexOf(QStringLiteral("^FDPeças por caixa: 6^FS"));
    EXPECT_GE(primeira, 0) << bytes.toStdString();
    EXPECT_GT(segunda, primeira) << bytes.toStdString();
    EXPECT_EQ(bytes.count(QStringLiteral("^XZ")), 2);
    // Searching from the first label's caption and requiring a hit before the second ties quantity
    // 3 to box 12. The space after the digit rules out 30.
    const qsizetype tres = bytes.indexOf(QStringLiteral("Quantidade: 3 "), primeira);
    EXPECT_GE(tres, 0) << bytes.toStdString();
    EXPECT_LT(tres, segunda);
    EXPECT_GT(bytes.indexOf(QStringLiteral("Quantidade: 1 "), segunda), segunda);
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // Each row's label in the log, on the line, without a pre-label.
    const auto log =
        entradasLog(kNormal, QStringLiteral("resultado, numero_caixa, id_pre_etiqueta, hash_bytes"));
    ASSERT_EQ(log.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i][0].toString(), QStringLiteral("IMPRESSA"));
        EXPECT_EQ(log[i][1].toString(), QString::fromUtf8(esperados[i].numeroCaixa));
        EXPECT_TRUE(log[i][2].isNull());
        EXPECT_EQ(log[i][3].toString().size(), 64);
    }

    // A second run sends every row again; nothing ever reached the work table.
    iniciador.motor = false;
    imprime();
    // Rows already marked Enviado are not skipped: the two records of the first run plus two new
    // ones make 4.
    EXPECT_EQ(iniciador.registros.size(), 4u);
    EXPECT_EQ(linhasDaClausula(), 0);
    model.fecha();
    EXPECT_EQ(linhasDaClausula(), 0);
}

// Zero, null and an empty string are refused in the columns tried, while -5 passes: the rule is
// "not zero", not "positive".
TEST_F(Quantity, ARowIsStoredOnlyWithBothNumbersPresentAndNotZero) {
    model.mostra();
    const struct {
        data::Variant numero;
        data::Variant gerar;
        bool guardada;
    } casos[] = {
        {0, 3, false},         {12, 0, false}, {data::Variant(), 3, false}, {12, data::Variant(), false},
        {QString(), 3, false}, {-5, 2, true}, // negative numbers pass
        {12, 3, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero.toString().toStdString() + "/" + c.gerar.toString().toStdString());
        // A refused row stays in Insert and is typed over by the next case. Only after a stored
        // row is a new one needed, here before the last case.
        if (mainTable.state() != data::Query::State::Insert)
            mainTable.append();
        // The row being typed is not counted yet, so a successful post raises the count by exactly
        // one: 0 to 1, then 1 to 2.
        const int antes = mainTable.recordCount();
        if (c.guardada) {
            linhaDigitada(c.numero, c.gerar);
            EXPECT_EQ(mainTable.recordCount(), antes + 1);
            EXPECT_TRUE(model.podeImprimir());
        } else {
            EXPECT_THROW(linhaDigitada(c.numero, c.gerar), framework::SilentAbort);
            EXPECT_EQ(mainTable.state(), data::Query::State::Insert) << "left in editing";
            EXPECT_FALSE(model.podeImprimir());
        }
    }
    mainTable.append();
    // Drops only the unsaved row; the two stored ones remain and printing is allowed again.
    mainTable.cancel();
    EXPECT_TRUE(model.podeImprimir()) << "cancelling the new row";
}

TEST_F(Quantity, AnInactiveLayoutFailsEachRowWithAWarningAndTheRunGoesOn) {
    // Replaces the active layout chosen in SetUp.
    selecao.escolhe(kInativo, QStringLiteral("LPT1"));
    model.mostra();
    linhaDigitada(12, 3);
    mainTable.append();
    linhaDigitada(6, 1);
    imprime();
    EXPECT_EQ(situacoes(), QStringList({QStringLiteral("Falha no envio"), QStringLiteral("Falha no envio")}));
    const QString aviso = QStringLiteral(
        "Layout (4) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!");
    // The same text twice: the warning is given per row, not once per run.
    EXPECT_EQ(avisos, QStringList({aviso, aviso}));
    // The layout is refused before a label is recorded, so the list stays empty.
    EXPECT_TRUE(iniciador.registros.empty());
}

TEST_F(Quantity, AnyOtherFailureOfARowIsNotShownAndFailsOnlyThatRow) {
    model.mostra();
    linhaDigitada(12, 3);
    mainTable.append();
    linhaDigitada(6, 1);
    // Makes the first call fail, which belongs to the row with 12; the second row must still go
    // out.
    iniciador.falhaNaChamada = 1;
    imprime();
    EXPECT_EQ(situacoes(), QStringList({QStringLiteral("Falha no envio"), QStringLiteral("Enviado")}));
    EXPECT_TRUE(avisos.isEmpty());
    // The failed call leaves no record, so the surviving label sits at index 0.
    ASSERT_EQ(iniciador.registros.size(), 1u);
    EXPECT_EQ(iniciador.registros[0].numeroCaixa, QStringLiteral("6"));
}

TEST_F(Quantity, AnEmptyListSendsNothing) {
    model.mostra();
    // mostra() opened a new row; cancelling it leaves the table with no rows at all.
    mainTable.cancel();
    imprime();
    EXPECT_TRUE(iniciador.registros.empty());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(mainTable.isEmpty());
}
