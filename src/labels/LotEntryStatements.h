#pragma once

#include <QStringList>

// The SQL of lot entry recording: the lot entry and what hangs on it
// (reprocessed predecessor, internal labels, automatic production,
// slaughter-lot links, shelf slot) and its cancellation. Fixed texts; every
// value is a bound parameter.
namespace labels::lotsql {

// --- recording
QStringList insereLoteEntrada();
// The predecessor of a reprocessed box, with the store its stock sits in.
QStringList loteReprocessado();
QStringList marcaReprocessado();
QStringList incluiContaCorrente();
QStringList vinculaEtiquetaInterna();
QStringList proximaProducaoAutomatica();
QStringList insereProducaoAutomatica();

// --- slaughter-lot links
QStringList somaLoteAbate();
QStringList insereLoteAbate();

// --- shelf slots: product shelves (:sequencial_produto) or loose shelves
enum class Prateleira { Produto, Avulsa };
// Locks the shelves of the kind, so that assignments to them run one after
// another.
QStringList travaPrateleiras(Prateleira tipo);
// Rows when some shelf of the kind has its last slot filled.
QStringList prateleiraCheia(Prateleira tipo);
// The first empty slot at each shelf's lowest empty position.
QStringList menorOrdemVazia(Prateleira tipo);
// The first empty slot one position past the highest filled one.
QStringList proximaOrdem(Prateleira tipo);
QStringList ocupaItemPrateleira();

// --- cancellation
QStringList liberaItemPrateleira();
QStringList marcaCancelamento();
QStringList excluiLoteEntrada();
QStringList encerraCancelamento();
QStringList desmarcaReprocessado();
QStringList excluiUltimoMovimentoDoDia();

} // namespace labels::lotsql
