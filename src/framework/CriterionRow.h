#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLineEdit;

namespace data {
class Query;
}

namespace framework {

namespace Ui {
class CriterionRow;
}

// One row of the criteria grid: connector, field and operator lists and the
// two value edits, bound to one record of the criteria table. Every change
// the operator makes is posted to the table's cache at once, so the table
// always holds what the window shows.
class CriterionRow : public QWidget {
    Q_OBJECT
public:
    CriterionRow(data::Query& criteria, int record, const QStringList& fieldNames, QWidget* parent = nullptr);
    ~CriterionRow() override;

    int record() const { return m_record; }
    // Shows the record's values (and the value edits' states for its operator).
    void load();
    void setCurrent(bool current);

    QComboBox* DBComboBox3; // CONECTOR
    QComboBox* DBComboBox1; // CAMPO
    QComboBox* DBComboBox2; // OPERADOR
    QLineEdit* DBEdit1;     // VALOR1
    QLineEdit* DBEdit2;     // VALOR2

    // Editing aids: "NULO" clears both values and any operator but "ENTRE"
    // the second; the first value is closed for "NULO", the second is open
    // only for "ENTRE".
    virtual void DBComboBox2Change();
    virtual void DBEdit1Click();
    virtual void DBEdit2Click();

signals:
    // The operator entered the row: its record becomes the current one.
    void activated(int record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store(const QString& column, const QString& value);
    QString operador() const;

    std::unique_ptr<Ui::CriterionRow> m_ui;
    data::Query& m_criteria;
    int m_record;
};

} // namespace framework
