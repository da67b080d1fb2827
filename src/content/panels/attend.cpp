/*
 * Builds the attendance dialog with seven day cards, a video offer and a claim button. Each day is
 * built as three complete looks stacked on one spot, claimed, opened and locked, and the day's
 * item keeps a reference to each so that one can be shown at a time. Labels and icons are gathered
 * in lists, because the same text and picture have to be set in all three looks.
 */
#include "app/dialogs/attendance/attend_item_col.h"
#include "app/dialogs/attendance/panel_attend.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/motions.h"
#include "content/widgets/offer_buttons.h"

namespace Tarvo {
namespace {

constexpr Vec2 DAY_CARD{182, 196};
constexpr Vec2 LAST_DAY_CARD{562, 186};
constexpr float REWARD_Y = -4;

/// One look of a day: a card with its name.
Builder BuildLook(AttendItemCol& day, std::string_view sprite, Vec2 size, Color ink) {
    const Builder card(Builder(day).Sprite(sprite, {}, size));
    // Runs once for each look, so lblDay ends with three labels in the order claimed, opened,
    // locked. The name stays 28 below the top edge: y is 70 on a card 196 high and 65 on one 186
    // high.
    day.lblDay.emplace_back(card.Line("", {0, size.y / 2 - 28}, TextStyles::Body(26, ink), 150));
    return card;
}

/// Returns the group that holds the rewards.
Builder BuildRewards(AttendItemCol& day, const Builder& card, bool hasTwo) {
    const Builder rewards = card.Group("Rewards", {0, REWARD_Y});
    const auto [icon, count] = rewards.IconWithCount("SkillCoin", "", {hasTwo ? -76 : 0, 0}, 100);
    day.sprReward.emplace_back(icon);
    day.lblAmount.emplace_back(count);
    // Only the last day fills the second pair of lists. On the other days they get no entries
    // here, so code that walks them must not expect three.
    if (hasTwo) {
        const auto [icon2, count2] = rewards.IconWithCount("SkillCoin", "", {76, 0}, 100);
        day.sprReward2.emplace_back(icon2);
        day.lblAmount2.emplace_back(count2);
        for (const float x : {-204.0F, 204.0F}) rewards.Icon("icon_star", {x, 0}, 60);
    }
    return rewards;
}

AttendItemCol& BuildDay(const Builder& dialog, Vec2 at, bool isLast) {
    auto& day = dialog.Group("Day", at).object().Add<AttendItemCol>();
    const Vec2 size = isLast ? LAST_DAY_CARD : DAY_CARD;

    const Builder claimed = BuildLook(day, "card_green", size, Palette::FADED_INK);
    // The fade applies to the rewards group alone, so the tick added to the card afterwards keeps
    // its full strength.
    BuildRewards(day, claimed, isLast).object().Get<Widget>()->SetAlpha(0.4F);
    claimed.Icon("icon_done", {0, 2}, 76);
    day.widClaimed = claimed.object();

    const Builder opened = BuildLook(day, "card_yellow", size, Palette::INK);
    opened.Rays({0, REWARD_Y - 8}, 170, Colors::WHITE);
    // The last day gets smaller amounts of motion, as its card is 562 wide and not 182, and its
    // stars lie 204 from the centre.
    Motions::Sway(BuildRewards(day, opened, isLast).object(), isLast ? 1.5F : 6, 0.6F);
    Motions::Pulse(opened.object(), isLast ? 0.015F : 0.05F);
    day.widOpened = opened.object();

    const Builder locked =
        BuildLook(day, isLast ? "card_blue" : "card_white", size, Palette::FADED_INK);
    BuildRewards(day, locked, isLast);
    day.widLocked = locked.object();
    return day;
}

}  // namespace

void BuildAttend(SceneObject& root) {
    auto& panel = root.Add<PanelAttend>();
    const Dialog dialog(panel, "@attend.title", {660, 1040}, Tone::Primary);
    dialog.Line("@attend.hint", {0, 416}, TextStyles::Body(28), 560);
    // The order of building is the order of the days: the upper row from left to right is items 0
    // to 2, the lower row 3 to 5, and the wide card added after the loops is item 6.
    for (const float y : {284.0F, 80.0F}) {
        for (const float x : {-190.0F, 0.0F, 190.0F})
            panel.items.emplace_back(BuildDay(dialog, {x, y}, false));
    }
    panel.items.emplace_back(BuildDay(dialog, {0, -119}, true));
    panel.btnAd = VideoOffer(dialog, "btnAd", "@attend.double", {0, -290});
    panel.btnClose = dialog.Button("btnClose", "@common.claim", Tone::Primary, {0, -408});
    // The prize shows alone, and as it goes, the answered gift does not come back.
    panel.autoHideTargets = {dialog.object()};
}

}  // namespace Tarvo
