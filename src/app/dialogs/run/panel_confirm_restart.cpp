/*
 * Shows the current guest and asks whether to give up the run. Closing by either button passes
 * `canRestart_` on as the result, which stays false unless the player chose yes.
 */
#include "app/dialogs/run/panel_confirm_restart.h"

#include "engine/widgets/button.h"
#include "engine/widgets/sprite_widget.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelConfirmRestart::OnAwake() {
    sprGuest->SetSpriteName(GameData::GetGuestSpriteName(GameData::instance().guestId()));
}

void PanelConfirmRestart::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
    btnYes->onClick.Add({this, [this] {
                             // Must be set before Close, because OnBeforeClosing copies it into
                             // the result.
                             canRestart_ = true;
                             // The interstitial, or the title, takes the dialog's place.
                             HandDimOver();
                             Close();
                         }});
}

}  // namespace Tarvo
