#pragma once

#include <QWidget>

namespace framework {

class DataGrid;

// The strip under a grid showing each column's summary (count or sum) under
// the column, following the header's sections as they move and scroll.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(DataGrid& grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DataGrid& m_grid;
};

} // namespace framework
