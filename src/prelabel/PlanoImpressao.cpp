/*
 * Adds up the labels of a print plan and flags items above their own suggestion, or above 500
 * without one; a count equal to the limit passes.
 */
#include "prelabel/PlanoImpressao.h"

#include <algorithm>

namespace prelabel {

int PlanoImpressao::total() const {
    int total = 0;
    for (const ItemPlano& item : itens)
        total += item.etiquetas;
    return total;
}

bool PlanoImpressao::acimaDoEsperado(const ItemPlano& item) const {
    return item.etiquetas > (item.sugerido ? *item.sugerido : kLimiteSemSugerido);
}

bool PlanoImpressao::algumAcimaDoEsperado() const {
    return std::any_of(itens.begin(), itens.end(), [this](const ItemPlano& i) { return acimaDoEsperado(i); });
}

} // namespace prelabel
