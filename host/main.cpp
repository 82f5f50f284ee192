// erp-host: the stand-in for the ERP's main program. It keeps its own
// database session, hands it to the pre-label module with the session
// parameters, opens the module's window and unloads the module again.
#include "AutoClose.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "ModuleLibrary.h"
#include "session/ModuleSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

void report(const QString& step, const QString& error) {
    std::fprintf(stderr, "erp-host: %s failed: %s\n", qPrintable(step), qPrintable(error));
    QMessageBox::critical(nullptr, QStringLiteral("erp-host"), step + QStringLiteral(":\n") + error);
}

QString modulePath(const host::HostOptions& options) {
    if (!options.modulePath.isEmpty())
        return options.modulePath;
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {dir + QStringLiteral("/libprelabel.so"),
                                     QDir::cleanPath(dir + QStringLiteral("/" PRELABEL_INSTALLED_MODULE))})
        if (QFileInfo::exists(candidate))
            return candidate;
    return QStringLiteral(PRELABEL_BUILT_MODULE);
}

bool anyWindowVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

int run(const host::HostOptions& options) {
    std::unique_ptr<host::HostSession> session;
    try {
        session = std::make_unique<host::HostSession>(options.conninfo);
        session->enableRole(session::ModuleSettings::rolePassword());
        session->selectCompany(options.company);
        session->writeSessionRows(session->sessionParameters(options));
    } catch (const std::exception& e) {
        report(QStringLiteral("session"), QString::fromUtf8(e.what()));
        return 1;
    }

    std::unique_ptr<host::ModuleLibrary> module;
    try {
        module = std::make_unique<host::ModuleLibrary>(modulePath(options), &report);
    } catch (const std::exception& e) {
        report(QStringLiteral("module"), QString::fromUtf8(e.what()));
        return 1;
    }

    bool ok = module->dbSync(session->connection());
    if (ok) {
        ok = module->exPreEtiqueta(!options.nonModal);
        if (ok && options.nonModal && anyWindowVisible())
            QApplication::exec(); // until the operator closes the window
    }
    ok = module->libExit() && ok;
    module.reset();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("erp-host"));
    QString error;
    const auto options = host::parseOptions(QApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "erp-host: %s\n", qPrintable(error));
        return 2;
    }
    std::unique_ptr<host::AutoClose> autoClose;
    if (options->autoCloseSeconds >= 0)
        autoClose = std::make_unique<host::AutoClose>(options->autoCloseSeconds, options->screenshot);
    return run(*options);
}
