/*
 * Fills one day's cell with its number, its rewards and the mark of its state.
 */
#include "app/dialogs/attendance/attend_item_col.h"

#include <fmt/format.h>

#include "app/dialogs/rewards/reward_icon.h"
#include "engine/widgets/sprite_widget.h"
#include "ui/util/widget_extension.h"

namespace Tarvo {

void AttendItemCol::Init(int day, const std::vector<ChestProduct>& rewards, AttendState state) {
    WidgetExtension::SetText(lblDay, fmt::format("DAY {}", day));
    // The list must hold at least one reward, or at throws. With just one, the second set of
    // widgets is left as it was.
    DrawReward(rewards.at(0), lblAmount, sprReward);
    if (rewards.size() > 1) DrawReward(rewards[1], lblAmount2, sprReward2);
    widClaimed->SetActive(state == AttendState::Claimed);
    widOpened->SetActive(state == AttendState::Opened);
    widLocked->SetActive(state == AttendState::Locked);
}

// Every label gets the same text, such as X5 for an amount of 5.
void AttendItemCol::DrawReward(ChestProduct reward, const Labels& labels, const Sprites& sprites) {
    WidgetExtension::SetText(labels, fmt::format("X{}", reward.amount));
    for (const Ref<SpriteWidget>& sprite : sprites) RewardIcon::Show(*sprite, reward.type);
}

}  // namespace Tarvo
