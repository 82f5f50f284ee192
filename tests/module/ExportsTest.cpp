// The module exactly as the host gets it: libprelabel.so loaded with dlopen
// into a process that has its QApplication and links nothing of the module.
#include "HostConnection.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <exception>

namespace {
using DBSyncFn = void (*)(void*, pg_conn*, void*);
// The modal flag is a one-byte Boolean of the host: any non-zero byte means modal.
using ExFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

// Finds a window of the module by its object name, as this test links none of the module's
// classes. It works because both sides share one QApplication, and it finds hidden windows too.
// Null means that no such window exists.
QWidget* moduleWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

const char* kCopy = "Copiar informações técnicas";

class LoadedModule : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves functions at load, so an unresolved one fails here and not in the
        // middle of a test. Loading also runs the module's start-up, before an entry point is
        // called.
        handle = dlopen(PRELABEL_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        dbSync = reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"));
        exPreEtiqueta = reinterpret_cast<ExFn>(dlsym(handle, "Ex_F_PreEtiqueta"));
        libExit = reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit"));
        ASSERT_TRUE(dbSync && exPreEtiqueta && libExit);
    }
    // libExit has to run before dlclose, while its code is still mapped. It is null when the load
    // failed or when a test has already called it.
    void TearDown() override {
        if (libExit)
            libExit();
        if (handle)
            dlclose(handle);
        connections.clear(); // after the module is gone: it only adopted them
    }
    // Growing the vector moves the handles but not the PGconn they own, so pointers returned
    // earlier stay valid.
    PGconn* keep(data::ConnectionHandle c) {
        connections.push_back(std::move(c));
        return connections.back().get();
    }
    void* handle = nullptr;
    DBSyncFn dbSync = nullptr;
    ExFn exPreEtiqueta = nullptr;
    LibExitFn libExit = nullptr;
    std::vector<data::ConnectionHandle> connections;
};
} // namespace

TEST(ModuleExports, AreExactlyTheThreeEntryPoints) {
    QProcess nm;
    // Lists the dynamic symbols the library defines. The last field of a line is the name, and
    // sorting makes the order of nm irrelevant; a symbol exported by accident shows up as an extra
    // name.
    nm.start("nm", {"-D", "--defined-only", PRELABEL_MODULE_FILE});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().constData();
    QStringList names;
    for (const QString& line :
         QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        names << line.section(' ', -1);
    names.sort();
    EXPECT_EQ(names, (QStringList{"DBSync", "Ex_F_PreEtiqueta", "LibExit"}));
}

TEST_F(LoadedModule, StartsOnLoadSynchronisesOpensAndLeavesNothingBehind) {
    EXPECT_NE(moduleWindow("F_Erro"), nullptr) << "start-up ran when the library was loaded";

    PGconn* host = keep(hostConnection({{"LANGUAGE", "3"}, {"DEFAULT COMPANY", "1"}}));
    dbSync(nullptr, host, nullptr);
    EXPECT_EQ(sessionRowCount(host), 0);
    EXPECT_EQ(QCoreApplication::translate("messages::TF_Erro", kCopy), "Copy technical information");

    exPreEtiqueta(nullptr, false);
    QWidget* window = moduleWindow("F_PreEtiqueta");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Pre-label");

    libExit();
    // Called above to check its effects, then cleared so that TearDown does not call it again.
    libExit = nullptr;
    EXPECT_EQ(moduleWindow("F_Erro"), nullptr);
    EXPECT_EQ(moduleWindow("F_PreEtiqueta"), nullptr);
    EXPECT_EQ(QCoreApplication::translate("messages::TF_Erro", kCopy), QString::fromUtf8(kCopy));
    EXPECT_EQ(PQstatus(host), CONNECTION_OK) << "the host's connection stays open";
}

TEST_F(LoadedModule, ModalCallReturnsWhenTheWindowIsClosedWithTheWindowGone) {
    dbSync(nullptr, keep(hostConnection({})), nullptr);
    for (const unsigned char modal : {1, 2, 0xFF}) {
        int shown = 0;
        // ModalProbe needs the window's type, which the host side does not have, so this timer
        // matches the object name. It goes on ticking, yet shown ends at 1 because the first tick
        // that finds the window closes it.
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == "F_PreEtiqueta" && w->isVisible()) {
                ++shown;
                w->close();
            }
        });
        probe.start(5);
        exPreEtiqueta(nullptr, modal);
        EXPECT_EQ(shown, 1) << int(modal);
        EXPECT_EQ(moduleWindow("F_PreEtiqueta"), nullptr) << int(modal);
    }
}

TEST_F(LoadedModule, ADatabaseFailureInDBSyncReachesTheHostsCallAsAnException) {
    PGconn* other = keep(data::ownedConnection(PQconnectdb("dbname=postgres")));
    ASSERT_EQ(PQstatus(other), CONNECTION_OK);
    // The connection is good but the database has no torel_session. The error must cross the
    // library boundary as a std::exception whose text still names that table.
    try {
        dbSync(nullptr, other, nullptr);
        FAIL() << "DBSync succeeded on a database without session parameters";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("torel_session")) << e.what();
    }
    EXPECT_EQ(PQstatus(other), CONNECTION_OK);
}
