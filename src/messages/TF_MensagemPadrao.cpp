/*
 * Shows a large red message in a box that stays on top, optionally with an error sound.
 * showStandard builds a box, sets its text, font size, sound flag and visible buttons, then blocks
 * in exec(). The flag must be set before that, because showEvent reads it to start the sound.
 * Buttons end the box through done() with a Result value, and reject() is mapped to mrOk so that a
 * dismissed box counts as acknowledged. The box is destroyed when showStandard returns.
 */
#include "messages/TF_MensagemPadrao.h"

#include "messages/LineBreaks.h"
#include "session/ModuleSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace messages {

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    resize(640, 300);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    lblMsg = new QLabel(panel);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    // Plain text keeps characters such as "<" in a message literal; automatic detection could take
    // them for markup.
    lblMsg->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    lblMsg->setFont(font);
    QPalette palette = lblMsg->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    lblMsg->setPalette(palette);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(lblMsg);

    btnSim = new QPushButton(this);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnNao = new QPushButton(this);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    for (QPushButton* b : {btnSim, btnOk, btnNao})
        b->setMinimumSize(110, 36);
    connect(btnSim, &QPushButton::clicked, this, [this] { done(mrYes); });
    // mrOk is 1, the same value as QDialog::Accepted, so callers that test for Accepted also
    // recognise "Ok".
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnNao, &QPushButton::clicked, this, [this] { done(mrNo); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSim);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnNao);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);

    retranslateUi();
}

TF_MensagemPadrao::~TF_MensagemPadrao() = default;

void TF_MensagemPadrao::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    btnSim->setText(tr("&Sim"));
    btnOk->setText(tr("Ok"));
    btnNao->setText(tr("&Não"));
}

void TF_MensagemPadrao::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_MensagemPadrao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Placed after the base class has handled the event, using the size the box has at this
    // showing.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (DisparaSomErro) {
        playErrorSound();
        // Paint the box at once, not after the sound has been set going.
        QCoreApplication::processEvents();
    }
}

void TF_MensagemPadrao::playErrorSound() {
    const QString file = session::ModuleSettings::errorSoundFile();
    // Without the file the operator still hears something: the system beep. No player is created
    // then, so PlayerErro() stays null unless an earlier call made one.
    if (!QFileInfo::exists(file)) {
        QApplication::beep();
        m_beeped = true;
        return;
    }
    // Playing is best effort: a missing audio device or a broken file only
    // shows in the player's status, which nobody waits for. A sound effect
    // needs no media framework (WAV only), so a station without one still
    // plays it.
    if (!m_player)
        m_player = new QSoundEffect(this);
    // The player is a child of the box and is destroyed with it, so its life ends when the
    // operator closes the message.
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

void TF_MensagemPadrao::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape by calling reject(), which here closes the box with mrOk; the
    // key is swallowed before it gets there.
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // only "Ok" closes the box
        return;
    }
    QDialog::keyPressEvent(event);
}

// Still reached when the window system asks the box to close, since QDialog's close handling calls
// reject(). The result is then mrOk rather than 0, which is not a Result value.
void TF_MensagemPadrao::reject() {
    done(mrOk);
}

void TF_MensagemPadrao::showStandard(const QString& text, int fontSize, bool playSound) {
    auto box = std::make_unique<TF_MensagemPadrao>();
    QFont font = box->lblMsg->font();
    // A size of 0 or less is not valid for setPointSize, so the label's default size stays; 24
    // gives 24 points.
    if (fontSize > 0)
        font.setPointSize(fontSize);
    box->lblMsg->setFont(font);
    box->lblMsg->setText(withLineBreaks(text));
    box->DisparaSomErro = playSound;
    // Hidden explicitly before exec(), because showing a dialog also shows those children that
    // were not hidden.
    box->btnSim->hide();
    box->btnNao->hide();
    box->btnOk->show();
    box->exec();
}

} // namespace messages
