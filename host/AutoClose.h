#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace host {

// For unattended demo runs: once a window is on the screen, waits the given
// time, saves a picture of the screen (when a file is given) and closes the
// windows one after the other (modal ones first), so that the host's calls
// return and it ends by itself.
class AutoClose : public QObject {
    Q_OBJECT
public:
    AutoClose(int seconds, const QString& screenshotFile, QObject* parent = nullptr);

    bool screenshotSaved() const { return m_saved; }

private:
    void tick();
    void saveScreenshot();

    int m_delayMs;
    QString m_file;
    QTimer m_timer;
    QElapsedTimer m_sinceShown;
    bool m_saved = false;
};

} // namespace host
