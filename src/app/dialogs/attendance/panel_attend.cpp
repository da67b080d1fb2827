/*
 * Grants the daily gift and leads on to the reward dialog. Init queues the gift and records the
 * visit before the player chooses anything. Closing shows the gift as it is, while a completed
 * video queues it a second time. Once the reward dialog closes, this panel closes too and applies
 * the queue.
 */
#include "app/dialogs/attendance/panel_attend.h"

#include "app/dialogs/attendance/attend_item_col.h"
#include "app/dialogs/rewards/panel_reward_attend.h"
#include "app/offers/widget_product_buy.h"
#include "engine/widgets/button.h"
#include "services/analytics/analytic_helper.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo {
namespace {

using AttendState = AttendItemCol::AttendState;

void Report(const char* action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::ATTEND_ACTION, action);
}

// With today as 3, days 1 and 2 are claimed, 3 is opened and 4 onwards are locked.
AttendState StateOf(int day, int today) {
    if (day == today) return AttendState::Opened;
    return day < today ? AttendState::Claimed : AttendState::Locked;
}

void RecordVisit(int day, const std::string& date) {
    EncryptedPrefs::SetString("_VISIT", date);
    AchieveControl::instance().Set(AchieveHelper::DAILY_VISITS, {}, {}, false, day);
    AchieveControl::instance().Flush();
}

}  // namespace

void PanelAttend::Init(int visitCount, const std::string& today) {
    if (!Constants::ATTEND_REWARDS.contains(visitCount)) visitCount = 1;
    rewards_ = Constants::ATTEND_REWARDS.at(visitCount);
    QueueRewards();
    RecordVisit(visitCount, today);

    for (const auto& [day, rewards] : Constants::ATTEND_REWARDS) {
        // Day 1 sits at index 0. A day without a cell makes at throw.
        items.at(day - 1)->Init(day, rewards, StateOf(day, visitCount));
    }
    // The button shows only the first reward, though the video doubles them all.
    const ChestProduct first = rewards_.front();
    btnAd->Init(
        {first.type, 0, first.amount, Money::DEFAULT_PRICE_AD},
        AnalyticHelper::RewardAdLocations::attend,
        [] { Report(AnalyticHelper::RewardActions::more); },
        [](bool success) {
            if (success) AchieveHelper::WatchAd();
        },
        {this, &PanelAttend::OnCompleteBuy});
}

void PanelAttend::OnStart() {
    btnClose->onClick.Add({this, &PanelAttend::OnClick_Close});
}

void PanelAttend::GoBack() {
    OnClick_Close();
}

void PanelAttend::OnBeforeClosing() {
    GameData::instance().ApplyRewardQueue();
}

void PanelAttend::QueueRewards() const {
    for (const ChestProduct& reward : rewards_) {
        GameData::instance().IncrItem(reward.type, reward.amount, true);
    }
}

// The multiplier is only passed to the dialog; the amounts come from the queue. A reward of 5 is
// queued twice after a video, making 10, and shown with a multiplier of 2.
void PanelAttend::ShowRewards(int multiplier) {
    const auto dialog =
        navigationController->PushPanel<PanelRewardAttend>(PanelType::REWARD_ATTEND);
    KeepHiddenWhenUncovered();
    dialog->onClose.AddOnce({this, [this] { Close(true); }});
    dialog->Init(rewards_, multiplier);
}

void PanelAttend::OnClick_Close() {
    Report(AnalyticHelper::RewardActions::close);
    ShowRewards(1);
}

void PanelAttend::OnCompleteBuy(bool success) {
    // After a failed video the panel stays open with the single gift still queued.
    if (!success) return;
    QueueRewards();
    ShowRewards(2);
}

}  // namespace Tarvo
