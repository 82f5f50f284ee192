#include "module/Module.h"

#include "accounting/AccountingErrors.h"
#include "data/DateTime.h"
#include "framework/EventHandler.h"
#include "framework/ModalRun.h"
#include "labels/LabelJobScheduler.h"
#include "labels/widgets/TextDeviceWriter.h"
#include "messages/Dialogs.h"
#include "messages/QtDialogs.h"
#include "messages/TF_Erro.h"
#include "module/ModuleApplication.h"
#include "prelabel/TF_PreEtiqueta.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "search/TF_PesquisaGlobal5Report.h"
#include "session/ModuleSettings.h"
#include "session/SharedRoutines.h"
#include "session/TDataModule_Library.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <cmath>
#include <dlfcn.h>
#include <memory>
#include <stdexcept>
#include <utility>

namespace module {

namespace {
ModuleApplication* g_app = nullptr;

// 0.125 day. Compared in whole milliseconds: day fractions are inexact, and
// exactly three hours must pass whatever the time of day.
constexpr long long kMaxClockDifferenceMs = 3LL * 60 * 60 * 1000;

template <class T> void destroy(T*& reference) {
    T* object = std::exchange(reference, nullptr);
    delete object;
}

template <class T> void destroy(QPointer<T>& reference) {
    T* object = reference.data();
    reference.clear();
    delete object;
}

// Label jobs still running use the module's code and connection, so they end
// first: each gets the time of the setting to finish its labels, and those
// still running are then asked to end (after the label in hand) and get that
// time again. Their messages still reach the operator meanwhile. Then their
// threads end. False when some job or thread is running still.
bool endLabelJobs() {
    labels::LabelJobScheduler& jobs = labels::LabelJobScheduler::instance();
    const int waitMs = session::ModuleSettings::exitWaitMs();
    if (!jobs.waitForIdle(waitMs)) {
        jobs.requestStop();
        if (!jobs.waitForIdle(waitMs)) {
            qWarning(
                "LibExit: %d label job(s) still running after being asked to end; the module stays loaded "
                "with its objects",
                jobs.activeJobs());
            return false;
        }
    }
    // No thread of the module may outlive its code; Qt still runs and frees
    // what they hold (the fonts of the label checks).
    if (jobs.endWorkers(waitMs))
        return true;
    qWarning("LibExit: a label job's thread is still letting go of its job; the module stays loaded with its "
             "objects");
    return false;
}

// A job that is still running needs the module's code and objects: the
// library stays mapped after the host's dlclose, and nothing is destroyed.
void keepModuleLoaded() {
    static const char anchor = 0;
    Dl_info info{};
    if (dladdr(&anchor, &info) != 0 && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

int languageOf(const QString& text) {
    bool ok = false;
    const int language = text.trimmed().toInt(&ok);
    return ok ? language : 1;
}
} // namespace

bool ModuleStartup() {
    if (g_app)
        return true;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    g_app = new ModuleApplication;
    // The engine and the message layer link no widgets; the host's windows
    // give them theirs.
    messages::installQtDialogs();
    labels::installTextDeviceWriter();
    // The search dialogs, before the error window; any window of the module
    // may use them until LibExit.
    g_app->F_PesquisaGlobal = new search::TF_PesquisaGlobal;
    g_app->adoptWindow(g_app->F_PesquisaGlobal);
    g_app->F_PesquisaGlobal2 = new search::TF_PesquisaGlobal2;
    g_app->adoptWindow(g_app->F_PesquisaGlobal2);
    g_app->F_PesquisaGlobal5 = new search::TF_PesquisaGlobal5;
    g_app->adoptWindow(g_app->F_PesquisaGlobal5);
    g_app->F_PesquisaGlobal5Report = new search::TF_PesquisaGlobal5Report;
    g_app->adoptWindow(g_app->F_PesquisaGlobal5Report);
    messages::F_Erro = new messages::TF_Erro;
    g_app->adoptWindow(messages::F_Erro);
    // Errors of the on-line accounting are answered with its inconsistency list.
    messages::F_Erro->setAccountingErrorHandler(&accounting::ProcessaErroContabil);
    session::DataModule_Library =
        new session::TDataModule_Library(g_app, session::TDataModule_Library::defaultLocalizerFile(),
                                         [](const QString& text) { framework::showError(nullptr, text); });
    // The short date format "dd/mm/yyyy" is the data layer's own (DateTime.h):
    // nothing of the host's process-wide locale is changed.
    return true;
}

bool isStarted() {
    return g_app != nullptr;
}

ModuleApplication* application() {
    return g_app;
}

void DBSync(pg_conn* hostConnection) {
    if (!ModuleStartup())
        throw std::logic_error("DBSync needs the host's QApplication");
    // A Qt application object needs no native window of its own here.
    framework::setExceptionHandler([](QObject* sender, const QString& errorText) {
        if (!messages::F_Erro)
            throw std::runtime_error(errorText.toStdString());
        messages::F_Erro->Translate(sender, errorText);
    });
    data::Database& db = session::DataModule_Library->Database1;
    db.closeDatasets();
    db.close();
    db.adopt(hostConnection);
    const QString params = session::ReadSessionParams();
    db.release();
    db.setParams(params);
    db.adopt(hostConnection);
    session::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(
        languageOf(db.param(QStringLiteral("LANGUAGE"))));
}

Clocks systemClocks() {
    return Clocks{&session::ServerDateTime, &data::nowDays};
}

bool serverTimeDiffers(double server, double local) {
    const long long differenceMs = std::llround((server - local) * 86400000.0);
    return differenceMs > kMaxClockDifferenceMs || differenceMs < -kMaxClockDifferenceMs;
}

void Ex_F_PreEtiqueta(bool modal, const Clocks& clocks) {
    if (!ModuleStartup())
        throw std::logic_error("Ex_F_PreEtiqueta needs the host's QApplication");
    auto* window = new prelabel::TF_PreEtiqueta;
    g_app->adoptWindow(window);
    prelabel::F_PreEtiqueta = window;
    ShowPreLabelForm(window, modal, clocks);
}

void ShowPreLabelForm(prelabel::TF_PreEtiqueta* window, bool modal, const Clocks& clocks) {
    if (!modal) {
        window->show();
        return;
    }
    // The window goes whatever happens, also when reading the server's
    // time fails.
    std::unique_ptr<prelabel::TF_PreEtiqueta> owned(window);
    if (serverTimeDiffers(clocks.server(), clocks.local())) {
        messages::dialogs().messageBox(
            QCoreApplication::translate("ShowPreLabelForm",
                                        "Data/hora do servidor é muito diferente do computador local."),
            messages::DialogIcon::Warning, messages::DialogButtons::Ok);
        return;
    }
    framework::showModal(*window);
}

void LibExit() {
    if (!g_app)
        return;
    if (!endLabelJobs()) {
        keepModuleLoaded();
        return;
    }
    destroy(g_app->F_PesquisaGlobal);
    destroy(g_app->F_PesquisaGlobal2);
    destroy(g_app->F_PesquisaGlobal5);
    destroy(g_app->F_PesquisaGlobal5Report);
    framework::setExceptionHandler({});
    destroy(messages::F_Erro);
    destroy(session::DataModule_Library);
    destroy(g_app);
    // Objects of the module whose deletion was posted must not be deleted by
    // the host's event loop once the library's code is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace module
