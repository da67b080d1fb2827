/*
 * Lays out the grid in a routine that waits for the frame's end between its two passes, then
 * switches the component off.
 */
#include "ui/util/ui_grid_reposition.h"

#include "engine/routine/waits.h"
#include "engine/widgets/layout/grid.h"

namespace Tarvo {

void UIGridReposition::Reposition() {
    StartRoutine(RepositionTwice(object().Get<Grid>()));
}

Routine UIGridReposition::RepositionTwice(Ref<Grid> grid) {
    grid->Reposition();
    co_await EndOfFrame();
    grid->Reposition();
    SetEnabled(false);
}

}  // namespace Tarvo
