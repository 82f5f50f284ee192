/*
 * Supplies a ready-made entry-grid window for tests. The constructor gives MainTable its SQL,
 * places a search field above a table view in ClientArea, and ties the view to the data through
 * DS_MainTable. Title clicks go from the view to the inherited CliqueTituloCxGrid, and column()
 * lets a test read the resulting row order. The query is only set here, not opened, so a test must
 * have it opened before reading rows.
 */
#pragma once

#include "framework/ClauseMarkers.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/TF_EntryGrid5.h"
#include "framework/TF_Relatorio_Default5.h"
#include "framework/TF_Single_Form5.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace formstest {

// A small list window as the module's windows are built on the entry grid:
// the demo products in a table view, sorted by a title click, filtered,
// listed. Its SQL carries the clause markers.
class ProdutosWindow : public framework::TF_EntryGrid5 {
public:
    explicit ProdutosWindow(QWidget* parent = nullptr) : TF_EntryGrid5(parent) {
        setObjectName("F_Produtos");
        setWindowTitle("Produtos");
        // The restriction to the demo products sits inside the subselect, so the outer statement
        // has no WHERE of its own at the place of the where marker.
        MainTable.setSql(
            QStringList{"SELECT sequencial_produto, codigo_produto, descricao, peso_liquido",
                        // the demo's products only: other tests add their own
                        "  FROM (SELECT * FROM torel_ven.produto WHERE sequencial_produto <= 12) p",
                        framework::clauses::kWhereMarker, framework::clauses::kOrderByMarker,
                        "ORDER BY sequencial_produto"});
        auto* layout = new QVBoxLayout(ClientArea);
        edtBusca = new QLineEdit(ClientArea);
        edtBusca->setObjectName("edtBusca");
        layout->addWidget(edtBusca);
        // ClientArea is the Qt parent and deletes the view and the search field; the public
        // pointers below do not own them.
        view = new framework::GridTableView(ClientArea);
        view->setObjectName("cxGridTV");
        layout->addWidget(view);
        view->setDataSource(&DS_MainTable);
        view->setColumns({col("CODIGO_PRODUTO", "Produto", 70),
                          col("DESCRICAO", QString::fromUtf8("Descrição"), 260),
                          col("PESO_LIQUIDO", "Peso", 70, ",0.00;-,0.00")});
        // Hands the view to the base class through its own member.
        cxGridTV = view;
        connect(view, &framework::DataGrid::titleClicked, this,
                framework::handler(this, [this](int c) { CliqueTituloCxGrid(*view, c); }));
        resize(640, 420);
    }

    // Gives one field's values in MainTable's current row order, or an empty list without rows.
    // The index counts MainTable's fields, not the grid's columns: the select starts with
    // sequencial_produto, which the grid does not show.
    QStringList column(int c) {
        QStringList values;
        for (int r = 0; r < MainTable.recordCount(); ++r)
            values << MainTable.valueAt(r, c).toString();
        return values;
    }

    QLineEdit* edtBusca;
    framework::GridTableView* view;

private:
    // Field kind and visibility stay at the GridColumn defaults.
    static framework::GridColumn col(const QString& field, const QString& caption, int width,
                                     const QString& format = {}) {
        framework::GridColumn c;
        c.fieldName = field;
        c.caption = caption;
        c.width = width;
        c.displayFormat = format;
        return c;
    }
};

} // namespace formstest
