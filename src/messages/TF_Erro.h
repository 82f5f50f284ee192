#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace messages {

// The module's error window. Translate is the handler of every exception that
// escapes an event handler of the module's windows: it shows the message the
// server's error catalogue gives for the raw error text, and keeps the raw
// text for "Copiar informações técnicas". One instance lives from start-up to
// LibExit and is reused for every error.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    QLabel* Image2;
    QString sMensagemTecnica;

    // Shows the catalogue's message for the error text E modally (for a lost
    // connection, a sentence of the module's own in the session's language
    // with the server's words below it); returns when the operator has closed
    // the window. A failure of the catalogue query is raised to the caller.
    void Translate(QObject* Sender, const QString& E);

    // Errors of the on-line accounting integration carry the marker
    // "CTB_ONLINE" and are answered with the list of accounting
    // inconsistencies instead of a message. That list is installed here; while
    // none is, such errors are translated like any other.
    using AccountingErrorHandler = std::function<void(const QString& errorText)>;
    void setAccountingErrorHandler(AccountingErrorHandler handler) {
        m_accountingErrors = std::move(handler);
    }

    // The clipboard text of "Copiar informações técnicas".
    QString technicalInformation() const;

protected:
    // Shows the window modally; tests replace it to inspect the window without
    // a modal loop.
    virtual void ShowErrorWindow();

    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();
    // What Memo1 shows for the error text E.
    QString mensagem(const QString& E) const;
    void Copiarinformaestcnicas1Click();

    AccountingErrorHandler m_accountingErrors;
};

// The module-wide reference; set by start-up, cleared by LibExit.
extern TF_Erro* F_Erro;

} // namespace messages
