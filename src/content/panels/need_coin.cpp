/*
 * Builds the two small coin dialogs: one tells the player that the coins fall short and shows the
 * present balance, the other asks before a purchase.
 */
#include "app/dialogs/rewards/v_panel_confirm_buy.h"
#include "app/dialogs/rewards/v_panel_not_enough.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/motions.h"
#include "ui/feedback/sound_play_ui.h"

namespace Tarvo {

void BuildNeedCoin(SceneObject& root) {
    auto& panel = root.Add<PanelNeedCoin>();
    const Dialog dialog(panel, "@need_coin.title", {600, 640}, Tone::Coin);
    // The dialog's object already carries a sound component, so its target is replaced here and no
    // second one is added. The denied sound marks this dialog as a refusal.
    dialog.object().Get<SoundPlayUI>()->target = {"SFX", "SFX_denied"};
    Motions::Sway(dialog.Sprite("coins_small", {0, 150}).object());
    dialog.CoinCounter({0, 30});
    dialog.Text("@need_coin.hint", {0, -76}, TextStyles::Body(), {500, 120});
    panel.btnClose = dialog.Button("btnClose", "@common.ok", Tone::Primary, {0, -210});
}

void BuildConfirmBuy(SceneObject& root) {
    auto& panel = root.Add<VPanelConfirmBuy>();
    const Dialog dialog(panel, "@confirm_buy.title", {580, 560}, Tone::Coin);
    Motions::Sway(dialog.Sprite("coins_small", {0, 120}).object());
    dialog.Text("@confirm_buy.question", {0, -40}, TextStyles::Body(), {484, 100});
    panel.btnYes = dialog.Button("btnYes", "@common.buy", Tone::Primary, {0, -170});
    // The cross is the only way to refuse, as there is no separate button for no.
    panel.btnClose = dialog.CloseButton();
}

}  // namespace Tarvo
