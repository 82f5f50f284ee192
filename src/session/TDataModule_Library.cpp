#include "session/TDataModule_Library.h"

#include "data/Query.h"
#include "session/ModuleError.h"
#include "session/ModuleSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>

namespace session {

TDataModule_Library* DataModule_Library = nullptr;

namespace {
double companyOf(const QString& text) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double code = locale.toDouble(text.trimmed(), &ok);
    return ok ? code : 1;
}
} // namespace

TDataModule_Library::TDataModule_Library(QObject* owner, const QString& localizerFile,
                                         std::function<void(const QString&)> reportError)
    : QObject(owner), m_localizerFile(localizerFile), m_reportError(std::move(reportError)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.setAfterConnect([this](data::Database& db) { Database1AfterConnect(db); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

QString TDataModule_Library::defaultLocalizerFile() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate() {
    if (!QFileInfo::exists(m_localizerFile))
        return;
    try {
        cxLocalizer.loadFromFile(m_localizerFile);
        cxLocalizer.setLanguageIndex(1);
        cxLocalizer.setActive(true);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (m_reportError)
            m_reportError(text);
        else
            qWarning().noquote() << text;
    }
}

void TDataModule_Library::Database1AfterConnect(data::Database& db) {
    const QString password = ModuleSettings::rolePassword();
    if (password.isEmpty())
        throw ModuleError(QStringLiteral("A senha do papel TOREL_USER não está configurada no módulo."));
    data::Query q(db.name());
    q.setSql(QStringLiteral("SELECT torel.habilitar_papel('TOREL_USER', :senha)"));
    q.setParam(QStringLiteral("senha"), password, data::ParamType::String);
    q.open();
    q.close();
    q.setSql(QStringLiteral("SELECT torel.set_nls_parameters()"));
    q.open();
    q.close();
    q.setSql(QStringLiteral("SELECT pkg_torel.set_empresa(:empresa)"));
    q.setParam(QStringLiteral("empresa"), companyOf(db.param(QStringLiteral("DEFAULT COMPANY"))),
               data::ParamType::Float);
    q.open();
}

} // namespace session
