#pragma once

#include "data/Types.h"

#include <QColor>
#include <QString>

namespace framework {

// What a grid shows of one field, and what the printed listing reads of it.
struct GridColumn {
    enum class Summary { None, Count, Sum };

    QString fieldName; // a field of the grid's query
    QString caption;
    int width = 64;       // on screen, in pixels; widened to show the whole caption
    bool stretch = false; // takes the view's width the other columns leave
    bool visible = true;
    bool editable = false;
    bool focusable = true;   // false: the focused cell skips the column (Tab, arrows, a click)
    bool checkBox = false;   // 1 ticked, 0 not
    QString displayFormat;   // numeric picture, e.g. ",0" or ",0.00;-,0.00"
    bool negatives = false;  // a number cell takes a minus sign
    QColor background;       // invalid: the grid's own
    QColor headerBackground; // invalid: the header's own
    Qt::Alignment headerAlignment = Qt::AlignLeft;
    Summary footer = Summary::None;
    QString footerFormat; // numeric picture of the footer value

    // Filled from the query when the grid describes itself for the listing.
    data::FieldKind fieldKind = data::FieldKind::Other;
};

// The three kinds of grid a list window can hand to its printed listing. They
// differ, for the listing, only in which columns are listed and which field
// kinds print right-aligned.
enum class GridKind { DbGrid, TableView, BandedTableView };

struct ListingRule {
    bool listsHiddenColumns;
    bool rightAligns(data::FieldKind kind) const {
        using data::FieldKind;
        if (kind == FieldKind::Integer || kind == FieldKind::Float)
            return true;
        return textAndDatesRight && (kind == FieldKind::Text || kind == FieldKind::DateTime);
    }
    bool textAndDatesRight;
};

constexpr ListingRule listingRule(GridKind kind) {
    switch (kind) {
    case GridKind::DbGrid:
        return {true, false};
    case GridKind::TableView:
        return {true, true};
    case GridKind::BandedTableView:
        return {false, true};
    }
    return {true, false};
}

} // namespace framework
