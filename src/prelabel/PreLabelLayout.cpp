#include "prelabel/PreLabelLayout.h"

#include "labels/LabelLog.h"
#include "prelabel/PreLabelStatements.h"
#include "prelabel/PreLabelTexts.h"

namespace prelabel {

LayoutPreEtiqueta::LayoutPreEtiqueta() : Q_Layout(QStringLiteral("Data_Base")) {
    Q_Layout.setSql(sql::layout());
}

std::optional<QString> LayoutPreEtiqueta::abre(const data::Variant& idLayout) {
    Q_Layout.close();
    Q_Layout.setParam(QStringLiteral("id_layout_exp"), idLayout, data::ParamType::Float);
    Q_Layout.open();
    if (Q_Layout.isEmpty())
        // No row to read the id from: the one the line names tells the
        // operator which layout to look at.
        return Textos::layoutInativo(idLayout.toString());
    if (Q_Layout.value(QStringLiteral("ATIVO")).toInt() == 0)
        return Textos::layoutInativo(Q_Layout.text(QStringLiteral("ID_LAYOUT_EXP")));
    return std::nullopt;
}

bool LayoutPreEtiqueta::modelo(const data::Variant& idLayout) {
    return !abre(idLayout) && Q_Layout.value(QStringLiteral("NOVO_LAYOUT")).toInt() == 1;
}

labels::TEtiqueta LayoutPreEtiqueta::registro(const QString& porta,
                                              const data::Variant& codigoEmpresa) const {
    labels::TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.portaImpressora = porta.trimmed();
    etq.idLayoutImpressao = Q_Layout.value(QStringLiteral("ID_LAYOUT_EXP")).toDouble();
    etq.idIdioma = data::Variant(Q_Layout.value(QStringLiteral("ID_IDIOMA")).toDouble());
    etq.codigoEmpresa = codigoEmpresa;
    etq.qtdEtiquetas = 1;
    return etq;
}

void preparaLog(labels::TEtiqueta& etq, double idLinhaProducao, const data::Variant& sequencialProduto,
                const data::Variant& idPreEtiqueta) {
    labels::EntradaLog entrada = labels::entradaDoRegistro(etq);
    entrada.idLinhaProducao = idLinhaProducao > 0 ? data::Variant(idLinhaProducao) : data::Variant();
    entrada.sequencialProduto = sequencialProduto;
    entrada.idPreEtiqueta = idPreEtiqueta;
    etq.idLogEtiqueta = labels::insereEntradaLog(QStringLiteral("Data_Base"), entrada);
}

QString numeroCaixa(double idPreEtiqueta) {
    return QString::number(static_cast<qint64>(idPreEtiqueta));
}

} // namespace prelabel
