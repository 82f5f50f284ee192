// The Filter command of the list window: the criteria dialog on the main
// query, with the criteria remembered from one Filter to the next.
#include "framework/TF_EntryGrid5.h"

#include "framework/CopiaRegistros.h"
#include "framework/TF_FiltroGlobal2.h"

#include <memory>

namespace framework {

void TF_EntryGrid5::B_FiltroClick() {
    // The dialog is released on every way out, a failure included.
    auto dialog = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialog.get();
    CopiaRegistros(dialog->Q_Criterio, Q_Criterio_Filtro2);
    dialog->Filtro(MainTable);
    // After a cancel or a refused criterion the remembered criteria stay.
    if (dialog->OK)
        CopiaRegistros(Q_Criterio_Filtro2, dialog->Q_Criterio);
}

} // namespace framework
