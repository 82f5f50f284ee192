/*
 * Binds five controls to one record of the criteria table, in both directions. load() moves the
 * table to the record and fills the controls with their signals blocked; afterwards each change
 * signal goes through store(), which writes a single column and posts it. The chosen operator
 * decides which value edits accept typing, and that is worked out again on loading, on a change of
 * operator and when an edit is entered. The event filter on the controls also announces that the
 * row was entered.
 */
#include "framework/CriterionRow.h"

#include "ui_CriterionRow.h"

#include "data/Query.h"
#include "framework/CriterionLines.h"
#include "framework/EventHandler.h"

#include <QEvent>
#include <QSignalBlocker>

#include <initializer_list>

namespace framework {

namespace {

// A value edit the operator may not type into shows the "not allowed" cursor.
void setOpen(QLineEdit* edit, bool open) {
    // Read-only rather than disabled: the edit still receives focus and clicks, which the row's
    // event filter depends on.
    edit->setReadOnly(!open);
    edit->setCursor(open ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void showValue(QComboBox* box, const QString& value) {
    // A text that is not in the list gives index -1 and leaves the box without a selection.
    box->setCurrentIndex(box->findText(value, Qt::MatchExactly));
}

} // namespace

CriterionRow::CriterionRow(data::Query& criteria, int record, const QStringList& fieldNames, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CriterionRow>()), m_criteria(criteria), m_record(record) {
    m_ui->setupUi(this);
    DBComboBox3 = m_ui->DBComboBox3;
    DBComboBox1 = m_ui->DBComboBox1;
    DBComboBox2 = m_ui->DBComboBox2;
    DBEdit1 = m_ui->DBEdit1;
    DBEdit2 = m_ui->DBEdit2;
    // The lists are filled and the record loaded before the signals are connected. Adding items to
    // an empty box selects the first one, and with the connections in place that would be written
    // over the stored field and operator.
    DBComboBox1->addItems(fieldNames);
    DBComboBox2->addItems(criteria::operatorNames());
    load();

    connect(DBComboBox3, &QComboBox::currentTextChanged, this,
            handler(this, [this](const QString& text) { store(QStringLiteral("CONECTOR"), text); }));
    connect(DBComboBox1, &QComboBox::currentTextChanged, this,
            handler(this, [this](const QString& text) { store(QStringLiteral("CAMPO"), text); }));
    connect(DBComboBox2, &QComboBox::currentTextChanged, this,
            handler(this, [this] { DBComboBox2Change(); }));
    connect(DBEdit1, &QLineEdit::textChanged, this,
            handler(this, [this](const QString& text) { store(QStringLiteral("VALOR1"), text); }));
    connect(DBEdit2, &QLineEdit::textChanged, this,
            handler(this, [this](const QString& text) { store(QStringLiteral("VALOR2"), text); }));
    for (QWidget* control :
         std::initializer_list<QWidget*>{DBComboBox3, DBComboBox1, DBComboBox2, DBEdit1, DBEdit2})
        control->installEventFilter(this);
}

// Defined here because unique_ptr needs the complete Ui::CriterionRow to delete it, and the header
// only declares that type.
CriterionRow::~CriterionRow() = default;

void CriterionRow::load() {
    // Without the blockers, filling a control on a later load() would run store() and post to the
    // table in the middle of the loading.
    const QSignalBlocker b3(DBComboBox3), b1(DBComboBox1), b2(DBComboBox2), e1(DBEdit1), e2(DBEdit2);
    m_criteria.moveTo(m_record);
    showValue(DBComboBox3, m_criteria.text(QStringLiteral("CONECTOR")).trimmed());
    showValue(DBComboBox1, m_criteria.text(QStringLiteral("CAMPO")).trimmed());
    showValue(DBComboBox2, m_criteria.text(QStringLiteral("OPERADOR")).trimmed());
    DBEdit1->setText(m_criteria.text(QStringLiteral("VALOR1")));
    DBEdit2->setText(m_criteria.text(QStringLiteral("VALOR2")));
    // Must come after the operator box is set, since both calls read the operator from it. During
    // construction they run this class's versions, not those of a derived class.
    DBEdit1Click();
    DBEdit2Click();
}

void CriterionRow::setCurrent(bool current) {
    // Starts from the parent's colours and not from the row's own, so repeated calls do not
    // lighten the tint further and passing false removes it.
    QPalette colours = parentWidget() ? parentWidget()->palette() : QPalette();
    if (current)
        colours.setColor(QPalette::Window, colours.color(QPalette::Highlight).lighter(180));
    setPalette(colours);
}

QString CriterionRow::operador() const {
    return DBComboBox2->currentText();
}

void CriterionRow::store(const QString& column, const QString& value) {
    // The table has one cursor, and it may stand on another record by the time this row is edited.
    if (m_criteria.recNo() != m_record)
        m_criteria.moveTo(m_record);
    // An empty edit is an empty column, as a new row's columns are.
    m_criteria.setValue(column, value.isEmpty() ? data::Variant() : data::Variant(value));
    m_criteria.post();
}

void CriterionRow::DBComboBox2Change() {
    store(QStringLiteral("OPERADOR"), operador());
    if (operador() == criteria::kIsNull) {
        // Clearing an edit that held text emits textChanged, and that stores the empty column
        // through store(). Going from ENTRE with 1 and 9 to MAIOR keeps 1 and empties VALOR2.
        DBEdit1->clear();
        DBEdit2->clear();
    } else if (operador() != criteria::kBetween) {
        DBEdit2->clear();
    }
    // The edits follow the operator at once, not only on the next click.
    DBEdit1Click();
    DBEdit2Click();
}

void CriterionRow::DBEdit1Click() {
    setOpen(DBEdit1, operador() != criteria::kIsNull);
}

void CriterionRow::DBEdit2Click() {
    setOpen(DBEdit2, operador() == criteria::kBetween);
}

bool CriterionRow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool entered = type == QEvent::FocusIn || type == QEvent::MouseButtonPress;
    // A click on a control without focus brings both a focus event and a press, so the signal can
    // come twice for one click.
    if (entered)
        emit activated(m_record);
    if (watched == DBEdit1 && entered)
        runHandler(this, [this] { DBEdit1Click(); });
    if (watched == DBEdit2 && (entered || type == QEvent::MouseButtonDblClick))
        runHandler(this, [this] { DBEdit2Click(); });
    // The event is passed on, so the control still handles the click or focus change itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace framework
