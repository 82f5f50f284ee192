// The search dialogs' conditions: any typed text, in any case mode and with
// any operator of the list, stays one literal; an operator outside the list
// is refused.

#include "FuzzInput.h"
#include "SqlShape.h"
#include "search/SearchStatement.h"

#include <array>
#include <stdexcept>

using namespace search;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzinput::Pieces in = fuzzinput::split(data, size, 3);
    static const std::array<QString, 9> ops{"Iniciado", "Finalizado", "Contendo", "=", "<",
                                            "<=",       ">",          ">=",       "<>"};
    static const std::array modes{CaseMode::Upper, CaseMode::Lower, CaseMode::Identical};
    const QString& op = ops[in.options % ops.size()];
    const CaseMode mode = modes[(in.options >> 4) % modes.size()];

    fuzzcheck::expectOneStatement(conditionLine(in.text(1), in.text(0), mode, op));
    try {
        fuzzcheck::expectOneStatement(Predicado(in.text(2), in.text(0)));
    } catch (const std::invalid_argument&) {
    }
    static const std::array matches{WordMatch::Contains, WordMatch::StartsWith, WordMatch::EndsWith};
    (void)wordSearchValue(in.text(0), matches[(in.options >> 6) % matches.size()]);
    fuzzcheck::expectOneStatement(sortClause(in.text(1)));
    // The oldest dialog's column sort rewrites whatever statement it is given;
    // it must not fail on any.
    (void)columnSortText(in.text(2), in.text(1));
    (void)inlineViewLayout(in.text(2), in.text(1));
    return 0;
}
