/*
 * Builds the popups that hand over a prize: a bought item, coins, an attendance reward and a chef.
 * The first three show confetti and a prize at one shared spot, then call AddClosing for the claim
 * button and the coin burst, and keep the group it returns as widButtons. The chef popup shows a
 * portrait instead and places two buttons of its own. The labels and pictures are stored in the
 * panel's fields, through which the panel can fill them.
 */
#include "app/dialogs/rewards/panel_complete_buy_item.h"
#include "app/dialogs/rewards/panel_reward_attend.h"
#include "app/dialogs/rewards/panel_reward_chef.h"
#include "app/dialogs/rewards/panel_reward_coin.h"
#include "content/panels/panels.h"
#include "content/theme/motions.h"
#include "content/widgets/prizes.h"

namespace Tarvo {
namespace {

constexpr Vec2 PRIZE_AT{0, 90};
constexpr float PRIZE_SIDE = 260;

/// Adds the way out and the coin total. Returns the group of the button.
SceneObject& AddClosing(VPanelCompleteBuy& panel, const Popup& popup) {
    const Builder buttons = popup.Group("Buttons", {0, -310});
    Motions::FadeIn(buttons.object());
    panel.btnClose = buttons.Button("btnClose", "@reward.great", Tone::Primary, {});
    // The burst starts from the place of the prize, so PRIZE_AT moves both at once.
    panel.widCoinBurst = CoinBurst(popup, PRIZE_AT);
    return buttons.object();
}

}  // namespace

void BuildCompleteBuyItem(SceneObject& root) {
    auto& panel = root.Add<PanelCompleteBuyItem>();
    const PrizePopup popup(panel, "@reward.item", Tone::Primary);
    Confetti(popup, PRIZE_AT);
    const auto [icon, amount] = Prize(popup, PRIZE_AT, PRIZE_SIDE);
    panel.sprReward = icon;
    panel.lblAmount = amount;
    panel.widButtons = AddClosing(panel, popup);
}

void BuildRewardCoin(SceneObject& root) {
    auto& panel = root.Add<PanelRewardCoin>();
    const PrizePopup popup(panel, "@reward.coins", Tone::Coin);
    Confetti(popup, PRIZE_AT);
    // The picture is fixed here, so the panel is given just the count and no icon.
    panel.lblAmount = Prize(popup, PRIZE_AT, PRIZE_SIDE, "coins_large").count;
    panel.widButtons = AddClosing(panel, popup);
}

void BuildRewardAttend(SceneObject& root) {
    auto& panel = root.Add<PanelRewardAttend>();
    const PrizePopup popup(panel, "@reward.attend", Tone::Info);
    Confetti(popup, PRIZE_AT);

    // Two layouts share the same place, one for a single prize and one for a pair. Both are built
    // active, and the panel gets the root of each, so it can switch between them.
    const Builder one = popup.Group("Reward");
    const auto [icon, amount] = Prize(one, PRIZE_AT, PRIZE_SIDE);
    panel.widReward = one.object();
    panel.sprReward = icon;
    panel.lblAmount = amount;

    // This group stands at PRIZE_AT itself, so its children use offsets from there, while the
    // group above stays at the origin and passes PRIZE_AT on to Prize.
    const Builder several = popup.Group("Rewards", PRIZE_AT);
    panel.widRewards = several.object();
    several.Rays({}, 700);
    // The left prize is added first, so index 0 is the left one and index 1 the right one in both
    // lists. The two lists have to grow together for an index to mean the same prize.
    for (const float x : {-135.0F, 135.0F}) {
        const CountParts reward = several.IconWithCount("SkillCoin", "", {x, 0}, 220);
        Motions::Bob(reward.icon.object());
        panel.sprRewards.emplace_back(reward.icon);
        panel.lblAmounts.emplace_back(reward.count);
    }
    panel.widButtons = AddClosing(panel, popup);
}

void BuildRewardChef(SceneObject& root) {
    auto& panel = root.Add<PanelRewardChef>();
    const PrizePopup popup(panel, "@reward.chef", Tone::Video);
    Confetti(popup, PRIZE_AT);
    const Builder portrait = popup.Group("Portrait", PRIZE_AT);
    portrait.Rays({}, 720);
    portrait.Shape("circle", Palette::MINT, {}, {380, 380});
    panel.texChef = portrait.Texture({0, 10}, {320, 352});
    // The ledge overlaps the foot of the portrait: the portrait ends at 10 - 176 = -166, and the
    // ledge reaches from -190 up to -162.
    portrait.Sprite("ledge", {0, -176}, {420, 28});
    panel.btnSelect = popup.Button("btnSelect", "@reward.chef.select", Tone::Primary, {0, -270},
                                   {.size = {480, 104}});
    panel.btnClose =
        popup.Button("btnClose", "@reward.chef.later", Tone::Plain, {0, -384}, {.size = {300, 84}});
}

}  // namespace Tarvo
