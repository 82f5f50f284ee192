/*
 * Asks for the reason of a reprint in a modal dialog and gives back its id. The list is filled in
 * the order of m_motivos, so a row number is also the index of its reason, and sorting the list
 * would break that link. The choice is read only after the dialog was accepted.
 */
#include "prelabel/TF_MotivoSegundaVia.h"

#include "framework/ModalRun.h"

#include <QPushButton>

#include <utility>

namespace prelabel {

TF_MotivoSegundaVia::TF_MotivoSegundaVia(std::vector<MotivoSegundaVia> motivos, QWidget* parent)
    : QDialog(parent), m_motivos(std::move(motivos)) {
    setObjectName(QStringLiteral("F_MotivoSegundaVia"));
    setupUi(this);
    for (const MotivoSegundaVia& m : m_motivos)
        lstMotivos->addItem(m.descricao);
    QPushButton* ok = botoes->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(lstMotivos, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row >= 0); });
    // Activating a reason, such as by a double click, accepts it without OK.
    connect(lstMotivos, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<double> TF_MotivoSegundaVia::escolhido() const {
    const int row = lstMotivos->currentRow();
    // With nothing selected the row is -1, which gives no reason.
    if (row < 0 || row >= static_cast<int>(m_motivos.size()))
        return std::nullopt;
    return m_motivos[static_cast<size_t>(row)].id;
}

std::optional<double> TF_MotivoSegundaVia::escolhe(QWidget& janela) {
    TF_MotivoSegundaVia dialogo(motivosSegundaVia(), &janela);
    framework::showModal(dialogo);
    if (dialogo.result() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.escolhido();
}

void TF_MotivoSegundaVia::changeEvent(QEvent* event) {
    // Renews the form's own texts; m_motivos is not read again.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}

} // namespace prelabel
