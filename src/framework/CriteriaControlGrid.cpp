#include "framework/CriteriaControlGrid.h"

#include "data/Query.h"
#include "framework/CriterionRow.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QVBoxLayout>

namespace framework {

CriteriaControlGrid::CriteriaControlGrid(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(this);
    m_layout = new QVBoxLayout(content);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch();
    setWidget(content);
    setFixedHeight(kVisibleRows * kRowHeight + 2 * frameWidth());
    verticalScrollBar()->setSingleStep(kRowHeight);
}

void CriteriaControlGrid::bind(data::Query& criteria, const QStringList& fieldNames) {
    m_criteria = &criteria;
    m_fieldNames = fieldNames;
    reload();
}

void CriteriaControlGrid::reload() {
    const int current = m_criteria && m_criteria->isOpen() ? m_criteria->recNo() : -1;
    // The focus leaves the old rows first: a row taking it over while they go
    // would move the table's current record.
    if (widget()->isAncestorOf(QApplication::focusWidget()))
        setFocus();
    std::vector<CriterionRow*> old;
    old.swap(m_rows);
    for (CriterionRow* r : old)
        delete r;
    if (!m_criteria || !m_criteria->isOpen())
        return;
    for (int record = 0; record < m_criteria->recordCount(); ++record) {
        auto* r = new CriterionRow(*m_criteria, record, m_fieldNames, widget());
        connect(r, &CriterionRow::activated, this, [this](int rec) { makeCurrent(rec); });
        m_layout->insertWidget(record, r);
        r->show(); // at once, not when the event loop next runs: the new row takes the focus
        m_rows.push_back(r);
    }
    if (current >= 0)
        makeCurrent(current);
}

void CriteriaControlGrid::makeCurrent(int record) {
    if (m_criteria->recNo() != record)
        m_criteria->moveTo(record);
    for (CriterionRow* r : m_rows)
        r->setCurrent(r->record() == record);
    // Rows just added are placed when the event loop next runs; scroll after.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (CriterionRow* r = currentRow())
                ensureWidgetVisible(r, 0, 0);
        },
        Qt::QueuedConnection);
}

CriterionRow* CriteriaControlGrid::currentRow() const {
    if (!m_criteria || !m_criteria->isOpen() || m_criteria->recNo() < 0 || m_criteria->recNo() >= rowCount())
        return nullptr;
    return m_rows[static_cast<size_t>(m_criteria->recNo())];
}

void CriteriaControlGrid::insertRow() {
    if (!m_criteria || !m_criteria->isOpen())
        return;
    m_criteria->insert(); // the new record's defaults come from the table's new-record handler
    m_criteria->post();
    reload();
    if (CriterionRow* r = currentRow())
        r->DBComboBox3->setFocus();
}

void CriteriaControlGrid::deleteRow() {
    if (!m_criteria || !m_criteria->isOpen() || m_criteria->isEmpty())
        return;
    m_criteria->deleteRecord();
    reload();
}

} // namespace framework
