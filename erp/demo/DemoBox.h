#pragma once

#include "labels/TEtiqueta.h"

#include <QString>

namespace erpdemo {

// Where a box is weighed: a deboning line, a plan and item of it, and the
// product. The default is the checks' demo (line F, plan 11, item 21,
// product 1001); a test with plans of its own gives its own.
struct LugarCaixa {
    double linha = 6;
    double plano = 11;
    double item = 21;
    double produto = 1;
    QString codigo = QStringLiteral("1001");
};

// The box of a weighing that passes every check of the plan's item: 12
// pieces, 10 kg, produced on `hoje`, expiring 90 days later, printed and
// recorded with its lot entry. The caller adds the station, the layout, the
// port and whatever more its label does (numbering, shelves).
labels::TEtiqueta caixaAprovada(const LugarCaixa& lugar, double hoje);

} // namespace erpdemo
