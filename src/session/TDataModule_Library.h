#pragma once

#include "data/Database.h"
#include "session/GridLocalizer.h"
#include "session/LanguageDispatcher.h"

#include <QObject>
#include <QString>

#include <functional>

namespace session {

// The module's container of shared session objects: the one connection
// "Data_Base", the language switcher every window follows and the localiser
// of the grids' own texts. One instance lives from start-up to LibExit.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // reportError shows a failure of creation to the operator (the module
    // passes its exception display); localizerFile defaults to
    // "traducaodevexpress.ini" beside the host program.
    explicit TDataModule_Library(QObject* owner = nullptr,
                                 const QString& localizerFile = defaultLocalizerFile(),
                                 std::function<void(const QString&)> reportError = {});
    ~TDataModule_Library() override;

    static QString defaultLocalizerFile();

    data::Database Database1{QStringLiteral("Data_Base")};
    LanguageDispatcher siLangDispatcher_Main;
    GridLocalizer cxLocalizer;

    // Runs on every login of Database1's own (never when it adopts the host's
    // connection): enables the application role with the password from the
    // module's settings, sets the national settings and selects the company
    // of "DEFAULT COMPANY" (1 when missing or no number).
    void Database1AfterConnect(data::Database& db);

private:
    void DataModuleCreate();

    QString m_localizerFile;
    std::function<void(const QString&)> m_reportError;
};

// The module-wide reference; set by start-up, cleared by LibExit.
extern TDataModule_Library* DataModule_Library;

} // namespace session
