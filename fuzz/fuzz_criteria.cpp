// Criterion literals and lines of the criteria filter: whatever the operator
// types as values, operator or connector, the line is refused or keeps the
// value inside literals.

#include "FuzzInput.h"
#include "SqlShape.h"
#include "framework/CriterionLines.h"
#include "framework/CriterionLiterals.h"

#include <array>

using namespace framework::criteria;

namespace {

const std::vector<data::FieldInfo>& fields() {
    static const std::vector<data::FieldInfo> f{
        {QStringLiteral("DESCRICAO"), QStringLiteral("descricao"), data::FieldKind::Text, 25},
        {QStringLiteral("ID_PRODUTO"), QStringLiteral("id_produto"), data::FieldKind::Integer, 23},
        {QStringLiteral("PESO"), QStringLiteral("peso"), data::FieldKind::Float, 1700},
        {QStringLiteral("DATA"), QStringLiteral("data"), data::FieldKind::DateTime, 1114},
        {QStringLiteral("Nome \"Odd\""), QStringLiteral("Nome \"Odd\""), data::FieldKind::Text, 25},
    };
    return f;
}

template <typename F> void refusedOrOneStatement(F build) {
    try {
        fuzzcheck::expectOneStatement(build());
    } catch (const InvalidCriterion&) {
    } catch (const InvalidDate&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzinput::Pieces in = fuzzinput::split(data, size, 5);
    static const std::array kinds{data::FieldKind::Integer, data::FieldKind::Float, data::FieldKind::DateTime,
                                  data::FieldKind::Text, data::FieldKind::Other};
    const data::FieldKind kind = kinds[in.options % kinds.size()];
    refusedOrOneStatement([&] { return renderLiteral(in.text(0), kind); });
    refusedOrOneStatement([&] { return renderList(in.text(0), kind); });

    // A row of known operator and field, with typed values; then one whose
    // every column is typed.
    const QStringList& ops = operatorNames();
    Criterion row;
    row.conector = (in.options & 0x10) ? kOr : kAnd;
    row.campo = fields()[(in.options >> 5) % fields().size()].name;
    row.operador = ops.at((in.options >> 3) % ops.size());
    row.valor1 = in.text(0);
    row.valor2 = in.text(1);
    refusedOrOneStatement([&] { return criterionLine(row, in.options & 0x80, fields()); });
    const Criterion typed{in.text(2), in.text(3), in.text(4), in.text(0), in.text(1)};
    refusedOrOneStatement([&] { return criterionLines({row, typed}, fields()).join(QLatin1Char('\n')); });
    return 0;
}
