#include "module/Module.h"

#include "HostConnection.h"
#include "ModalProbe.h"
#include "data/DbError.h"
#include "framework/EventHandler.h"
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

#include <gtest/gtest.h>

namespace {
QString english(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}
const char* kCopy = "Copiar informações técnicas";
} // namespace

class ModuleLifetime : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(module::ModuleStartup()); }
    void TearDown() override {
        module::LibExit();
        for (PGconn* c : connections)
            PQfinish(c);
    }
    PGconn* connect(const QList<QPair<QString, QString>>& params, const char* conninfo = "") {
        connections << hostConnection(params, conninfo);
        return connections.last();
    }
    QList<PGconn*> connections;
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
    EXPECT_EQ(data::Database::find("data_base"), &session::DataModule_Library->Database1);
    EXPECT_FALSE(session::DataModule_Library->Database1.isConnected());
    EXPECT_FALSE(messages::F_Erro->isVisible());
    auto* erro = messages::F_Erro;
    EXPECT_TRUE(module::ModuleStartup());
    EXPECT_EQ(messages::F_Erro, erro);
}

TEST_F(ModuleLifetime, DBSyncAdoptsTheConnectionTakesOverTheParametersAndTheLanguage) {
    PGconn* host = connect({{"SERVER NAME", "db01"}, {"LANGUAGE", "3"}, {"DEFAULT COMPANY", "12"}});
    module::DBSync(host);

    data::Database& db = session::DataModule_Library->Database1;
    EXPECT_TRUE(db.isConnected());
    EXPECT_FALSE(db.ownsConnection());
    EXPECT_EQ(db.params(), (QStringList{"SERVER NAME=db01", "LANGUAGE=3", "DEFAULT COMPANY=12"}));
    EXPECT_EQ(sessionRowCount(host), 0) << "the rows are read once";
    EXPECT_EQ(session::DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
    EXPECT_EQ(english("messages::TF_Erro", kCopy), "Copy technical information");
    EXPECT_EQ(english("search::OrdenaColuna", "Erro no filtro!"), "Filter error!");
    QApplication::processEvents(); // open windows retranslate on the posted LanguageChange
    EXPECT_EQ(messages::F_Erro->Copiarinformaestcnicas1->text(), "Copy technical information");
}

TEST_F(ModuleLifetime, ALanguageThatIsMissingOrNoNumberGivesPortuguese) {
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
    PGconn* other = PQconnectdb("dbname=postgres");
    connections << other;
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
    framework::runHandler(nullptr, [] { throw data::DbError("22012", "division by zero"); });
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Divisão por zero")));
}

TEST_F(ModuleLifetime, ASecondDBSyncClosesTheOpenWindowsDatasets) {
    module::DBSync(connect({}));
    module::Ex_F_PreEtiqueta(false);
    QPointer<prelabel::TF_PreEtiqueta> window = prelabel::F_PreEtiqueta;
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Q_Empresa.isOpen());
    EXPECT_GT(window->DBLookupComboBox1->count(), 0) << "the demo operator has lines";
    module::DBSync(connect({}));
    EXPECT_FALSE(window->Q_Empresa.isOpen());
    window->FormShow(); // reopened on the new handle
    EXPECT_TRUE(window->Q_Empresa.isOpen());
}

TEST_F(ModuleLifetime, LibExitDestroysInCreationOrderClearingEachReferenceFirst) {
    module::DBSync(connect({{"LANGUAGE", "3"}}));
    module::Ex_F_PreEtiqueta(false); // non-modal: lives until LibExit
    QStringList order;
    module::ModuleApplication* app = module::application();
    QObject::connect(app->F_PesquisaGlobal.data(), &QObject::destroyed, [&] { order << "F_PesquisaGlobal"; });
    QObject::connect(app->F_PesquisaGlobal2.data(), &QObject::destroyed, [&] {
        order << "F_PesquisaGlobal2";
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
        EXPECT_NE(session::DataModule_Library, nullptr);
    });
    QObject::connect(session::DataModule_Library, &QObject::destroyed, [&] {
        order << "DataModule_Library";
        EXPECT_EQ(session::DataModule_Library, nullptr);
    });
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
