/*
 * Builds both level-up panels from a common base of two views: one celebrates the new level and
 * its coins, the other offers a reward. BuildLevelUp makes both and fills the shared fields, then
 * returns the reward view, to which the even panel adds a crate and the odd one a prize. The views
 * overlap, so the panel has to show them one after the other.
 */
#include "app/dialogs/level_up/panel_level_up.h"
#include "content/panels/panels.h"
#include "content/theme/motions.h"
#include "content/widgets/offer_buttons.h"
#include "content/widgets/prizes.h"

namespace Tarvo {
namespace {

constexpr Vec2 PRIZE_AT{0, 150};
// Shared by the coins in the level view and the burst, so the burst starts where the coins were
// shown.
constexpr Vec2 COINS_AT{0, -110};
constexpr Vec2 OFFER_AT{0, -250};
constexpr Vec2 OFFER_SIZE{460, 104};

// Takes the base class, as both panels have these fields. The level and the coin amount stay empty
// until the panel sets them.
void BuildLevelView(LevelUpPanelBase& panel, const Builder& view) {
    panel.widLevel = view.object().Get<Widget>();
    view.Rays(PRIZE_AT, 600);
    const Builder badge(view.Icon("badge_level", PRIZE_AT, 320));
    Motions::PopIn(badge.object(), 0.3F, 0.1F);
    panel.lblLevel = badge.Line("", {0, 6}, TextStyles::Number(112), 180);
    Confetti(view, PRIZE_AT, "SFX_level_up");

    const Builder coins = view.Group("Coins", COINS_AT);
    coins.Icon("coins_small", {-86, 0}, 150);
    panel.lblCoinAmount = coins.Line("", {96, 0}, TextStyles::Number(76, Palette::YELLOW), 190);
    // The button sits in a group of its own, so the fade applies to the way on and leaves the
    // badge and coins alone.
    const Builder way = view.Group("Continue", {0, -370});
    Motions::FadeIn(way.object());
    panel.btnClose = way.Button("btnClose", "@common.continue", Tone::Primary, {});
}

/// Returns the reward view, which lacks only the reward.
Builder BuildLevelUp(LevelUpPanelBase& panel, std::string_view pitch, std::string feedback) {
    const PrizePopup popup(panel, "@level_up.title", Tone::Info);
    BuildLevelView(panel, popup.Group("widLevel"));

    const Builder view = popup.Group("widReward");
    panel.widReward = view.object().Get<Widget>();
    Motions::PopIn(view.object(), 0.7F);
    view.Line(pitch, {0, -120}, TextStyles::Loud(38));
    panel.btnAd =
        VideoOffer(view, "btnAd", "@common.claim", OFFER_AT, {OFFER_SIZE, std::move(feedback)});
    panel.btnNo = view.Button("btnNo", "@common.no_thanks", Tone::Plain, {0, -370}, {{340, 84}});
    // The burst hangs on the popup and not on either view, so hiding a view does not hide the
    // burst.
    panel.widCoinBurst = CoinBurst(popup, COINS_AT);
    return view;
}

}  // namespace

void BuildLevelUpEven(SceneObject& root) {
    auto& panel = root.Add<PanelLevelUpEven>();
    const Builder view = BuildLevelUp(panel, "@level_up.block", "");
    view.Rays(PRIZE_AT, 560);
    const auto [picture, number] = view.Crate(PRIZE_AT, 224);
    Motions::Bob(picture.object());
    panel.texRewardUnit = picture;
    panel.lblRewardLevel = number;
    // Takes the place and size of btnAd from BuildLevelUp, so the two would cover each other if
    // both were active. The panel has to choose between the free claim and the video.
    panel.btnClaimFree =
        view.Button("btnClaimFree", "@common.claim", Tone::Primary, OFFER_AT, {OFFER_SIZE});
}

void BuildLevelUpOdd(SceneObject& root) {
    auto& panel = root.Add<PanelLevelUpOdd>();
    const Builder view = BuildLevelUp(panel, "@level_up.prize", PanelType::COMPLETE_BUY_ITEM);
    const auto [icon, amount] = Prize(view, PRIZE_AT);
    panel.sprReward = icon;
    panel.lblAmount = amount;
}

}  // namespace Tarvo
