// The label log window "Etiquetas impressas" on the ERP database, offscreen:
// the list, the preview of a logged label and its reprint through the real
// label engine to a port.
#include "../messages/ModalProbe.h"
#include "LayoutFixtures.h"
#include "LotEntryFixtures.h"
#include "PreLabelFixture.h"
#include "PreLabelWindowSupport.h"
#include "PreviewTestSupport.h"

#include "data/DateTime.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/TF_FiltroGlobal2.h"
#include "prelabel/EngineJobStarter.h"
#include "prelabel/PreLabelLayout.h"
#include "prelabel/TF_EtiquetasImpressas.h"
#include "prelabel/TF_MotivoSegundaVia.h"
#include "prelabel/TF_PreEtiqueta.h"
#include "session/LanguageDispatcher.h"
#include "session/SharedRoutines.h"
#include "session/StationRoutines.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace prelabel;
using namespace prelabeltest;

namespace {

// The layouts these tests create end in these bytes, so counting them tells how many whole labels
// have reached the port.
const QByteArray kFimEtiqueta = "^XZ\r\n";
constexpr double kEtiquetaPerdida = 3; // a reason of the stand-in's

// This program's own station in the log.
QString estacao() {
    // The process id keeps runs on the same database apart: cleaning up and filtering by this name
    // touch this program's entries and leave those of other stations alone.
    return QStringLiteral("LW%1").arg(QCoreApplication::applicationPid());
}

// Puts the log in a known state around each test. The helpers write entries straight into the
// database, open the window on them and drive it through its keys and dialogs. The window reports
// through respostas and starts its jobs through iniciador, so a test checks messages and jobs
// there, and the printed bytes at the port.
class Log : public PreLabelDbTest {
protected:
    void SetUp() override {
        PreLabelDbTest::SetUp();
        // Clears what an earlier run with the same process id may have left behind.
        limpaLog();
        messages::setDialogs(&respostas);
        // Read before the grant below overwrites it, so that TearDown can put the user's own value
        // back.
        permissao = valor(QStringLiteral("SELECT reimprime_etiqueta FROM torel.permissao_usuario"
                                         " WHERE usuario = 'operador'"));
        daPermissao(1);
    }
    void TearDown() override {
        // The window goes first, while the objects it was built with still exist and before the
        // dialog service changes under it.
        janela.reset();
        messages::setDialogs(&dialogs);
        // A job that is still running could write to the log after the cleanup, so the jobs must
        // end before the rows are deleted.
        EXPECT_TRUE(labeltest::waitForJobs());
        daPermissao(permissao);
        limpaLog();
        PreLabelDbTest::TearDown();
    }
    void limpaLog() {
        // Picks the ids of this station's entries; the first delete uses it to find the reprints
        // made from them.
        const QString daqui = QStringLiteral(" IN (SELECT id_log_etiqueta FROM torel_pcp.log_etiqueta"
                                             " WHERE estacao = :e)");
        const std::map<QString, data::Variant> e{{QStringLiteral("e"), estacao()}};
        // Reprints go before their originals: once the originals are gone, the subquery would find
        // nothing and the linked entries would stay.
        exec(QStringLiteral("DELETE FROM torel_pcp.log_etiqueta WHERE id_log_original") + daqui, e);
        exec(QStringLiteral("DELETE FROM torel_pcp.log_etiqueta WHERE estacao = :e"), e);
        // The second-copy rows are found by the box id, so they are removed along with each box
        // the test registered.
        for (const double caixa : caixas) {
            exec(QStringLiteral("DELETE FROM torel_pcp.segunda_via WHERE id_lote_entrada = :id"),
                 {{QStringLiteral("id"), caixa}});
            exec(QStringLiteral("DELETE FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :id"),
                 {{QStringLiteral("id"), caixa}});
        }
    }
    // Takes a variant so that a test can also store NULL, which is a case of its own besides 0 and
    // 1.
    void daPermissao(const data::Variant& v) {
        exec(QStringLiteral(
                 "UPDATE torel.permissao_usuario SET reimprime_etiqueta = :v WHERE usuario = 'operador'"),
             {{QStringLiteral("v"), v}});
    }

    // A log entry of this program's station, written as a station writes it.
    struct Entrada {
        int horasAtras = 1;
        QString resultado = QStringLiteral("IMPRESSA");
        // Null by default: an entry may belong to a pre-label, to a recorded box or to neither,
        // and the reprint depends on which.
        data::Variant preEtiqueta;
        data::Variant loteEntrada;
        QString caixa;
        double layout = 2;
        QString causa;
    };
    // Backdates the entry by horasAtras hours on the database's own clock, stamps the outcome with
    // the present time, and returns the new entry's id.
    double registra(const Entrada& e) {
        return valor(
                   QStringLiteral("INSERT INTO torel_pcp.log_etiqueta (data, data_desfecho, estacao, usuario,"
                                  " id_linha_producao, sequencial_produto, id_pre_etiqueta, numero_caixa, "
                                  "id_lote_entrada,"
                                  " id_layout_exp, porta, resultado, causa) VALUES (localtimestamp(3) - :h * "
                                  "interval '1 hour',"
                                  " localtimestamp(3), :e, 'operador', :b + 1, :b + 1, :pre, :caixa, :lote, "
                                  ":layout, 'LPT1',"
                                  " :resultado, :causa) RETURNING id_log_etiqueta"),
                   {{QStringLiteral("h"), e.horasAtras},
                    {QStringLiteral("e"), estacao()},
                    {QStringLiteral("pre"), e.preEtiqueta},
                    {QStringLiteral("caixa"), e.caixa},
                    {QStringLiteral("lote"), e.loteEntrada},
                    {QStringLiteral("layout"), e.layout},
                    {QStringLiteral("resultado"), e.resultado},
                    {QStringLiteral("causa"), e.causa}})
            .toDouble();
    }
    // A pre-label of the pieces line (12 pieces) and its printed entry.
    double preEtiquetaImpressa(double& idPre, double layout = 2) {
        // Hands the new pre-label's id back through idPre and returns the id of the log entry, two
        // different numbers. The 12 pieces matter to the reprint test, which sends 12 in its first
        // print and compares the bytes.
        idPre = valor(QStringLiteral("INSERT INTO torel_pcp.pre_etiqueta (usuario_criacao, data_criacao,"
                                     " sequencial_produto, id_familia_rendimento, id_linha_producao, pecas)"
                                     " VALUES ('operador', localtimestamp(0), :b + 5, 1, :b + 2, 12)"
                                     " RETURNING id_pre_etiqueta"))
                    .toDouble();
        Entrada e;
        e.preEtiqueta = idPre;
        e.caixa = numeroCaixa(idPre);
        e.layout = layout;
        return registra(e);
    }

    void abre() {
        // When a window is already open, the new one is built before the old one is destroyed,
        // because the assignment happens after construction. A test that needs the old one gone
        // first resets janela itself.
        janela = std::make_unique<TF_EtiquetasImpressas>(selecao, iniciador);
        janela->show();
        QApplication::processEvents();
    }
    // Makes the entry the current one, which the preview and the reprint act on. A failed ASSERT
    // leaves this helper only, and the test that called it goes on.
    void vaiPara(double id) { ASSERT_TRUE(janela->MainTable.locate(QStringLiteral("ID_LOG_ETIQUETA"), id)); }
    // Reads one column row by row in the query's present order, so both filtering and sorting show
    // in the result.
    QStringList coluna(const char* campo) {
        QStringList valores;
        data::Query& q = janela->MainTable;
        for (int r = 0; r < q.recordCount(); ++r)
            valores << q.valueAt(r, q.fieldIndex(QLatin1String(campo))).toString();
        return valores;
    }
    // Filters the list, as the operator does, on one field equal to a value.
    void filtra(const QString& campo, const QString& valor) {
        // Set up before the command is triggered, because the filter dialog is modal and the
        // trigger does not return until it has been answered.
        ModalProbe<framework::TF_FiltroGlobal2> resposta([&](framework::TF_FiltroGlobal2* d) {
            d->Q_Criterio.append();
            d->Q_Criterio.setValue(QStringLiteral("CONECTOR"), QStringLiteral("E"));
            d->Q_Criterio.setValue(QStringLiteral("CAMPO"), campo);
            d->Q_Criterio.setValue(QStringLiteral("OPERADOR"), QStringLiteral("IGUAL"));
            d->Q_Criterio.setValue(QStringLiteral("VALOR1"), valor);
            // The criterion has to be posted before OK, or the row would still be in editing when
            // the dialog takes it.
            d->Q_Criterio.post();
            d->B_OK->click();
        });
        janela->B_Filtro->trigger();
        // Exactly one dialog must have come up; otherwise the list was never filtered and later
        // checks would mislead.
        ASSERT_EQ(resposta.answered(), 1);
    }
    // Reprints the current entry, answering the reason dialog with a reason.
    void reimprime(double motivo) {
        ModalProbe<TF_MotivoSegundaVia> resposta([motivo](TF_MotivoSegundaVia* d) {
            // Finds the row by the reason's id, relying on the dialog listing the reasons in the
            // same order as this call. With an unknown id the selection would stay as it was.
            const std::vector<MotivoSegundaVia> motivos = motivosSegundaVia();
            for (size_t i = 0; i < motivos.size(); ++i)
                if (motivos[i].id == motivo)
                    d->lstMotivos->setCurrentRow(static_cast<int>(i));
            QTest::keyClick(d->lstMotivos, Qt::Key_Return);
        });
        // The shortcut goes to the grid, where the operator's focus would be, and must still reach
        // the window's command. The key click returns after the reason dialog has been answered.
        QTest::keyClick(janela->cxGrid1DBBandedTableView1, Qt::Key_R, Qt::ControlModifier);
        ASSERT_EQ(resposta.answered(), 1);
    }

    // Opens the log and reprints an entry, for a lost label, through the
    // engine to a port.
    void reimprimeNaPorta(double entrada, testsupport::FifoPrinter& porta) {
        // The port and the engine switch are set before the window opens. The tests that leave the
        // switch alone look at no more than the messages or the recorded jobs.
        selecao.textoPorta = porta.path();
        iniciador.motor = true;
        abre();
        vaiPara(entrada);
        reimprime(kEtiquetaPerdida);
    }

    Respostas respostas;
    std::unique_ptr<TF_EtiquetasImpressas> janela;
    // The operator's permission as SetUp found it, possibly NULL.
    data::Variant permissao;
    // Boxes created by a test. A test must add each one here, or the cleanup leaves it in the
    // database.
    std::vector<double> caixas;
};

} // namespace

TEST_F(Log, ListsTheEntriesNewestFirstReadOnlyFilteredAndSortedLikeAnyList) {
    Entrada e;
    // Entered from oldest to newest, so the expected order C3, C2, C1 is the reverse of the order
    // of insertion.
    e.horasAtras = 3;
    e.caixa = QStringLiteral("C1");
    registra(e);
    e.horasAtras = 2;
    e.caixa = QStringLiteral("C2");
    e.resultado = QStringLiteral("FALHA_SAIDA");
    e.causa = QStringLiteral("A impressora não respondeu");
    registra(e);
    e.horasAtras = 1;
    e.caixa = QStringLiteral("C3");
    e.resultado = QStringLiteral("IMPRESSA");
    e.causa.clear();
    registra(e);
    abre();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Etiquetas impressas"));
    // The log is a record, so the commands to add, change and delete must be hidden and the grid
    // must refuse editing, while printing the list stays possible.
    for (QAction* comando : {janela->B_Novo, janela->B_Altera, janela->B_Exclui})
        EXPECT_FALSE(comando->isVisible()) << comando->objectName().toStdString();
    EXPECT_EQ(janela->cxGrid1DBBandedTableView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(janela->B_Print->isEnabled());

    // Only this station's, through the criteria filter; the outcome is shown
    // in words and filtered on them.
    filtra(QStringLiteral("ESTACAO"), estacao());
    EXPECT_EQ(coluna("NUMERO_CAIXA"), (QStringList{"C3", "C2", "C1"})) << "newest first";
    // The stored codes come out as words: FALHA_SAIDA of C2, in the middle, reads as a failed
    // sending.
    EXPECT_EQ(coluna("DESFECHO"), (QStringList{"Impressa", "Falha no envio", "Impressa"}));
    EXPECT_EQ(coluna("CAUSA")[1], QStringLiteral("A impressora não respondeu"));
    EXPECT_EQ(coluna("LINHA")[0], QStringLiteral("Teste normal"));
    EXPECT_EQ(coluna("CODIGO_PRODUTO")[0], QStringLiteral("T%1").arg(static_cast<qint64>(produto(1))));

    auto& grade = *janela->cxGrid1DBBandedTableView1;
    const int caixa = grade.columnOfField(QStringLiteral("NUMERO_CAIXA"));
    // Emits the header's own signal instead of aiming a mouse click at a column. The first click
    // sorts ascending and the second turns it round.
    emit grade.header()->sectionClicked(caixa);
    EXPECT_EQ(coluna("NUMERO_CAIXA"), (QStringList{"C1", "C2", "C3"}));
    emit grade.header()->sectionClicked(caixa);
    EXPECT_EQ(coluna("NUMERO_CAIXA"), (QStringList{"C3", "C2", "C1"}));

    // The value is the wording on screen, not the stored code.
    filtra(QStringLiteral("DESFECHO"), QStringLiteral("Falha no envio"));
    EXPECT_EQ(coluna("NUMERO_CAIXA"), QStringList{"C2"});
    EXPECT_TRUE(respostas.textos.isEmpty()) << respostas.textos.join('|').toStdString();
}

TEST_F(Log, OpensOnTheLastWeekAndThePeriodIsTypedFromTheKeyboard) {
    Entrada e;
    for (const int dias : {0, 10, 40}) {
        // The entries are 1, 241 and 961 hours old, and each is named after its days: P0, P10 and
        // P40.
        e.horasAtras = 24 * dias + 1;
        e.caixa = QStringLiteral("P%1").arg(dias);
        registra(e);
    }
    abre();
    // Today comes from the server's clock, since the entries are dated by the database and this
    // computer could be on another day.
    const QDate hoje = data::fromDays(session::ServerDateTime()).date();
    // Both ends count, so going back six days gives a period of seven.
    EXPECT_EQ(janela->ED_De->date(), hoje.addDays(-6));
    EXPECT_EQ(janela->ED_Ate->date(), hoje);
    filtra(QStringLiteral("ESTACAO"), estacao());
    EXPECT_EQ(coluna("NUMERO_CAIXA"), QStringList{"P0"});
    // Key clicks can move the focus, and hasFocus can be true, only in an active window, so the
    // test waits for that before typing.
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));

    // Each day from its key, typed whole and taken with Enter; the filter
    // stays.
    const auto digita = [this](Qt::Key tecla, QDateEdit* campo, const QDate& dia) {
        // The Alt key must take the focus to the date field by itself; the helper checks this
        // before typing, or the digits would go elsewhere.
        QTest::keyClick(janela.get(), tecla, Qt::AltModifier);
        ASSERT_TRUE(campo->hasFocus());
        QTest::keyClicks(campo, dia.toString(QStringLiteral("dd/MM/yyyy")));
        QTest::keyClick(campo, Qt::Key_Return);
        ASSERT_EQ(campo->date(), dia);
    };
    digita(Qt::Key_D, janela->ED_De, hoje.addDays(-20));
    // Twenty days back lets in P10 but not P40, and the station filter typed earlier still holds.
    EXPECT_EQ(coluna("NUMERO_CAIXA"), (QStringList{"P0", "P10"}));

    // A last day before the first takes the first with it.
    digita(Qt::Key_T, janela->ED_Ate, hoje.addDays(-40));
    // The first day stood at 20 days back and the last is now 40, so the first is pulled along and
    // the period becomes that single day.
    EXPECT_EQ(janela->ED_De->date(), hoje.addDays(-40));
    EXPECT_EQ(coluna("NUMERO_CAIXA"), QStringList{"P40"});
    EXPECT_TRUE(janela->B_Visualizar->isEnabled());

    // A period with nothing logged: nothing to preview or reprint.
    digita(Qt::Key_D, janela->ED_De, hoje.addDays(-50));
    // The period becomes 50 to 45 days back, entirely before the oldest entry, so the empty list
    // comes from the dates and not from the filter.
    digita(Qt::Key_T, janela->ED_Ate, hoje.addDays(-45));
    EXPECT_TRUE(coluna("NUMERO_CAIXA").isEmpty());
    EXPECT_FALSE(janela->B_Visualizar->isEnabled());
    EXPECT_FALSE(janela->B_Reimprimir->isEnabled());
    EXPECT_TRUE(respostas.textos.isEmpty()) << respostas.textos.join('|').toStdString();
}

TEST_F(Log, PreviewDrawsTheLoggedPreLabelOrSaysItIsGone) {
    double idPre = 0;
    const double impressa = preEtiquetaImpressa(idPre);
    Entrada perdida;
    // Far above the id just created, so no pre-label answers to it.
    perdida.preEtiqueta = idPre + 1000000; // a failed label took its pre-label away
    perdida.resultado = QStringLiteral("FALHA_SAIDA");
    const double falha = registra(perdida);
    selecao.textoPorta = QStringLiteral("LPT1");
    abre();

    vaiPara(impressa);
    QImage imagem;
    EXPECT_TRUE(comDialogo(
        *janela, [&] { QTest::keyClick(janela.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier); },
        [&](TF_VisualizaEtiqueta& d) { imagem = d.imagem(); }));
    // The picture is decoded as a scanner would read it, which proves that the bar code holds this
    // pre-label's number and not just that something was drawn.
    EXPECT_EQ(previewtest::texts(previewtest::decodeAll(imagem)),
              std::vector<std::string>{numeroCaixa(idPre).toStdString()});

    vaiPara(falha);
    // No preview may open for this one; the message below takes its place.
    EXPECT_FALSE(comDialogo(*janela, [&] { janela->B_Visualizar->trigger(); }));
    EXPECT_EQ(respostas.textos,
              QStringList{QStringLiteral("A pré-etiqueta %1 desta etiqueta não existe mais.")
                              .arg(numeroCaixa(idPre + 1000000))});
    // Looking at a label, or failing to, must not start a print job.
    EXPECT_TRUE(iniciador.registros.empty());
}

TEST_F(Log, AReprintOfARecordedBoxIsASecondCopyWithItsReason) {
    layouttest::TestLayouts layouts(QStringLiteral("su"));
    // The layout is a query plus a template whose marks between << and >> are filled from the
    // query's columns, here the number of the box.
    const double layout = layouts.modelo(
        QStringLiteral("select numero_caixa from torel_pcp.lote_entrada where numero_caixa = :NUMERO_CAIXA"),
        QStringLiteral("^XA^FO20,20^BCN,80,Y,N,N^FD<<NUMERO_CAIXA>>^FS^XZ\r\n"));
    const QString caixa = lottest::caixa("R");
    const double lote = lottest::novaEntrada(caixa);
    // Registered at once, so the box is removed even if a later check stops the test.
    caixas.push_back(lote);
    Entrada e;
    e.loteEntrada = lote;
    e.caixa = caixa;
    e.layout = layout;
    const double original = registra(e);
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    reimprimeNaPorta(original, porta);
    // The size is asserted because the next line takes the first job by index.
    ASSERT_EQ(iniciador.registros.size(), 1u);
    const labels::TEtiqueta& job = iniciador.registros[0];
    // A recorded box makes this a true second copy, so the job must carry the box, the layout, the
    // original entry and the reason chosen in the dialog.
    EXPECT_TRUE(job.seta2ViaImpressa);
    EXPECT_EQ(job.idLoteEntrada.toDouble(), lote);
    EXPECT_EQ(job.numeroCaixa, caixa);
    EXPECT_EQ(job.idLayoutImpressao, layout);
    EXPECT_EQ(job.idLogOriginal.toDouble(), original);
    EXPECT_EQ(job.idMotivoSegundaVia.toDouble(), kEtiquetaPerdida);
    EXPECT_FALSE(job.idLogEtiqueta.isNull()) << "the reprint's entry is written with its start";
    EXPECT_TRUE(porta.waitFor(1, kFimEtiqueta).contains(caixa.toUtf8()));
    EXPECT_EQ(respostas.textos, QStringList{QStringLiteral("Impressão finalizada")});
    // Besides printing, the reprint marks the box itself as having a second copy.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT segunda_via FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :id"),
              {{QStringLiteral("id"), lote}})
            .toInt(),
        1);
    // The 3 is the reason chosen for a lost label. The station on this record is the session's own
    // name, not the one these tests write in their log entries.
    EXPECT_EQ(valor(QStringLiteral("SELECT id_motivo_segunda_via || '/' || estacao FROM torel_pcp.segunda_via"
                                   " WHERE id_lote_entrada = :id"),
                    {{QStringLiteral("id"), lote}})
                  .toString(),
              QStringLiteral("3/") + session::StationName());
}

TEST_F(Log, AReprintOfAPrintOnlyLabelSendsTheBytesOfItsFirstPrint) {
    // A layout that prints the pre-label's pieces as the job carries them.
    layouttest::TestLayouts layouts(QStringLiteral("su"));
    // The pieces come from the job's quantity and not from the table, so a reprint that failed to
    // restore the 12 would produce different bytes.
    const double pecas = layouts.modelo(
        QStringLiteral("select cast(pe.id_pre_etiqueta as varchar(20)) as numero_caixa,"
                       " cast(:QUANTIDADE as varchar(10)) as pecas from torel_pcp.pre_etiqueta pe"
                       " where pe.id_pre_etiqueta = to_number(:NUMERO_CAIXA)"),
        QStringLiteral("^XA^FO20,20^FD<<NUMERO_CAIXA>> x <<PECAS>>^FS^XZ\r\n"));
    double idPre = 0;
    const double original = preEtiquetaImpressa(idPre, pecas);
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));

    // The first print as the product window makes it.
    LayoutPreEtiqueta layout;
    ASSERT_FALSE(layout.abre(pecas));
    labels::TEtiqueta primeira = layout.registro(porta.path(), 1.0);
    // Equal to the 12 pieces stored with the pre-label, which is where the comparison below gets
    // its meaning.
    primeira.qtdPC = 12;
    primeira.numeroCaixa = numeroCaixa(idPre);
    EngineJobStarter().iniciar(primeira);
    // Waits for the whole first label, so that its bytes are complete before the reprint adds its
    // own to the same port.
    const QByteArray bytesPrimeira = porta.waitFor(1, kFimEtiqueta);
    ASSERT_TRUE(bytesPrimeira.contains(numeroCaixa(idPre).toUtf8() + " x 12")) << bytesPrimeira.toStdString();

    reimprimeNaPorta(original, porta);
    ASSERT_EQ(iniciador.registros.size(), 1u);
    EXPECT_FALSE(iniciador.registros[0].seta2ViaImpressa) << "no box carries it";
    EXPECT_EQ(iniciador.registros[0].idLogOriginal.toDouble(), original);
    // The port keeps everything it has received, so after two labels its content must be the first
    // print twice over, byte for byte.
    EXPECT_EQ(porta.waitFor(2, kFimEtiqueta), bytesPrimeira + bytesPrimeira);
    EXPECT_EQ(respostas.textos, QStringList{QStringLiteral("Impressão finalizada")});
    EXPECT_EQ(preEtiquetas(kPecas).size(), 1u) << "no new pre-label";
}

// A quantity label has neither pre-label nor box: it is printed again from
// the number and the count its entry keeps, with the same layout.
TEST_F(Log, AQuantityLabelIsReprintedFromTheNumberAndCountItsEntryKeeps) {
    layouttest::TestLayouts layouts(QStringLiteral("su"));
    // Reads no table of labels: both values come from the job, so the reprint has nothing but the
    // log entry to take them from.
    const double quantidade = layouts.modelo(
        QStringLiteral("select :NUMERO_CAIXA as numero, cast(:QUANTIDADE as varchar(10)) as gerar"
                       " from dual"),
        QStringLiteral("^XA^FO20,20^FD<<NUMERO>> x <<GERAR>>^FS^XZ\r\n"));
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));

    // The first print as the quantity window makes it ("Número Peças" 12,
    // "Gerar" 3); its job writes the entry.
    LayoutPreEtiqueta layout;
    ASSERT_FALSE(layout.abre(quantidade));
    labels::TEtiqueta primeira = layout.registro(porta.path(), 1.0);
    primeira.qtdPC = 3;
    primeira.numeroCaixa = QStringLiteral("12");
    primeira.nomeTerminal = estacao(); // this test's station, whose entries it removes
    EngineJobStarter().iniciar(primeira);
    const QByteArray bytesPrimeira = porta.waitFor(1, kFimEtiqueta);
    ASSERT_TRUE(bytesPrimeira.contains("12 x 3")) << bytesPrimeira.toStdString();
    // The entry is looked up by its final outcome, so the job must have finished and recorded it.
    ASSERT_TRUE(labeltest::waitForJobs());
    // Station and layout together single out the entry, because the layout was created for this
    // test. With no match max gives NULL, and the check below stops the test.
    const double original =
        valor(QStringLiteral("SELECT max(id_log_etiqueta) FROM torel_pcp.log_etiqueta"
                             " WHERE estacao = :e AND id_layout_exp = :l AND resultado = 'IMPRESSA'"),
              {{QStringLiteral("e"), estacao()}, {QStringLiteral("l"), quantidade}})
            .toDouble();
    ASSERT_GT(original, 0) << "the first print has its entry";

    reimprimeNaPorta(original, porta);
    // Expects 12 x 3 twice: the number and the count must both have survived in the entry.
    EXPECT_EQ(porta.waitFor(2, kFimEtiqueta), bytesPrimeira + bytesPrimeira);
    EXPECT_EQ(respostas.textos, QStringList{QStringLiteral("Impressão finalizada")});
}

// The reprint's own entry carries the original's pre-label, the link and the
// reason; the engine records how it ended.
TEST_F(Log, TheReprintIsLoggedWithItsReasonAndLinkedToTheOriginal) {
    double idPre = 0;
    const double original = preEtiquetaImpressa(idPre);
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    reimprimeNaPorta(original, porta);
    // Exactly one label may have been printed for one reprint.
    ASSERT_EQ(porta.waitFor(1, kFimEtiqueta).count(kFimEtiqueta), 1);
    // Joins outcome, reason and pre-label into one text, so a single comparison covers all three,
    // as in IMPRESSA/3/ followed by the number.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT resultado || '/' || id_motivo_segunda_via || '/' || id_pre_etiqueta"
                             " FROM torel_pcp.log_etiqueta WHERE id_log_original = :id"),
              {{QStringLiteral("id"), original}})
            .toString(),
        QStringLiteral("IMPRESSA/3/") + numeroCaixa(idPre));
    // The new entry is found without reopening the window, which works only if the list was loaded
    // again after the reprint.
    ASSERT_TRUE(janela->MainTable.locate(QStringLiteral("ID_LOG_ORIGINAL"), original))
        << "the list is read again";
}

TEST_F(Log, TheReprintIsOffWithoutThePermissionAndARefusedCallSaysSo) {
    double idPre = 0;
    const double original = preEtiquetaImpressa(idPre);
    selecao.textoPorta = QStringLiteral("LPT1");
    struct Caso {
        data::Variant permissao;
        bool liga;
    };
    // Only the value 1 grants the reprint: 0, NULL and even 2 leave it off. The permission is
    // stored before the window opens, because it is read then.
    for (const Caso& c : {Caso{0, false}, Caso{data::Variant(), false}, Caso{2, false}, Caso{1, true}}) {
        SCOPED_TRACE(c.permissao.toString().toStdString());
        daPermissao(c.permissao);
        abre();
        vaiPara(original);
        EXPECT_EQ(janela->B_Reimprimir->isEnabled(), c.liga);
        EXPECT_EQ(janela->podeReimprimir(), c.liga);
    }
    // Read when the window opened: a grant since then changes nothing.
    daPermissao(0);
    abre();
    daPermissao(1);
    respostas.textos.clear();
    // Calls the handler directly, since a disabled command would not fire, to show that the
    // refusal does not rest on the button's state alone.
    framework::runHandler(janela.get(), [this] { janela->B_ReimprimirClick(); });
    EXPECT_EQ(respostas.textos,
              QStringList{QStringLiteral("Você não tem permissão para reimprimir etiquetas.")});
    // Neither the windows opened above nor the refused call may have started a job.
    EXPECT_TRUE(iniciador.registros.empty());
}

// The window, its commands and the outcomes read in the session's language.
TEST_F(Log, TheLogReadsInTheSessionsLanguage) {
    Entrada e;
    e.resultado = QStringLiteral("FALHA_SAIDA");
    // One entry serves all three languages, so what changes in the outcome is its wording and not
    // the stored code.
    const double falha = registra(e);
    session::LanguageDispatcher idiomas;
    struct Idioma {
        int numero;
        const char* titulo;
        const char* reimprimir;
        const char* desfecho;
    };
    // Portuguese comes last on purpose of order: it is checked like the others and leaves language
    // 1 active for the tests that follow.
    for (const Idioma& i : {Idioma{2, "Etiquetas impresas", "&Reimprimir", "Fallo en el envío"},
                            Idioma{3, "Printed labels", "&Reprint", "Sending failed"},
                            Idioma{1, "Etiquetas impressas", "&Reimprimir", "Falha no envio"}}) {
        SCOPED_TRACE(i.numero);
        // The language is set before the window is built, so its title, commands and outcomes are
        // all read in it from the start.
        idiomas.setActiveLanguage(i.numero);
        abre();
        EXPECT_EQ(janela->windowTitle(), QString::fromUtf8(i.titulo));
        EXPECT_EQ(janela->B_Reimprimir->text(), QString::fromUtf8(i.reimprimir));
        vaiPara(falha);
        EXPECT_EQ(janela->MainTable.value(QStringLiteral("DESFECHO")).toString(),
                  QString::fromUtf8(i.desfecho));
        // The window is gone before the next change of language, so each one is checked on a newly
        // built window.
        janela.reset();
    }
}

TEST_F(Log, TheMainWindowOpensTheLogByItsKey) {
    // Given the recording starter, so that the main window uses the same one as the rest of the
    // fixture.
    TF_PreEtiqueta principal(nullptr, &iniciador);
    principal.show();
    QApplication::processEvents();
    EXPECT_TRUE(principal.B_EtiquetasImpressas->toolTip().endsWith(QStringLiteral(" (F8)")))
        << principal.B_EtiquetasImpressas->toolTip().toStdString();
    EXPECT_TRUE(principal.ToolBar1->actions().contains(principal.B_EtiquetasImpressas));
    QString titulo;
    // The log opens modally on F8, so the probe must be waiting already. It notes the title and
    // leaves with Escape, which is what lets the key click below return.
    ModalProbe<TF_EtiquetasImpressas> log([&titulo](TF_EtiquetasImpressas* w) {
        titulo = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::keyClick(&principal, Qt::Key_F8);
    EXPECT_EQ(log.answered(), 1);
    EXPECT_EQ(titulo, QStringLiteral("Etiquetas impressas"));
    principal.close();
}
