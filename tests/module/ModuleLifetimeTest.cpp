/*
 * Takes the module through its life inside the test process: start-up, DBSync with a host
 * connection, work in its windows, and LibExit. The fixture starts the module before a test and
 * ends it afterwards, and it owns the connections, which must outlive the module that adopts them.
 * Between these points the tests look at the module's global objects, such as F_Erro and
 * DataModule_Library. The last tests run label jobs during LibExit, which waits a configured time
 * for them and either goes on or gives up.
 */
#include "module/Module.h"

#include "HostConnection.h"
#include "ModalProbe.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "data/DbError.h"
#include "framework/EventHandler.h"
#include "labels/LabelJobScheduler.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "messages/Dialogs.h"
#include "messages/TF_Erro.h"
#include "module/ModuleApplication.h"
#include "prelabel/TF_PreEtiqueta.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "search/TF_PesquisaGlobal5Report.h"
#include "session/TDataModule_Library.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <mutex>

namespace {
// Gives what the translators installed at the moment return, and the source text itself when none
// of them has an entry, so the result is not always English.
QString english(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}
const char* kCopy = "Copiar informações técnicas";
} // namespace

class ModuleLifetime : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(module::ModuleStartup()); }
    // Also runs after tests that have called LibExit themselves; on a module that is already down
    // it does nothing.
    void TearDown() override {
        module::LibExit();
        connections.clear(); // after the module is gone: it only adopted them
    }
    PGconn* keep(data::ConnectionHandle c) {
        connections.push_back(std::move(c));
        return connections.back().get();
    }
    // The handle is kept until TearDown, so when a later DBSync replaces this connection, the old
    // one is still open while the module lets go of it.
    PGconn* connect(const QList<QPair<QString, QString>>& params, const char* conninfo = "") {
        return keep(hostConnection(params, conninfo));
    }
    std::vector<data::ConnectionHandle> connections;
};

TEST_F(ModuleLifetime, StartUpCreatesTheErrorWindowAndTheDataModuleOnce) {
    ASSERT_NE(messages::F_Erro, nullptr);
    ASSERT_NE(session::DataModule_Library, nullptr);
    // The search dialogs any window of the module may open.
    ASSERT_FALSE(module::application()->F_PesquisaGlobal.isNull());
    ASSERT_FALSE(module::application()->F_PesquisaGlobal2.isNull());
    ASSERT_FALSE(module::application()->F_PesquisaGlobal5.isNull());
    ASSERT_FALSE(module::application()->F_PesquisaGlobal5Report.isNull());
    EXPECT_FALSE(module::application()->F_PesquisaGlobal5->isVisible());
    // The database is registered under its name from start-up on, but has no connection until
    // DBSync supplies one.
    EXPECT_EQ(data::Database::find("data_base"), &session::DataModule_Library->Database1);
    EXPECT_FALSE(session::DataModule_Library->Database1.isConnected());
    EXPECT_FALSE(messages::F_Erro->isVisible());
    // Remembered to show that a second start-up reports success and keeps the existing window
    // instead of making a new one.
    auto* erro = messages::F_Erro;
    EXPECT_TRUE(module::ModuleStartup());
    EXPECT_EQ(messages::F_Erro, erro);
}

TEST_F(ModuleLifetime, DBSyncAdoptsTheConnectionTakesOverTheParametersAndTheLanguage) {
    PGconn* host = connect({{"SERVER NAME", "db01"}, {"LANGUAGE", "3"}, {"DEFAULT COMPANY", "12"}});
    module::DBSync(host);

    data::Database& db = session::DataModule_Library->Database1;
    EXPECT_TRUE(db.isConnected());
    // Not owned means that the module must leave closing to the host, here the fixture.
    EXPECT_FALSE(db.ownsConnection());
    // The list keeps the order of the rows and drops the prefix of the stored names: *BDE*SERVER
    // NAME with the value db01 becomes SERVER NAME=db01.
    EXPECT_EQ(db.params(), (QStringList{"SERVER NAME=db01", "LANGUAGE=3", "DEFAULT COMPANY=12"}));
    EXPECT_EQ(sessionRowCount(host), 0) << "the rows are read once";
    EXPECT_EQ(session::DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
    EXPECT_EQ(english("messages::TF_Erro", kCopy), "Copy technical information");
    EXPECT_EQ(english("search::OrdenaColuna", "Erro no filtro!"), "Filter error!");
    QApplication::processEvents(); // open windows retranslate on the posted LanguageChange
    EXPECT_EQ(messages::F_Erro->Copiarinformaestcnicas1->text(), "Copy technical information");
}

TEST_F(ModuleLifetime, ALanguageThatIsMissingOrNoNumberGivesPortuguese) {
    // The order matters, as the cases share one running module. Language 2 comes before both the
    // non-number and the missing value, so the 1 expected for those shows a real return to
    // Portuguese and not a language that was never changed. The unknown number 9 also gives 1.
    const QList<QList<QPair<QString, QString>>> cases = {
        {{"LANGUAGE", "2"}}, {{"LANGUAGE", "tres"}}, {{"LANGUAGE", "2"}}, {}, {{"LANGUAGE", "9"}}};
    const int expected[] = {2, 1, 2, 1, 1};
    for (int i = 0; i < cases.size(); ++i) {
        module::DBSync(connect(cases[i]));
        EXPECT_EQ(session::DataModule_Library->siLangDispatcher_Main.activeLanguage(), expected[i]) << i;
    }
    EXPECT_EQ(english("messages::TF_Erro", kCopy), QString::fromUtf8(kCopy));
}

TEST_F(ModuleLifetime, ADatabaseFailureInsideDBSyncReachesTheCaller) {
    // A session of another database: no session parameter table to read.
    PGconn* other = keep(data::ownedConnection(PQconnectdb("dbname=postgres")));
    // Makes sure that the exception expected next comes from reading the parameters and not from a
    // connection that was never made.
    ASSERT_EQ(PQstatus(other), CONNECTION_OK);
    EXPECT_THROW(module::DBSync(other), data::DbError);
    // The module stays usable: a later DBSync with a good handle works.
    module::DBSync(connect({{"LANGUAGE", "3"}}));
    EXPECT_EQ(session::DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
}

TEST_F(ModuleLifetime, ErrorsEscapingHandlersAfterDBSyncAreTranslated) {
    module::DBSync(connect({}));
    QString shown;
    ModalProbe<messages::TF_Erro> probe([&](messages::TF_Erro* w) {
        shown = w->Memo1->toPlainText();
        w->SpeedButton1->click();
    });
    // runHandler catches the error and has it shown in the modal F_Erro, so it returns only after
    // the probe has closed the window. By then shown is filled and can be checked.
    framework::runHandler(nullptr, [] { throw data::DbError("22012", "division by zero"); });
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Divisão por zero")));
}

TEST_F(ModuleLifetime, AccountingErrorsAfterDBSyncShowTheInconsistencyList) {
    // Kept by name because the findings below are written straight into this session, the one the
    // module has just adopted.
    PGconn* host = connect({});
    module::DBSync(host);
    // Findings the on-line accounting left in the host's session, company 1.
    for (const char* sql : {"SELECT pkg_torel.set_empresa(1)",
                            "INSERT INTO torel_fis.inconsistencia_contabil_pendente"
                            " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                            " SELECT codigo_empresa, data, chave, especie, documento, descricao_erro"
                            " FROM torel_fis.inconsistencia_contabil_demo"}) {
        const data::ResultHandle r(PQexec(host, sql));
        // The SELECT ends in PGRES_TUPLES_OK and the INSERT in PGRES_COMMAND_OK, so the check
        // refuses the error status instead of asking for one of the two.
        ASSERT_NE(PQresultStatus(r.get()), PGRES_FATAL_ERROR) << PQresultErrorMessage(r.get());
    }
    // Stays -1 if the list never opens, which differs from a list that opens with no records.
    int listed = -1;
    ModalProbe<accounting::TF_ProcessarContabilizacaoInconsistencia> probe(
        [&](accounting::TF_ProcessarContabilizacaoInconsistencia* w) {
            listed = w->Q_Inconsistencia.recordCount();
            w->B_Sair->trigger();
        });
    // Both probes poll at the same time, each ignoring windows of the other's type. This one
    // expects no work; it is there so that an error window shown by mistake is closed and counted
    // instead of blocking the test in its modal loop.
    ModalProbe<messages::TF_Erro> message([](messages::TF_Erro* w) { w->SpeedButton1->click(); });
    framework::runHandler(nullptr,
                          [] { throw data::DbError("P0001", "CTB_ONLINE: lote sem conta contábil"); });
    EXPECT_EQ(probe.answered(), 1);
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(message.answered(), 0) << "no message besides the list";
}

TEST_F(ModuleLifetime, ASecondDBSyncClosesTheOpenWindowsDatasets) {
    module::DBSync(connect({}));
    module::Ex_F_PreEtiqueta(false);
    // A QPointer turns null if the window is destroyed, so the checks after the second DBSync
    // cannot run into a dangling pointer unnoticed.
    QPointer<prelabel::TF_PreEtiqueta> window = prelabel::F_PreEtiqueta;
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Q_Empresa.isOpen());
    EXPECT_GT(window->DBLookupComboBox1->count(), 0) << "the demo operator has lines";
    // The window stays, but its datasets were read over the first connection and have to be closed
    // when another one takes its place. FormShow, called directly below, opens them again.
    module::DBSync(connect({}));
    EXPECT_FALSE(window->Q_Empresa.isOpen());
    window->FormShow(); // reopened on the new handle
    EXPECT_TRUE(window->Q_Empresa.isOpen());
}

TEST_F(ModuleLifetime, LibExitDestroysInCreationOrderClearingEachReferenceFirst) {
    module::DBSync(connect({{"LANGUAGE", "3"}}));
    module::Ex_F_PreEtiqueta(false); // non-modal: lives until LibExit
    // Filled by the lambdas below, which hold it by reference; the objects they watch are
    // destroyed inside LibExit, while this list still exists.
    QStringList order;
    module::ModuleApplication* app = module::application();
    QObject::connect(app->F_PesquisaGlobal.data(), &QObject::destroyed, [&] { order << "F_PesquisaGlobal"; });
    QObject::connect(app->F_PesquisaGlobal2.data(), &QObject::destroyed, [&] {
        order << "F_PesquisaGlobal2";
        // Checked in the middle of the shutdown: the reference of the dying dialog is already null
        // while that of the next one is still set. References are thus cleared one by one, each
        // just before its object goes, and not all at the start.
        EXPECT_TRUE(module::application()->F_PesquisaGlobal2.isNull());
        EXPECT_FALSE(module::application()->F_PesquisaGlobal5.isNull());
    });
    QObject::connect(app->F_PesquisaGlobal5.data(), &QObject::destroyed,
                     [&] { order << "F_PesquisaGlobal5"; });
    QObject::connect(app->F_PesquisaGlobal5Report.data(), &QObject::destroyed,
                     [&] { order << "F_PesquisaGlobal5Report"; });
    QObject::connect(messages::F_Erro, &QObject::destroyed, [&] {
        order << "F_Erro";
        EXPECT_EQ(messages::F_Erro, nullptr);
        // The data module is created after the error window and so is still there when that window
        // is destroyed.
        EXPECT_NE(session::DataModule_Library, nullptr);
    });
    QObject::connect(session::DataModule_Library, &QObject::destroyed, [&] {
        order << "DataModule_Library";
        EXPECT_EQ(session::DataModule_Library, nullptr);
    });
    // Created on demand after the start-up objects, so it comes after them in the list; the
    // application object that holds the module together goes last.
    QObject::connect(prelabel::F_PreEtiqueta.data(), &QObject::destroyed, [&] { order << "F_PreEtiqueta"; });
    QObject::connect(module::application(), &QObject::destroyed, [&] { order << "application"; });

    module::LibExit();
    EXPECT_EQ(order, (QStringList{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                  "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library", "F_PreEtiqueta",
                                  "application"}));
    EXPECT_FALSE(module::isStarted());
    EXPECT_TRUE(prelabel::F_PreEtiqueta.isNull());
    EXPECT_EQ(data::Database::find("data_base"), nullptr);
    EXPECT_EQ(english("messages::TF_Erro", kCopy), QString::fromUtf8(kCopy)) << "translators removed";
    module::LibExit(); // the host's second call does nothing
}

namespace {

// The module's settings for one test: an INI file of its own.
class ExitSettings {
public:
    // Saves the old value before replacing it. The file is synced to disk before the variable
    // points to it, so the module finds the wait time in milliseconds as soon as it looks there.
    explicit ExitSettings(int exitWaitMs) : m_previous(qgetenv("PRELABEL_SETTINGS")) {
        const QString file = m_dir.filePath(QStringLiteral("prelabel.ini"));
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("labels/exitWaitMs"), exitWaitMs);
        s.sync();
        qputenv("PRELABEL_SETTINGS", file.toLocal8Bit());
    }
    // Runs before m_dir is destroyed, so the variable no longer names the file when its directory
    // is removed.
    ~ExitSettings() { qputenv("PRELABEL_SETTINGS", m_previous); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// The log lines written meanwhile.
class Log {
public:
    // Qt takes a plain function as message handler, without an object to go with it, so the state
    // is static and one Log at a time is the rule. The text is collected and not passed on to the
    // previous handler.
    Log() { s_previous = qInstallMessageHandler(&Log::handler); }
    ~Log() { qInstallMessageHandler(s_previous); }
    static QStringList lines() {
        // Label jobs may log from threads of their own while the test reads, so both sides take
        // the lock.
        std::lock_guard lock(s_mutex);
        return s_lines;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text) {
        std::lock_guard lock(s_mutex);
        s_lines << text;
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
};

// The engine's messages to the operator, answered at once. These jobs run
// with no database connected: each tells once that its labels could not be
// written to the label log.
class EngineMessages : public messages::DialogService {
public:
    // Installs itself for the module's dialogs and must outlive the jobs that may still send
    // messages. Without it a message would open a modal box that nobody answers.
    EngineMessages() { messages::setDialogs(this); }
    ~EngineMessages() override { messages::setDialogs(nullptr); }
    messages::DialogResult messageBox(const QString&, messages::DialogIcon,
                                      messages::DialogButtons) override {
        return messages::DialogResult::Ok;
    }
    void standardMessage(const QString& text, int, bool) override { texts << text; }
    QStringList texts; // written on the GUI thread only
};

// A label job that prints only when the test lets it, whatever it is asked.
class StuckJob : public labels::TGeraEtiquetaTesteira {
public:
    StuckJob(const labels::TEtiqueta& etq, bool interna, std::shared_future<void> go)
        : TGeraEtiquetaTesteira(etq, interna), m_go(std::move(go)) {}

protected:
    // Blocks the job until the test fulfils the promise, which stands for a printer write that
    // does not return; after that it reports the label as printed.
    bool imprimeEtiqueta(bool) override {
        m_go.wait();
        return true;
    }

private:
    std::shared_future<void> m_go;
};

labels::TEtiqueta etiquetas(int quantidade, bool imprime) {
    labels::TEtiqueta etq;
    etq.qtdEtiquetas = quantidade;
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.imprimeTesteira = imprime;
    return etq;
}

} // namespace

// Labels without end (each with its confirmation pause): LibExit lets them
// run for the time of the setting, then asks the job to end, which it does
// after the label in hand.
TEST_F(ModuleLifetime, LibExitAsksRunningLabelJobsToEndAndThenGoesOn) {
    // 100 ms of waiting is far too short for a million labels with a pause after each, so LibExit
    // has to reach the step where it asks the job to end.
    ExitSettings settings(100);
    EngineMessages engineMessages;
    labels::TGeraEtiquetaTesteira::CriarEtq(etiquetas(1000000, false), false);
    Log log;
    module::LibExit();
    // Zero means that the job really ended and was not just left behind when the module went.
    EXPECT_EQ(labels::LabelJobScheduler::instance().activeJobs(), 0);
    // Several labels may have failed to reach the label log, yet the operator is told once for the
    // job and not once for each label.
    EXPECT_EQ(engineMessages.texts.filter(QStringLiteral("registro de etiquetas impressas")).size(), 1)
        << engineMessages.texts.join('\n').toStdString();
    EXPECT_FALSE(module::isStarted());
    EXPECT_EQ(session::DataModule_Library, nullptr);
    // LibExit logs a line when it gives up, so the lack of one shows that it ended normally.
    EXPECT_TRUE(Log::lines().filter(QStringLiteral("LibExit")).isEmpty());
}

// A job that does not end (a printer write without end, a server that does
// not answer): LibExit gives up with a log line and leaves the module loaded
// and whole for it, instead of hanging the host on exit.
TEST_F(ModuleLifetime, LibExitGivesUpOnAJobThatDoesNotEndAndLeavesTheModuleWhole) {
    ExitSettings settings(50);
    EngineMessages engineMessages;
    std::promise<void> go;
    // CriarEtq builds the given job class and passes the future on to its constructor. One label
    // is enough, since the job stops at the first one it prints.
    labels::TGeraEtiquetaTesteira::CriarEtq<StuckJob>(etiquetas(1, true), false, go.get_future().share());
    {
        Log log;
        module::LibExit();
        const QStringList lines = Log::lines().filter(QStringLiteral("LibExit"));
        // Stops the test unless there is exactly one line, as lines[0] is read next.
        ASSERT_EQ(lines.size(), 1) << Log::lines().join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("1 label job(s) still running")))
            << lines[0].toStdString();
    }
    // Giving up must leave the objects untouched, because the blocked job may still use them when
    // it goes on.
    EXPECT_TRUE(module::isStarted());
    EXPECT_NE(messages::F_Erro, nullptr);
    EXPECT_NE(session::DataModule_Library, nullptr);
    // Lets the job finish. Waiting for idle before the next LibExit matters, since with the limit
    // of 50 ms it could otherwise give up a second time.
    go.set_value();
    EXPECT_TRUE(labels::LabelJobScheduler::instance().waitForIdle(30000));
    module::LibExit(); // once the job has ended, the module goes
    EXPECT_FALSE(module::isStarted());
}
