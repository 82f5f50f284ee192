#include "labels/TracedReceptionBalance.h"

#include "data/Query.h"
#include "labels/ProductionCheckStatements.h"

namespace labels {

TRastreioOrigem TracedReceptionBalance(double idRecepcaoItemRastreado) {
    data::Query q(QStringLiteral("data_base"));
    q.setSql(checksql::recepcaoRastreada());
    q.setParam(QStringLiteral("id_recepcao_item_rastreado"), idRecepcaoItemRastreado, data::ParamType::Float);
    q.open();
    TRastreioOrigem r;
    if (q.isEmpty())
        return r;
    r.idOrdemRecebimento = q.value(QStringLiteral("id_ordemRecebimento")).toDouble();
    r.dataRecebimento = q.value(QStringLiteral("data_recepcao")).toDateTime();
    r.idRastreioOrigem = q.value(QStringLiteral("id_recepcao_item_rastreado")).toDouble();
    r.pesoRecepcionado = q.value(QStringLiteral("Recepcionado")).toDouble();
    r.pesoProduzido = q.value(QStringLiteral("Produzido")).toDouble();
    r.saldoProduzir = q.value(QStringLiteral("Saldo")).toDouble();
    r.unidadeMedida = q.text(QStringLiteral("codigo_unidade_medida"));
    return r;
}

} // namespace labels
