#include "framework/NumberCellEditor.h"

#include "data/NumericPicture.h"
#include "framework/GridColumn.h"
#include "session/LanguageDispatcher.h"

#include <QRegularExpressionValidator>

namespace framework {

namespace {

// Beyond 15 digits a double no longer holds every whole number exactly.
constexpr int kIntegerDigits = 15;

QString pattern(int decimals, bool negatives, QChar separador) {
    QString p =
        QStringLiteral("%1\\d{0,%2}").arg(negatives ? QStringLiteral("-?") : QString()).arg(kIntegerDigits);
    const QString virgula = QRegularExpression::escape(QString(separador));
    if (decimals < 0)
        p += QStringLiteral("(%1\\d*)?").arg(virgula);
    else if (decimals > 0)
        p += QStringLiteral("(%1\\d{0,%2})?").arg(virgula).arg(decimals);
    return p;
}

} // namespace

NumberCellEditor::NumberCellEditor(int decimals, bool negatives, QWidget* parent)
    : QLineEdit(parent), m_decimals(decimals), m_separador(session::numberSeparators().decimal) {
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(pattern(decimals, negatives, m_separador)), this));
}

bool NumberCellEditor::edits(const GridColumn& column, data::FieldKind kind) {
    return !column.checkBox && (kind == data::FieldKind::Integer || kind == data::FieldKind::Float);
}

int NumberCellEditor::decimals(const GridColumn& column, data::FieldKind kind) {
    if (!column.displayFormat.isEmpty())
        return data::pictureDecimals(column.displayFormat);
    return kind == data::FieldKind::Integer ? 0 : -1;
}

void NumberCellEditor::setValue(const QVariant& value) {
    if (value.isNull()) {
        m_shown.clear();
    } else if (m_decimals < 0) {
        m_shown = data::formatGeneral(value.toDouble(), m_separador);
    } else {
        const QString places =
            m_decimals > 0 ? QLatin1Char('.') + QString(m_decimals, QLatin1Char('0')) : QString();
        m_shown = data::formatPicture(value.toDouble(), QLatin1Char('0') + places, m_separador);
    }
    setText(m_shown);
}

QVariant NumberCellEditor::value() const {
    bool ok = false;
    const double number = QString(text()).replace(m_separador, QLatin1Char('.')).toDouble(&ok);
    return ok ? QVariant(number) : QVariant(QMetaType::fromType<double>());
}

bool NumberCellEditor::leavesCell(int key) const {
    if (hasSelectedText())
        return selectedText() == text();
    return key == Qt::Key_Left ? cursorPosition() == 0 : cursorPosition() == text().size();
}

} // namespace framework
