#pragma once

#include "framework/DataGrid.h"
#include "framework/GridColumn.h"

#include <QStringList>

namespace prelabel {

// A grid column of the pre-label windows; the caption is set with the texts.
inline framework::GridColumn coluna(const QString& field, int width, const QString& format = {}) {
    framework::GridColumn c;
    c.fieldName = field;
    c.width = width;
    c.displayFormat = format;
    return c;
}

// Gives a grid's columns, in order, the captions in the language in force.
inline void titulos(framework::DataGrid& grid, const QStringList& captions) {
    QList<framework::GridColumn> colunas = grid.gridColumns();
    for (int c = 0; c < colunas.size() && c < captions.size(); ++c)
        colunas[c].caption = captions[c];
    grid.setColumns(colunas);
}

} // namespace prelabel
