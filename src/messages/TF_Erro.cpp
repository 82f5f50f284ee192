/*
 * Turns a raw error text into a readable message and shows it in a modal, frameless window.
 * Translate either hands the text to the accounting handler or keeps it in sMensagemTecnica, puts
 * what mensagem returns into Memo1 and opens the window. The copy action joins these two texts for
 * the clipboard, so both must stay in step. The window is reused: its contents last until the next
 * error replaces them, while its captions follow the language through retranslateUi.
 */
#include "messages/TF_Erro.h"

#include "data/DbError.h"
#include "data/Query.h"
#include "messages/LineBreaks.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace messages {

// Null until start-up has built the window and again once LibExit has cleared it; code that may
// run outside that span tests it first.
TF_Erro* F_Erro = nullptr;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    resize(460, 260);
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, Qt::white);
    setPalette(windowPalette);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // With this policy Memo1 emits customContextMenuRequested instead of opening the editor's
    // built-in menu, which would leave PopupMenu1 unreachable.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Text, QColor(0, 0, 128));
    // A transparent base, together with a viewport that does not fill itself, lets the band drawn
    // by paintEvent show behind the text.
    memoPalette.setColor(QPalette::Base, Qt::transparent);
    Memo1->setPalette(memoPalette);
    Memo1->viewport()->setAutoFillBackground(false);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Return is the main key and Enter the one on the keypad; Qt treats them as two keys, so both
    // are listed.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    addAction(Fechar1); // the shortcut works without the menu open
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    connect(Fechar1, &QAction::triggered, SpeedButton1, &QPushButton::click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(pos)); });

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 10);
    layout->addWidget(Image2);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttonRow);

    // Comes last because it uses the button and both actions, which have no text until then.
    retranslateUi();
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// The background picture: white with a soft band at the top and a border,
// since the window has no frame of its own.
void TF_Erro::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    QLinearGradient band(0, 0, 0, 90);
    band.setColorAt(0, QColor(0xdc, 0xe6, 0xf5));
    band.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, 0, width(), 90), band);
    p.setPen(QColor(0, 0, 128));
    // With a one-pixel pen drawRect reaches one pixel beyond the given width and height. At 460 x
    // 260 the reduced rectangle puts the right line at x = 459 and the bottom line at y = 259, the
    // last visible pixels.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TF_Erro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred again at each showing. On an available area of 1920 x 1080 at the origin, a 460 x
    // 260 window goes to (959, 539) - (229, 129) = (730, 410).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TF_Erro::Translate(QObject* Sender, const QString& E) {
    Q_UNUSED(Sender);
    // The marker is matched case-sensitively and anywhere in the text. On this path Memo1 and
    // sMensagemTecnica keep the previous error's texts, and no window opens.
    if (m_accountingErrors && E.contains(QLatin1String("CTB_ONLINE"))) {
        m_accountingErrors(E);
        return;
    }
    sMensagemTecnica = E;
    // mensagem may throw when its query fails; Memo1 then keeps its old text and the window stays
    // closed.
    Memo1->setPlainText(mensagem(E));
    ShowErrorWindow();
}

QString TF_Erro::mensagem(const QString& E) const {
    // The catalogue speaks Portuguese only and lies behind the very
    // connection that was lost: the operator learns of it in the session's
    // language, with the server's words below.
    if (data::DbError::tellsConnectionLost(E))
        return tr("A conexão com o banco de dados foi perdida.") + QStringLiteral("\n\n") +
               data::DbError::serverText(E);
    data::Query q(QStringLiteral("data_base"));
    q.setSql(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // The error text travels as a bound value, so quotes inside it cannot break the statement.
    q.setParam(QStringLiteral("1"), E, data::ParamType::String);
    q.open();
    return withLineBreaks(q.text(QStringLiteral("mensagem")));
}

void TF_Erro::ShowErrorWindow() {
    exec();
}

QString TF_Erro::technicalInformation() const {
    QString shown = Memo1->toPlainText();
    // The editor returns its lines separated by line feeds, so "A\nB" becomes "A\r\nB" to match
    // the separators added below. The raw error text is appended unchanged.
    shown.replace(QLatin1Char('\n'), kCrLf);
    return QStringLiteral("****** Mensagem Exibida ******") + kCrLf + shown + kCrLf + kCrLf +
           QStringLiteral("****** Mensagem Técnica ******") + kCrLf + sMensagemTecnica + kCrLf;
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(technicalInformation());
}

} // namespace messages
