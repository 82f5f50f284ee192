#pragma once

#include <QStringList>

// The SQL of the production checks. Fixed texts; every value is a bound
// parameter.
namespace labels::checksql {

// Pieces of the plan item still allowed by the raw material that entered
// production (:CODIGO_PRODUTO, :ID_ITEM_TABELA_PCP): QUANTIDADE_PC_RESTANTE.
QStringList rastreabilidade();
// State of the plan item (:id_item_tabela_pcp, :codigo_produto).
QStringList itemDaOrdem();
// What the plan item has produced and may produce (:id_tabela_pcp,
// :codigo_produto, :id_item_tabela_pcp); no row before its first box.
QStringList quantidadePlanejada();
// Concludes the plan item (:id_item_tabela_pcp, :sequencial_produto).
QStringList concluiItem();
// How many days ahead of today production may be dated (:codigo_produto).
QStringList diasEstoqueFuturo();
// The plan's situation as the production control sees it (:id_tabela_pcp).
QStringList situacaoDoPlano();
// A row when the product's family has a raw material (:sequencial_produto).
QStringList parametroRendimento();
// Per production order of the plan, the weight a raw material can still
// return to stock (:ID_TABELA_PCP, :SEQUENCIAL_PRODUTO), largest first.
QStringList saldoRetorno();
// Received and produced weight of a traced reception item
// (:id_recepcao_item_rastreado).
QStringList recepcaoRastreada();

} // namespace labels::checksql
