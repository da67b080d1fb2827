#include "app/dialogs/rewards/v_panel_not_enough.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/motions.h"
#include "ui/feedback/sound_play_ui.h"

namespace Tarvo {

void BuildNeedCoin(SceneObject& root) {
    auto& panel = root.Add<PanelNeedCoin>();
    const Dialog dialog(panel, "@need_coin.title", {600, 640}, Tone::Coin);
    dialog.object().Get<SoundPlayUI>()->target = {"SFX", "SFX_denied"};
    Motions::Sway(dialog.Sprite("coins_small", {0, 150}).object());
    dialog.CoinCounter({0, 30});
    dialog.Text("@need_coin.hint", {0, -76}, TextStyles::Body(), {500, 120});
    panel.btnClose = dialog.Button("btnClose", "@common.ok", Tone::Primary, {0, -210});
}

}  // namespace Tarvo
