#include "FormsTestSupport.h"
#include "framework/DataGrid.h"
#include "framework/DataSource.h"
#include "framework/GroupedModel.h"
#include "framework/QueryTableModel.h"
#include "session/LanguageDispatcher.h"

#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using framework::DataGrid;
using framework::DataSource;
using framework::GridColumn;

namespace {

GridColumn column(const QString& field, const QString& caption, const QString& format = {}) {
    GridColumn c;
    c.fieldName = field;
    c.caption = caption;
    c.displayFormat = format;
    return c;
}

// Rows of known values: counts, weights with negatives, a date, a tick.
const QStringList kRows{
    "SELECT * FROM (VALUES",
    "  (1, 'Cortes Traseiros', 1234567, 1234.5::numeric, -0.456::numeric, DATE '2024-03-05', 0),",
    "  (2, 'Cortes Dianteiros', 0, 0::numeric, 12::numeric, NULL::date, 1),",
    "  (3, 'Cortes Traseiros', 42, NULL::numeric, 7.005::numeric, DATE '2024-03-06', 0)",
    ") AS t(id, familia, qtd, peso, saldo, dia, sel) ORDER BY id"};

class GridTest : public formstest::FormsDatabaseTest {
protected:
    void SetUp() override {
        FormsDatabaseTest::SetUp();
        query.setSql(kRows);
        query.setUpdateSql(data::Query::UpdateKind::Modify, {"/* only the cache */"});
        grid.setDataSource(&source);
        GridColumn sel = column("SEL", "");
        sel.checkBox = true;
        sel.editable = true;
        GridColumn qtd = column("QTD", "Qtd", ",0");
        qtd.footer = GridColumn::Summary::Sum;
        qtd.footerFormat = ",0";
        qtd.background = QColor(255, 248, 179);
        qtd.editable = true;
        GridColumn familia = column("FAMILIA", QString::fromUtf8("Família"));
        familia.footer = GridColumn::Summary::Count;
        GridColumn saldo = column("SALDO", "Saldo", ",0.00;-,0.00");
        saldo.editable = true;
        saldo.negatives = true;
        grid.setColumns({column("ID", "Id"), familia, qtd, column("PESO", "Peso", ",0.00;-,0.00"), saldo,
                         column("DIA", "Dia"), sel});
        query.open();
    }
    // The grid shown and focused on a cell, so that keys reach it.
    void focusCell(int row, int col) {
        grid.resize(800, 300);
        formstest::showActive(grid);
        grid.setFocus();
        grid.setCurrentIndex(grid.indexOfQueryRow(row, col));
    }
    // An editor the grid opened has the focus.
    bool editing() const {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus != &grid && grid.isAncestorOf(focus);
    }
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    double stored(int row, const char* field) {
        return query.valueAt(row, query.fieldIndex(field)).toDouble();
    }
    QString shown(int row, int col) {
        return grid.model()->data(grid.indexOfQueryRow(row, col), Qt::DisplayRole).toString();
    }

    data::Query query{QStringLiteral("Data_Base")};
    DataSource source{query};
    DataGrid grid{framework::GridKind::TableView};
};

} // namespace

TEST_F(GridTest, ShowsValuesThroughTheirPicturesAndKinds) {
    ASSERT_EQ(grid.model()->rowCount(), 3);
    struct Case {
        int row, col;
        QString text;
    };
    const Case cases[] = {
        {0, 2, "1.234.567"},  {1, 2, "0"},     {0, 3, "1.234,50"},
        {2, 3, ""},           {0, 4, "-0,46"}, {2, 4, "7,01"},
        {0, 5, "05/03/2024"}, {1, 5, ""},      {0, 1, "Cortes Traseiros"},
        {0, 6, ""}, // a check box shows no text
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.row, c.col), c.text) << c.row << "," << c.col;
    const QModelIndex qtd = grid.indexOfQueryRow(0, 2);
    EXPECT_EQ(qtd.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(qtd.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 248, 179));
    EXPECT_EQ(grid.indexOfQueryRow(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, 0);
    EXPECT_EQ(grid.indexOfQueryRow(1, 6).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(grid.indexOfQueryRow(0, 6).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(grid.footerText(2), "1.234.609");
    EXPECT_EQ(grid.footerText(1), "3");
    EXPECT_EQ(grid.footerText(3), "");
}

TEST_F(GridTest, EditsGoIntoTheQuerysCachedRows) {
    QAbstractItemModel* model = grid.model();
    EXPECT_TRUE(model->setData(grid.indexOfQueryRow(2, 6), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model->setData(grid.indexOfQueryRow(0, 2), 99, Qt::EditRole));
    EXPECT_FALSE(model->setData(grid.indexOfQueryRow(0, 3), 5.0, Qt::EditRole)) << "read-only column";
    EXPECT_EQ(query.valueAt(2, query.fieldIndex("SEL")).toInt(), 1);
    EXPECT_EQ(query.valueAt(0, query.fieldIndex("QTD")).toInt(), 99);
    EXPECT_EQ(query.state(), data::Query::State::Browse) << "posted at once";
    EXPECT_TRUE(query.updatesPending());
    EXPECT_EQ(grid.footerText(2), "141");

    // Code that changes the current row shows up in the grid once posted.
    query.moveTo(1);
    query.setValue("QTD", 5);
    query.post();
    EXPECT_EQ(shown(1, 2), "5");
}

TEST_F(GridTest, FollowsTheQuerysCurrentRowBothWays) {
    grid.setCurrentIndex(grid.indexOfQueryRow(2, 1));
    EXPECT_EQ(query.recNo(), 2);
    query.moveTo(0);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 0);
    query.append(); // the record being inserted is a row of the grid until it is stored
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), -1);
    query.cancel();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    query.close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(GridTest, TheDownArrowStoresTheRecordBeingInsertedWhenNoRowLiesBelow) {
    query.last();
    query.append();
    query.setValue("ID", 4);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(query.state(), data::Query::State::Browse);
    EXPECT_EQ(query.recordCount(), 4);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 3);

    query.moveTo(0); // a row below: the arrow only moves
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(query.recNo(), 1);
    EXPECT_EQ(query.recordCount(), 4);
}

// A number cell is edited as the grid shows it, with the decimal comma and the
// column's places, and takes only what makes such a number.
TEST_F(GridTest, NumberCellsAreEditedAsTextWithTheDecimalComma) {
    focusCell(1, 4);
    formstest::pressKey(Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "12,00");
    EXPECT_EQ(grid.findChild<QAbstractSpinBox*>(), nullptr) << "no spin arrows";
    formstest::typeKeys("22,5");
    formstest::pressKey(Qt::Key_Return);
    EXPECT_EQ(stored(1, "SALDO"), 22.5);
    EXPECT_EQ(shown(1, 4), "22,50");

    struct Case {
        int col;
        QString typed, kept;
    };
    const Case cases[] = {
        {2, "-12,5x", "125"},   // a whole count without negatives: digits only
        {4, "-1,234", "-1,23"}, // the column's two places
        {4, "1.5", "15"},       // the point is no decimal separator here
        {4, "abc", "-0,46"},    // letters leave the cell as it was
    };
    for (const Case& c : cases) {
        focusCell(0, c.col);
        formstest::pressKey(Qt::Key_F2);
        ASSERT_NE(editor(), nullptr);
        formstest::typeKeys(c.typed);
        EXPECT_EQ(editor()->text(), c.kept) << c.typed.toStdString();
        formstest::pressKey(Qt::Key_Escape);
    }

    focusCell(2, 2);
    formstest::pressKey(Qt::Key_F2);
    formstest::pressKey(Qt::Key_Backspace);
    formstest::pressKey(Qt::Key_Return);
    EXPECT_TRUE(query.valueAt(2, query.fieldIndex("QTD")).isNull()) << "an emptied cell holds nothing";
}

// In English the grid shows "12.00": its editor does too, and takes the point.
TEST_F(GridTest, NumberCellsEditWithTheSessionsDecimalSeparator) {
    session::LanguageDispatcher idiomas;
    idiomas.setActiveLanguage(3);
    focusCell(1, 4);
    formstest::pressKey(Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "12.00");
    formstest::typeKeys("22,5");
    EXPECT_EQ(editor()->text(), "225") << "the comma is no decimal separator in English";
    editor()->setText(QString());
    formstest::typeKeys("22.5");
    formstest::pressKey(Qt::Key_Return);
    EXPECT_EQ(stored(1, "SALDO"), 22.5);
    idiomas.setActiveLanguage(1);
}

// The arrows move between cells while a number is typed, storing it first;
// left and right move in the text until its ends. Nothing else is written.
TEST_F(GridTest, ArrowsLeaveANumberCellPastItsTextAndStoreIt) {
    focusCell(0, 4);
    formstest::typeKeys("7");
    formstest::pressKey(Qt::Key_Down);
    EXPECT_FALSE(editing());
    EXPECT_EQ(stored(0, "SALDO"), 7);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 1);

    formstest::pressKey(Qt::Key_F2);
    formstest::pressKey(Qt::Key_Down);
    formstest::pressKey(Qt::Key_F2);
    formstest::pressKey(Qt::Key_Up);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 1);
    EXPECT_EQ(stored(1, "SALDO"), 12);
    EXPECT_EQ(stored(2, "SALDO"), 7.005) << "not rounded to the places shown";

    formstest::typeKeys("1,5");
    formstest::pressKey(Qt::Key_Left);
    formstest::pressKey(Qt::Key_Right);
    EXPECT_TRUE(editing()) << "inside the text";
    formstest::pressKey(Qt::Key_Right);
    EXPECT_FALSE(editing());
    EXPECT_EQ(stored(1, "SALDO"), 1.5);
    EXPECT_EQ(grid.focusedColumn(), 5);
    formstest::pressKey(Qt::Key_Left);
    formstest::pressKey(Qt::Key_F2); // the whole text selected: the left arrow leaves at once
    formstest::pressKey(Qt::Key_Left);
    EXPECT_EQ(grid.focusedColumn(), 3);
    EXPECT_EQ(query.state(), data::Query::State::Browse);
}

TEST_F(GridTest, TabAndEnterGoAcrossTheRowAndEscapeRestoresTheCell) {
    focusCell(1, 2);
    formstest::typeKeys("5");
    formstest::pressKey(Qt::Key_Tab);
    EXPECT_EQ(stored(1, "QTD"), 5);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 1);
    EXPECT_EQ(grid.focusedColumn(), 4) << "past the read-only column";
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "12,00");
    formstest::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid.focusedColumn(), 2);
    EXPECT_TRUE(editing());
    formstest::pressKey(Qt::Key_Return);
    EXPECT_EQ(grid.focusedColumn(), 4);
    formstest::pressKey(Qt::Key_Return); // no editable cell further on
    EXPECT_EQ(grid.focusedColumn(), 4);
    EXPECT_FALSE(editing());

    formstest::pressKey(Qt::Key_F2);
    formstest::typeKeys("99");
    formstest::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(editing());
    EXPECT_EQ(stored(1, "SALDO"), 12);
    EXPECT_EQ(shown(1, 4), "12,00");
    EXPECT_EQ(query.state(), data::Query::State::Browse);
}

TEST_F(GridTest, GroupsByAColumnWithTheGroupColumnHiddenAndGroupsExpanded) {
    grid.setGroupedBy("FAMILIA");
    ASSERT_TRUE(grid.isGrouped());
    QAbstractItemModel* model = grid.model();
    ASSERT_EQ(model->rowCount(), 2);
    // groups in the order of their values, rows in the query's order
    EXPECT_EQ(model->index(0, 0).data().toString(), QString::fromUtf8("Família : Cortes Dianteiros"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QString::fromUtf8("Família : Cortes Traseiros"));
    EXPECT_EQ(model->rowCount(model->index(1, 0)), 2);
    EXPECT_EQ(grid.queryRow(model->index(1, 0, model->index(1, 0))), 2);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_TRUE(grid.isExpanded(model->index(0, 0)));
    EXPECT_TRUE(grid.isExpanded(model->index(1, 0)));

    query.close();
    query.open(); // reopened: still grouped, still expanded
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_TRUE(grid.isExpanded(model->index(1, 0)));
    EXPECT_EQ(grid.footerText(2), "1.234.609") << "the footer sums over every group";

    grid.setCurrentIndex(model->index(0, 2, model->index(0, 0)));
    EXPECT_EQ(query.recNo(), 1);
}

TEST_F(GridTest, PaintsCellsInTheColourTheHookGives) {
    QList<QColor> normals;
    grid.setCellColour([&](const QModelIndex& index, const QColor& normal) {
        normals << normal;
        return index.column() == 3 ? QColor(Qt::yellow) : normal;
    });
    grid.setAlternatingRowColors(true);
    grid.resize(800, 300);
    grid.show();
    const QImage picture = grid.viewport()->grab().toImage();
    ASSERT_FALSE(normals.isEmpty());
    EXPECT_TRUE(normals.contains(grid.palette().color(QPalette::AlternateBase)));
    const QRect cell = grid.visualRect(grid.indexOfQueryRow(1, 3));
    EXPECT_EQ(picture.pixelColor(cell.left() + 2, cell.center().y()), QColor(Qt::yellow));
}

// In a grouped grid Left and Right go across a record's shown columns, as in a
// flat one: Left does not climb to the group's title row, nor does it stop
// at the hidden group column.
TEST_F(GridTest, LeftAndRightGoAcrossARecordOfAGroupedGrid) {
    grid.setGroupedBy("FAMILIA");
    focusCell(2, 3); // "Peso" of the third record
    formstest::pressKey(Qt::Key_Left);
    EXPECT_EQ(grid.currentIndex().column(), 2);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 2) << "still the record, not its group";
    formstest::pressKey(Qt::Key_Left); // over the hidden "Família"
    EXPECT_EQ(grid.currentIndex().column(), 0);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 2);
    formstest::pressKey(Qt::Key_Left); // the first column: it stays
    EXPECT_EQ(grid.currentIndex().column(), 0);
    EXPECT_EQ(grid.queryRow(grid.currentIndex()), 2);
    formstest::pressKey(Qt::Key_Right);
    EXPECT_EQ(grid.currentIndex().column(), 2);
}

// The title row of a group is drawn across the shown columns whichever column
// the rows are grouped by, the first one (hidden as every group column) too.
TEST_F(GridTest, PaintsEachGroupsTitleAcrossTheShownColumns) {
    QList<GridColumn> columns = grid.gridColumns();
    QList<GridColumn> familyFirst = columns;
    familyFirst.move(1, 0);
    grid.resize(800, 300);
    grid.show();
    for (const QList<GridColumn>& layout : {columns, familyFirst}) {
        grid.setColumns(layout);
        grid.setGroupedBy("FAMILIA");
        const int groupColumn = grid.columnOfField("FAMILIA");
        SCOPED_TRACE(groupColumn);
        ASSERT_TRUE(grid.isColumnHidden(groupColumn));
        const int firstShown = groupColumn == 0 ? 1 : 0;
        const QModelIndex group = grid.model()->index(0, 0);
        const QRect firstRow = grid.visualRect(grid.model()->index(0, firstShown, group));
        ASSERT_TRUE(firstRow.isValid());
        const QImage picture = grid.viewport()->grab().toImage();
        int left = picture.width(), right = -1;
        for (int y = firstRow.top() - firstRow.height(); y < firstRow.top(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y).lightness() < 100) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        ASSERT_GE(right, 0) << "the group's title row is blank";
        EXPECT_LT(left, grid.header()->sectionSize(firstShown))
            << "the title starts in the first shown column";
        EXPECT_GT(right, grid.header()->sectionSize(firstShown))
            << "the title spans past the first shown column";
    }
}

TEST(GridSourceTest, AGridThatOutlivesItsDataSourceShowsNothingAndAsksNothing) {
    // A window's data source is a member, destroyed before the grid widget
    // that its base class deletes with the other children.
    data::Query query{QStringLiteral("Data_Base")};
    auto source = std::make_unique<DataSource>(query);
    DataGrid grid{framework::GridKind::TableView};
    grid.setDataSource(source.get());
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    source.reset();
    EXPECT_EQ(grid.dataSource(), nullptr);
    EXPECT_EQ(grid.dataset(), nullptr);
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_GE(resets.count(), 1) << "the view drops the rows it had";
    grid.show();
    grid.hide();
}
