/*
 * Both buttons close the dialog; yes first sets the flag that OnBeforeClosing hands to `onClose`
 * as the result.
 */
#include "app/dialogs/rewards/v_panel_confirm_buy.h"

#include "engine/widgets/button.h"

namespace Tarvo {

void VPanelConfirmBuy::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
    btnYes->onClick.Add({this, [this] {
                             confirmed_ = true;
                             Close();
                         }});
}

}  // namespace Tarvo
