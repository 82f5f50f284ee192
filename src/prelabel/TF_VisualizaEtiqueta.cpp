#include "prelabel/TF_VisualizaEtiqueta.h"

#include "core/SilentAbort.h"
#include "framework/EventHandler.h"
#include "framework/FormSupport.h"
#include "framework/ModalRun.h"
#include "framework/TF_EntryGrid5.h"
#include "framework/WaitCursor.h"
#include "labels/LabelRendering.h"
#include "prelabel/PreLabelWindowTexts.h"
#include "preview/LabelPreview.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

namespace prelabel {

namespace {

// Around the label, so that its edge shows.
constexpr int kMargem = 16;
const QColor kFundo(160, 160, 160);

QImage emoldura(const QImage& etiqueta) {
    QImage imagem(etiqueta.size() + QSize(2 * kMargem, 2 * kMargem), QImage::Format_RGB32);
    imagem.fill(kFundo);
    QPainter p(&imagem);
    p.drawImage(kMargem, kMargem, etiqueta);
    return imagem;
}

} // namespace

TF_VisualizaEtiqueta::TF_VisualizaEtiqueta(const PreviaEtiqueta& previa, QWidget* parent)
    : QDialog(parent), m_previa(previa) {
    setObjectName(QStringLiteral("F_VisualizaEtiqueta"));
    setupUi(this);
    scrImagem->setBackgroundRole(QPalette::Dark);
    scrImagem->viewport()->installEventFilter(this);
    connect(btnAjustar, &QPushButton::clicked, this, framework::handler(this, [this] { ajusta(); }));
    connect(btnTamanhoReal, &QPushButton::clicked, this, framework::handler(this, [this] { tamanhoReal(); }));
    connect(btnAnterior, &QPushButton::clicked, this,
            framework::handler(this, [this] { mostraEtiqueta(m_atual - 1); }));
    connect(btnProxima, &QPushButton::clicked, this,
            framework::handler(this, [this] { mostraEtiqueta(m_atual + 1); }));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    m_documento.emplace(previa.etiqueta.bytes, previa.etiqueta.dpi);
    desenha();
    retranslate();
    resize(760, 620);
}

void TF_VisualizaEtiqueta::desenha() {
    m_avisos.clear();
    for (const preview::Warning& w : m_documento->warnings())
        m_avisos << w.text;
    m_imagem = QImage(); // the last picture goes before the next is drawn
    if (m_atual >= m_documento->size())
        return;
    const preview::LabelPicture etiqueta = m_documento->draw(m_atual);
    ++m_desenhos;
    for (const preview::Warning& w : etiqueta.warnings)
        m_avisos << w.text;
    m_imagem = emoldura(etiqueta.image);
}

void TF_VisualizaEtiqueta::mostraEtiqueta(qsizetype indice) {
    if (indice < 0 || indice >= m_documento->size() || indice == m_atual)
        return;
    m_atual = indice;
    desenha();
    mostraPagina();
}

void TF_VisualizaEtiqueta::retranslate() {
    retranslateUi(this);
    lblResumo->setText(tr("Etiqueta como a impressora de %1 dpi a imprimiria. Nada foi impresso nem gravado.")
                           .arg(m_previa.etiqueta.dpi));
    QStringList ficticios;
    for (const ValorFicticio& f : m_previa.ficticios)
        ficticios << (f.tipo == ValorFicticio::Tipo::NumeroPreEtiqueta
                          ? tr("Número da pré-etiqueta fictício (%1): o número real é gerado na impressão.")
                          : tr("Código alfanumérico fictício (%1): o código real é gerado na impressão."))
                         .arg(f.valor);
    lblFicticios->setText(ficticios.join(QLatin1Char('\n')));
    lblFicticios->setVisible(!ficticios.isEmpty());
    mostraPagina();
}

void TF_VisualizaEtiqueta::mostraPagina() {
    const qsizetype total = m_documento->size();
    pnlPaginas->setVisible(total > 1);
    lblPagina->setText(tr("Etiqueta %1 de %2").arg(m_atual + 1).arg(total));
    btnAnterior->setEnabled(m_atual > 0);
    btnProxima->setEnabled(m_atual + 1 < total);
    lstAvisos->clear();
    lstAvisos->addItems(m_avisos.isEmpty() ? QStringList{tr("Nenhum aviso.")} : m_avisos);
    mostraImagem();
}

QStringList TF_VisualizaEtiqueta::avisos() const {
    return m_avisos;
}

void TF_VisualizaEtiqueta::ajusta() {
    m_ajustar = true;
    mostraImagem();
}

void TF_VisualizaEtiqueta::tamanhoReal() {
    m_ajustar = false;
    mostraImagem();
}

void TF_VisualizaEtiqueta::mostraImagem() {
    if (m_imagem.isNull()) {
        lblImagem->setPixmap({});
        lblImagem->setText(tr("Nenhuma etiqueta para mostrar."));
        lblImagem->adjustSize();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(m_imagem);
    if (m_ajustar) {
        const QSize area = scrImagem->viewport()->size() - QSize(2, 2);
        if (area.isValid() && !area.isEmpty())
            pixmap = pixmap.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    lblImagem->setPixmap(pixmap);
    lblImagem->resize(pixmap.size());
}

bool TF_VisualizaEtiqueta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrImagem->viewport() && event->type() == QEvent::Resize && m_ajustar)
        mostraImagem();
    return QDialog::eventFilter(watched, event);
}

void TF_VisualizaEtiqueta::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The preview's warnings come in the language of their reading and drawing.
        m_documento.emplace(m_previa.etiqueta.bytes, m_previa.etiqueta.dpi);
        desenha();
        retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_VisualizaEtiqueta::executa(QWidget& janela, const QString& porta,
                                   const std::function<PreviaEtiqueta(const Renderizador&)>& visualiza) {
    TextosJanelas::verificaPorta(porta);
    PreviaEtiqueta previa;
    {
        framework::WaitCursor wait;
        previa = visualiza([](const labels::TEtiqueta& etiqueta) { return labels::renderLabel(etiqueta); });
    }
    if (previa.aviso) {
        TextosJanelas::avisa(*previa.aviso);
        throw framework::SilentAbort();
    }
    if (!preview::isSupportedDpi(previa.etiqueta.dpi)) {
        TextosJanelas::avisa(tr("A impressora desta estação tem o código de resolução \"%1\", para o qual o "
                                "layout não tem modelo.")
                                 .arg(previa.etiqueta.resolucao));
        throw framework::SilentAbort();
    }
    TF_VisualizaEtiqueta dialogo(previa, &janela);
    framework::showModal(dialogo);
}

void instalaVisualizar(framework::TF_EntryGrid5& janela, QAction* acao) {
    acao->setIcon(janela.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    janela.ToolBar1->insertAction(janela.B_Print, acao);
    const QList<QAction*> itens = janela.PopupMenu1->actions();
    janela.PopupMenu1->insertAction(itens.value(itens.indexOf(janela.Imprime1) + 1), acao);
}

void mostraAtalhosImpressao(framework::TF_EntryGrid5& janela, QAction& visualizar) {
    framework::toolTipWithShortcut(*janela.B_Print, janela.Imprime1->shortcut());
    framework::toolTipWithShortcut(visualizar, visualizar.shortcut(), visualizar.toolTip());
}

} // namespace prelabel
