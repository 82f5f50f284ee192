/*
 * Turns criterion rows into WHERE lines and builds the statement that tests a filtered query. Rows
 * come out of the criteria table through readCriteria; criterionLines passes each one to
 * criterionLine, which resolves operator and field first and then joins connector, quoted server
 * name, SQL operator and value. One static table describes the operators and serves both the
 * lookup by name and the list of names. An operator, field or connector that cannot be resolved
 * throws, so one bad row means no lines at all.
 */
#include "framework/CriterionLines.h"

#include "data/Query.h"
#include "framework/ClauseMarkers.h"
#include "framework/CriterionLiterals.h"

#include <array>

namespace framework::criteria {

namespace {

// The shape of what follows the SQL operator. It is kept apart from the SQL word because three
// operators share LIKE and differ only in where the percent signs go.
enum class ValuePart { One, Containing, StartingWith, EndingWith, Range, List, None };

struct OperatorInfo {
    QString name;
    QString sql;
    ValuePart value;
};

// Built on the first call. The order of the entries is also the order operatorNames() returns, so
// moving one changes the list shown to the operator.
const std::array<OperatorInfo, 12>& operatorTable() {
    static const std::array<OperatorInfo, 12> table{{
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE"), ValuePart::Containing},
        {QStringLiteral("DENTRO"), QStringLiteral("IN"), ValuePart::List},
        {QStringLiteral("DIFERENTE"), QStringLiteral("<>"), ValuePart::One},
        {kBetween, QStringLiteral("BETWEEN"), ValuePart::Range},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE"), ValuePart::EndingWith},
        {kEqual, QStringLiteral("="), ValuePart::One},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE"), ValuePart::StartingWith},
        {QStringLiteral("MAIOR"), QStringLiteral(">"), ValuePart::One},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">="), ValuePart::One},
        {QStringLiteral("MENOR"), QStringLiteral("<"), ValuePart::One},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<="), ValuePart::One},
        {kIsNull, QStringLiteral("IS NULL"), ValuePart::None},
    }};
    return table;
}

const OperatorInfo& operatorNamed(const QString& name) {
    for (const OperatorInfo& op : operatorTable())
        if (op.name == name)
            return op;
    throw InvalidCriterion(QStringLiteral("unknown operator: ") + name);
}

// The first pass covers all fields by name before server names are tried, so a name wins wherever
// it stands. With fields A (server name B) and B (server name C), "B" finds the second one. The
// reference points into the caller's vector and lives only as long as that does.
const data::FieldInfo& fieldNamed(const QString& name, const std::vector<data::FieldInfo>& fields) {
    if (!name.isEmpty()) {
        for (const data::FieldInfo& f : fields)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        for (const data::FieldInfo& f : fields)
            if (f.serverName.compare(name, Qt::CaseInsensitive) == 0)
                return f;
    }
    throw InvalidCriterion(QStringLiteral("not a field of the query: ") + name);
}

QString connectorPart(const QString& conector, bool first) {
    if (first)
        return {};
    if (conector == kAnd)
        return QStringLiteral("AND");
    if (conector == kOr)
        return QStringLiteral("OR");
    throw InvalidCriterion(QStringLiteral("unknown connector: ") + conector);
}

// The percent signs are already in the text here, so only a text field gets through: "%12%" is
// neither a number nor a date, and renderLiteral throws for the other kinds.
QString pattern(const QString& text, data::FieldKind kind) {
    return clauses::likePattern(renderLiteral(text, kind));
}

QString valuePart(const OperatorInfo& op, const Criterion& row, data::FieldKind kind) {
    const QString v1 = row.valor1.trimmed();
    const QString percent = QStringLiteral("%");
    switch (op.value) {
    case ValuePart::One:
        return renderLiteral(v1, kind);
    case ValuePart::Containing:
        return pattern(percent + v1 + percent, kind);
    case ValuePart::StartingWith:
        return pattern(v1 + percent, kind);
    case ValuePart::EndingWith:
        return pattern(percent + v1, kind);
    case ValuePart::Range:
        // The second value needs no trimming first, because renderLiteral trims what it is given.
        // The values 1 and 9 on an integer field give "1 AND 9".
        return renderLiteral(v1, kind) + QStringLiteral(" AND ") + renderLiteral(row.valor2, kind);
    case ValuePart::List:
        return QLatin1Char('(') + renderList(v1, kind) + QLatin1Char(')');
    case ValuePart::None:
        break;
    }
    return {};
}

} // namespace

const QStringList& operatorNames() {
    static const QStringList names = [] {
        QStringList out;
        for (const OperatorInfo& op : operatorTable())
            out << op.name;
        return out;
    }();
    return names;
}

QString criterionLine(const Criterion& row, bool first, const std::vector<data::FieldInfo>& fields) {
    const OperatorInfo& op = operatorNamed(row.operador.trimmed());
    const data::FieldInfo& field = fieldNamed(row.campo.trimmed(), fields);
    // On the first row the connector is empty but the two blanks stay. MAIOR with 10 on an integer
    // field whose server name is QTD gives two blanks, then "QTD" > 10, with the name in double
    // quotes.
    return connectorPart(row.conector.trimmed(), first) + QStringLiteral("  ") +
           clauses::quotedIdentifier(field.serverName) + QLatin1Char(' ') + op.sql + QLatin1Char(' ') +
           valuePart(op, row, field.kind);
}

QStringList criterionLines(const std::vector<Criterion>& rows, const std::vector<data::FieldInfo>& fields) {
    QStringList lines;
    // Each row adds exactly one line, so an empty list means this is the first row.
    for (const Criterion& row : rows)
        lines << criterionLine(row, lines.isEmpty(), fields);
    return lines;
}

std::vector<Criterion> readCriteria(data::Query& table) {
    std::vector<Criterion> rows;
    // The trimming lets the texts match the constants and operator names, which are compared
    // exactly.
    auto text = [&](const char* column) { return table.text(QLatin1String(column)).trimmed(); };
    // This moves the table's own cursor and leaves it at the end; a caller that needs its position
    // must restore it. The braces fill Criterion in the order its members are declared.
    for (table.first(); !table.eof(); table.next())
        rows.push_back({text("CONECTOR"), text("CAMPO"), text("OPERADOR"), text("VALOR1"), text("VALOR2")});
    return rows;
}

QStringList probeStatement(const QStringList& lines, const QStringList& criterionLines) {
    // Without criteria there is no condition to extend, so the false one is opened with WHERE
    // instead of AND.
    if (criterionLines.isEmpty())
        return clauses::applyFilter(lines, {}).head << QStringLiteral("WHERE 1 = 0");
    // AND binds tighter than OR: without the parentheses, A OR B AND 1 = 0 would still return the
    // rows where A holds.
    const QStringList grouped =
        QStringList{QStringLiteral("(")} + criterionLines + QStringList{QStringLiteral(")")};
    return clauses::applyFilter(lines, grouped).head << QStringLiteral("AND 1 = 0");
}

} // namespace framework::criteria
