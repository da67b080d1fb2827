/*
 * Builds the dialog in which the player picks a starting goal or plays from the beginning.
 * BuildRow makes one card with its goal crate, a video offer, a coin offer and a cover for the
 * locked state, and returns the references as a Row. BuildSelectStage stacks three such cards and
 * keeps their rows in the panel.
 */
#include "app/dialogs/stage_select/panel_select_stage.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/motions.h"
#include "content/widgets/offer_buttons.h"

namespace Tarvo {
namespace {

constexpr Vec2 CARD{548, 148};
constexpr Vec2 CRATE_AT{-196, 3};
constexpr Vec2 OFFER{228, 92};
constexpr Vec2 OFFER_AT{142, 2};

PanelSelectStage::Row BuildRow(const Builder& dialog, float y) {
    PanelSelectStage::Row row;
    const Builder card(dialog.Sprite("card_white", {0, y}, CARD));
    const auto [picture, number] = card.Crate(CRATE_AT);
    Motions::Sway(picture.object(), 3);
    row.texGoal = picture;
    row.lblGoal = number;
    card.Line("@select.goal", {-52, 3}, TextStyles::Body(30), 148);
    // The video and coin offers have the same place and size, so the panel should show one of them
    // at a time.
    row.btnAd =
        VideoOffer(card, "btnAd", "@common.free", OFFER_AT, {.size = OFFER, .tapsOffline = true});
    row.btnCoin = CoinOffer(card, "btnCoin", "", OFFER_AT, {OFFER});

    // The cover is as large as the card and is added after the rest, so it hides the goal and both
    // offers while it is active.
    const Builder locked(card.Sprite("card_gray", {}, CARD));
    locked.Icon("icon_lock", CRATE_AT, 84);
    locked.Text("@select.locked", {64, 3}, TextStyles::Body(26, Palette::COCOA), {370, 104});
    row.widLocked = locked.object();
    return row;
}

}  // namespace

void BuildSelectStage(SceneObject& root) {
    auto& panel = root.Add<PanelSelectStage>();
    const Dialog dialog(panel, "@select.title", {640, 880}, Tone::Info);
    dialog.screen().Pinned("Coins", Pivot::Top, {-225, -56}).CoinCounter({});
    dialog.Text("@select.hint", {0, 320}, TextStyles::Body(28), {540, 76});
    // The rows run from top to bottom, and the braces evaluate them in that order. The step is
    // 156, which leaves 8 between cards 148 high.
    panel.rows = {BuildRow(dialog, 196), BuildRow(dialog, 40), BuildRow(dialog, -116)};
    dialog.Line("@select.or", {0, -228}, TextStyles::Caption(28), 300);

    const Builder play = dialog.Group("Play", {0, -320});
    panel.btnPlay =
        play.Button("btnPlay", "@select.beginning", Tone::Primary, {}, {{520, 108}, "icon_play"});
    Motions::Pulse(play.object(), 0.025F, 0.8F);
    panel.btnClose = dialog.CloseButton();
}

}  // namespace Tarvo
