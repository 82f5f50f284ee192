#pragma once

#include <QByteArray>
#include <QString>

namespace session {

// The module's settings: the site's INI file (/etc/torel/prelabel.ini when
// installed under /usr), then the user's, $PRELABEL_SETTINGS when set, else
// <config dir>/torel/prelabel.ini, whose keys replace the site's one by one.
// Both are read again whenever either has changed since they were last read,
// so that IT staff can change them without restarting the host.
//
//   [database] rolePasswordFile = path of a file (mode 0600) holding the
//              application role's password; a file that others can read
//              is refused
//   [ports]    LPT1..LPT4, COM1..COM4 = device path (defaults /dev/usb/lpN,
//              /dev/ttySN); PRN = device path (LPT1's device)
//              writeTimeoutMs = how long a port may take no data before
//              the write fails (30000)
//   [network]  connectTimeoutMs = how long finding a network printer's
//              address and connecting to it may take (5000)
//              writeTimeoutMs = how long a network printer may take no data
//              before the label fails ([ports] writeTimeoutMs)
//              statusQuery = ask a ZPL printer's status before a label (true)
//              statusTimeoutMs = how long its answer may take (3000)
//              closeWaitMs = how long to wait after a label for the printer
//              to end the connection (2000)
//              labelTimeoutMs = how long a label may take as a whole, from
//              connecting to the printer's end (120000)
//   [printing] codePage = 8-bit code page of label files (Windows-1252)
//              tempFolder = folder of label files (the user's runtime or
//              cache folder + TOREL/)
//              spoolerTimeoutMs = how long the print server may take to take
//              a connection or to answer a request (30000)
//   [messages] errorSound = sound file played with error messages
//              (Erro.wav of the module's data folder)
//   [labels]   confirmPauseMs = pause of the confirmation panel (800)
//              exitWaitMs = how long LibExit waits for label jobs it has
//              asked to end (45000)
//              shelfLockTimeoutMs = how long a shelf assignment waits for
//              the rows another station holds (10000)
//              lockTimeoutMs = how long any other statement of a label job
//              that writes or locks rows waits for rows another session
//              holds (10000)
//              runAhead = how many labels of a print run may wait to print
//              at once; the run writes its next pre-label only when fewer
//              wait (4)
//              preflight = draw each template label and read its bar codes
//              back before it is sent; one that would not scan is not sent
//              (true)
class ModuleSettings {
public:
    static QString siteFilePath();
    // Another site file, for a program that keeps its own site (the tests).
    static void setSiteFilePath(const QString& path);
    static QString filePath();

    // The application role's password, from $TOREL_ROLE_PASSWORD, else the file
    // named by $TOREL_ROLE_PASSWORD_FILE or by the setting. Never logged or
    // shown; empty when none is configured. Throws ModuleError for a file
    // that users other than its owner may read.
    static QString rolePassword();

    // The device or file a port name is opened as: LPT1-LPT4, COM1-COM4 and
    // PRN through the port map, in any letter case; any other name as given.
    static QString portDevice(const QString& port);
    static int portWriteTimeoutMs();

    static int networkConnectTimeoutMs();
    static int networkWriteTimeoutMs();
    static bool networkStatusQuery();
    static int networkStatusTimeoutMs();
    static int networkCloseWaitMs();
    static int networkLabelTimeoutMs();

    static QByteArray codePage();
    static QString tempFolder();
    static QString defaultTempFolder();
    static int spoolerTimeoutMs();
    static QString errorSoundFile();
    static int confirmPauseMs();
    static int exitWaitMs();
    static int shelfLockTimeoutMs();
    static int lockTimeoutMs();
    static int runAhead();
    static bool preflight();
};

// While one lives on a thread, that thread does not look at the file again:
// it reads the values as the file was when the first began (or as another
// thread has read it since). A label job takes one for its run, so that it
// reads the file once, not for every value it asks for.
class SettingsSnapshot {
public:
    SettingsSnapshot();
    ~SettingsSnapshot();
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;
};

} // namespace session
