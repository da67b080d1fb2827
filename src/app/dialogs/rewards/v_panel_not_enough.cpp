/*
 * Wires up the close button; the stored product is left to subclasses.
 */
#include "app/dialogs/rewards/v_panel_not_enough.h"

#include "engine/widgets/button.h"

namespace Tarvo {

void VPanelNotEnough::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
}

}  // namespace Tarvo
