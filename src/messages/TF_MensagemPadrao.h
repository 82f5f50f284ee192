#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QSoundEffect;
class QPushButton;

namespace messages {

// The large message box: red bold text, buttons "&Sim", "Ok" and "&Não",
// and the error sound when asked. Created anew for each message.
class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    enum Result { mrOk = 1, mrYes = 6, mrNo = 7 };

    explicit TF_MensagemPadrao(QWidget* parent = nullptr);
    ~TF_MensagemPadrao() override;

    QLabel* lblMsg;
    QPushButton* btnSim;
    QPushButton* btnOk;
    QPushButton* btnNao;
    bool DisparaSomErro = false;

    // The player of the error sound; null until a sound file was played.
    QSoundEffect* PlayerErro() const { return m_player; }
    // Whether the system beep stood in for a missing sound file.
    bool beeped() const { return m_beeped; }

    // Shows text (as given) with only "Ok", modally; returns when it closes.
    static void showStandard(const QString& text, int fontSize, bool playSound);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void retranslateUi();
    void playErrorSound();

    QSoundEffect* m_player = nullptr;
    bool m_beeped = false;
};

} // namespace messages
