#include "prelabel/TF_ProgressoImpressao.h"

#include "framework/EventHandler.h"
#include "prelabel/AcompanhamentoImpressao.h"
#include "prelabel/PreLabelTexts.h"

#include <QEvent>

#include <algorithm>

namespace prelabel {

TF_ProgressoImpressao::TF_ProgressoImpressao(std::function<void()> parar, QWidget* parent)
    : QDialog(parent), m_parar(std::move(parar)) {
    setupUi(this);
    setObjectName(QStringLiteral("F_ProgressoImpressao"));
    setWindowModality(Qt::ApplicationModal);
    lblParando->hide();
    connect(btnParar, &QPushButton::clicked, this, &TF_ProgressoImpressao::pedeParada);
    retranslate();
}

void TF_ProgressoImpressao::mostra(const AcompanhamentoImpressao& a) {
    lblProgresso->setText(Textos::progresso(a.impressas(), a.falhas(), a.restantes()));
    const int total = a.impressas() + a.falhas() + a.restantes();
    pbProgresso->setRange(0, std::max(1, total));
    pbProgresso->setValue(a.impressas() + a.falhas());
}

void TF_ProgressoImpressao::reject() {
    pedeParada();
}

void TF_ProgressoImpressao::pedeParada() {
    if (m_parando)
        return;
    m_parando = true;
    btnParar->setEnabled(false);
    lblParando->show();
    framework::runHandler(this, m_parar);
}

void TF_ProgressoImpressao::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_ProgressoImpressao::retranslate() {
    lblParando->setText(Textos::parando());
}

} // namespace prelabel
