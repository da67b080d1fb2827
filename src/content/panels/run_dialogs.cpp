/*
 * Builds the dialogs that interrupt a run: game over, the question before a restart, and the pause
 * screen. Each function adds its panel to the root, lays the widgets out round it and stores in
 * the panel those it has to reach later. The scores are an exception, since they are bound to
 * their data keys and need no field.
 */
#include "app/dialogs/run/panel_confirm_restart.h"
#include "app/dialogs/run/panel_game_over.h"
#include "app/dialogs/run/panel_resume.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/motions.h"
#include "content/widgets/offer_buttons.h"
#include "content/widgets/promotion_tile.h"
#include "storage/game/data_key.h"

namespace Tarvo {
namespace {

/// A heap of crates that is about to topple.
void AddHeap(const Builder& heap) {
    struct Crate {
        Vec2 at;
        int level;
        float sway;
    };
    // Three crates stand on the ledge and two sit 84 higher over the gaps between them. The upper
    // ones sway by 5 and 7 against 2.5 at most below, which makes the top look loose.
    for (const auto& [at, level, sway] :
         {Crate{{-88, 0}, 3, 2}, Crate{{0, 0}, 5, -1.5F}, Crate{{88, 0}, 2, 2.5F},
          Crate{{-46, 84}, 4, -5}, Crate{{48, 84}, 1, 7}}) {
        Motions::Sway(heap.Crate(at, 88, level).picture.object(), sway, 0.7F);
    }
    heap.Sprite("ledge", {0, -54}, {340, 28});
}

}  // namespace

void BuildGameOver(SceneObject& root) {
    auto& panel = root.Add<PanelGameOver>();
    const Dialog dialog(panel, "@game_over.title", {600, 860});
    AddHeap(dialog.Group("Heap", {0, 218}));
    dialog.Line("@common.score", {0, 122}, TextStyles::Caption(26));
    BindNumber(dialog.Line("0", {0, 64}, TextStyles::Number(84, Palette::YELLOW)),
               DataKey::SCORE_NOW);
    BindNumber(dialog.Line("", {0, -4}, TextStyles::Caption(26)), DataKey::SCORE_BEST,
               "@common.best");
    // The question and the notice that replaces it are both built, each with its own field, so
    // that the panel can choose between them.
    panel.widCanRevive = dialog.Line("@game_over.question", {0, -76}, TextStyles::Body()).object();
    panel.widNoRevive = dialog.Text("@game_over.closed", {0, -120}).object();

    constexpr Vec2 SIZE{480, 104};
    // The place for a button that stands alone, used by both btnCoinOnly and btnExit. At 104 high
    // it reaches from -314 to -210 and so overlaps the video offer at -186 and the coin offer at
    // -308. The panel must therefore not show a lone button together with that pair, nor both lone
    // buttons at once.
    constexpr Vec2 ALONE_AT{0, -262};
    panel.btnAd = VideoOffer(dialog, "btnAd", "@game_over.revive_free", {0, -186}, {SIZE});
    panel.btnCoin = CoinOffer(dialog, "btnCoin", "@game_over.revive", {0, -308}, {SIZE});
    panel.btnCoinOnly = CoinOffer(dialog, "btnCoinOnly", "@game_over.revive", ALONE_AT, {SIZE});
    panel.btnExit =
        dialog.Button("btnExit", "@game_over.exit", Tone::Primary, ALONE_AT, {SIZE, "icon_home"});
    panel.btnClose = dialog.CloseButton();
    PromotionTile(dialog, {-264, 232});
    // The coin counter is pinned to the top of the screen, not to the dialog's frame, so the
    // frame's size does not move it.
    dialog.screen().Pinned("Coins", Pivot::Top, {-225, -56}).CoinCounter({});
}

void BuildConfirmRestart(SceneObject& root) {
    auto& panel = root.Add<PanelConfirmRestart>();
    const Dialog dialog(panel, "@restart.title", {580, 600});
    panel.sprGuest = dialog.Picture({0, 110});
    dialog.Text("@restart.question", {0, -56}, TextStyles::Body(), {484, 116});
    panel.btnYes =
        dialog.Button("btnYes", "@restart.yes", Tone::Warning, {0, -186}, {.icon = "icon_restart"});
    panel.btnClose = dialog.CloseButton();
}

void BuildResume(SceneObject& root) {
    auto& panel = root.Add<PanelResume>();
    panel.showBannerAd = true;
    const Popup popup(panel);
    popup.Line("@resume.title", {0, 210}, TextStyles::Loud(60));
    popup.Rays({}, 460);
    // The pulse runs on a group round the button, which leaves the button's own object without it.
    const Builder pulse = popup.Group("Pulse");
    Motions::Pulse(pulse.object());
    // Resuming is the same as closing this panel, so the play button is stored as btnClose.
    panel.btnClose = pulse.RoundButton("btnClose", "icon_play", Tone::Primary, {}, 190);
    popup.Line("@common.continue", {0, -160}, TextStyles::Loud(40));
}

}  // namespace Tarvo
