#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace prelabel {

// What a print run is about to print, for the operator to confirm before
// anything is written.
struct ItemPlano {
    QString descricao; // the product as code and description, or the row
    int etiquetas = 0;
    std::optional<int> sugerido; // the product's "Sugerido", when it has one
};

struct PlanoImpressao {
    // A count above "Sugerido", or above this where there is none, is asked
    // about on its own: a typo such as 100000 for 10 would hold the printer
    // for a day.
    static constexpr int kLimiteSemSugerido = 500;

    std::vector<ItemPlano> itens; // only those with labels to print

    int total() const;
    bool acimaDoEsperado(const ItemPlano& item) const;
    bool algumAcimaDoEsperado() const;
};

} // namespace prelabel
