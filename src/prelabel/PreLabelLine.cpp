#include "prelabel/PreLabelLine.h"

#include "data/Query.h"
#include "prelabel/PreLabelStatements.h"

namespace prelabel {

LinhaPreEtiqueta LinhaPreEtiqueta::daLista(const data::Query& qEmpresa) {
    LinhaPreEtiqueta linha;
    if (!qEmpresa.isOpen() || qEmpresa.isEmpty())
        return linha;
    linha.idLinhaProducao = qEmpresa.value(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
    linha.usaPreEtqQuantidade = qEmpresa.value(QStringLiteral("UTILIZA_PRE_ETQ_QUANTIDADE")).toInt() == 1;
    linha.modoPecas = qEmpresa.value(QStringLiteral("PRE_ETIQUETA_QTD_PRODUTOS")).toInt() == 1;
    linha.idAlfanumerico = qEmpresa.value(QStringLiteral("PRE_ETIQUETA_IDALFANUMERICO")).toInt() == 1;
    linha.idLayoutProduto = qEmpresa.value(QStringLiteral("ID_LAYOUT_PRE_ETQ_PRODUTO"));
    linha.idLayoutQuantidade = qEmpresa.value(QStringLiteral("ID_LAYOUT_PRE_ETQ_QUANTIDADE"));
    return linha;
}

bool portaSelecionada(const QString& textoPorta) {
    return !textoPorta.trimmed().isEmpty();
}

void localizaResumo(data::Query& mainTable, double idLinhaProducao) {
    mainTable.close();
    if (mainTable.sql().isEmpty())
        mainTable.setSql(sql::resumo());
    mainTable.setParam(QStringLiteral("id_linha_producao"), idLinhaProducao, data::ParamType::Float);
    mainTable.open();
}

} // namespace prelabel
