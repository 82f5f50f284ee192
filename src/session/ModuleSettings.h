#pragma once

#include <QByteArray>
#include <QString>

namespace session {

// The module's settings: one INI file (QSettings), read afresh on every call
// so that IT staff can change it without restarting the host. The file is
// $PRELABEL_SETTINGS when set, else <config dir>/torel/prelabel.ini.
//
//   [database] rolePasswordFile = path of a file (mode 0600) holding the
//              application role's password
//   [ports]    LPT1..LPT4, COM1..COM4 = device path (defaults /dev/usb/lpN,
//              /dev/ttySN)
//   [printing] codePage = 8-bit code page of label files (Windows-1252)
//              tempFolder = folder of label files (<temp>/TOREL/)
//   [messages] errorSound = sound file played with error messages
//   [labels]   confirmPauseMs = pause of the confirmation panel (800)
class ModuleSettings {
public:
    static QString filePath();

    // The application role's password, from $TOREL_ROLE_PASSWORD, else the file
    // named by $TOREL_ROLE_PASSWORD_FILE or by the setting. Never logged or
    // shown; empty when none is configured.
    static QString rolePassword();

    // The device or file a port name is opened as: LPT1-LPT4 and COM1-COM4
    // through the port map, any other name as given.
    static QString portDevice(const QString& port);

    static QByteArray codePage();
    static QString tempFolder();
    static QString errorSoundFile();
    static int confirmPauseMs();
};

} // namespace session
