/*
 * Offers up to three later starting points besides a run from the beginning. OnAwake derives the
 * goals from the last cleared one and fills the rows in ascending order, so the last filled row is
 * the nearest and takes the video, while the earlier ones cost coins. The plain button and a
 * completed purchase both end in StartRun, which sets the mode before the scene changes.
 */
#include "app/dialogs/stage_select/panel_select_stage.h"

#include <fmt/ranges.h>

#include "app/offers/widget_product_buy.h"
#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/texture_widget.h"
#include "services/analytics/analytic_helper.h"
#include "storage/game/game.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "ui/navigation/scene_type.h"

namespace Tarvo {
namespace {

constexpr std::array CLICK_ACTIONS{AnalyticHelper::TitleActions::click_l1,
                                   AnalyticHelper::TitleActions::click_l2,
                                   AnalyticHelper::TitleActions::click_l3};
constexpr std::array START_ACTIONS{AnalyticHelper::TitleActions::start_l1,
                                   AnalyticHelper::TitleActions::start_l2,
                                   AnalyticHelper::TitleActions::start_l3};

void Report(const char* action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION, action);
}

// Lists up to ROW_COUNT goals below the last cleared one. With 9 cleared and a minimum of 7 it
// yields 7 and 8; with a minimum of 9 it yields none.
std::vector<int> SkippedGoals(int lastClearedGoal) {
    std::vector<int> goals;
    for (int goal = lastClearedGoal - PanelSelectStage::ROW_COUNT; goal < lastClearedGoal; ++goal) {
        if (goal >= GameSettings::instance().skippedGoalMin) goals.push_back(goal);
    }
    return goals;
}

Money CoinPriceOfRow(int index) {
    const GameSettings& settings = GameSettings::instance();
    // Row 0 has a price of its own; a coin offer in a later row takes the second.
    return {MoneyType::coin, index == 0 ? settings.priceStageSkip1 : settings.priceStageSkip2};
}

}  // namespace

void PanelSelectStage::OnAwake() {
    const int lastClearedGoal = GameData::instance().GetLastClearedGoal();
    const std::vector<int> goals = SkippedGoals(lastClearedGoal);
    Log::Info("lastClearedGoal={} / AG={}", lastClearedGoal,
              fmt::format("{}", fmt::join(goals, ", ")));

    const int offered = static_cast<int>(goals.size());
    for (int index = 0; index < ROW_COUNT; ++index) {
        // For two goals, row 0 shows coins, row 1 the video and row 2 its lock. For none, `offered
        // - 1` is -1, which no row matches, and all are locked.
        const bool isNearest = index == offered - 1;
        rows[index].widLocked->SetActive(index >= offered);
        rows[index].btnAd->object().SetActive(isNearest);
        rows[index].btnCoin->object().SetActive(index < offered - 1);
        if (index < offered) Offer(index, goals[index], isNearest);
    }
}

void PanelSelectStage::OnStart() {
    btnClose->onClick.Add({this, &PanelSelectStage::OnClick_Close});
    btnPlay->onClick.Add({this, [this] { StartRun(AnalyticHelper::TitleActions::start, -1); }});
}

void PanelSelectStage::Offer(int index, int goal, bool isNearest) {
    const Row& row = rows[index];
    if (goal > 0) {
        // The picture and label show the goal after the one passed on: with 9 cleared, the nearest
        // row starts from 8 and shows 9.
        row.texGoal->SetPicture(GameData::GetUnitTexture(UnitType::Block, goal + 1));
        row.lblGoal->SetText(GameData::ConvertLevelToLabel(goal + 1));
    }

    const Money price = isNearest ? Money::DEFAULT_PRICE_AD : CoinPriceOfRow(index);
    // Takes index and goal by value, since the purchase may complete after this call has returned.
    const auto onComplete = [this, index, goal](bool success) {
        if (success) StartRun(START_ACTIONS[index], goal);
    };
    WidgetProductBuy& offer = isNearest ? *row.btnAd : *row.btnCoin;
    offer.Init({ProductItemType::stage, goal, 1, price},
               isNearest ? AnalyticHelper::RewardAdLocations::stage : "",
               [index] { Report(CLICK_ACTIONS[index]); }, {}, {this, onComplete});
}

void PanelSelectStage::StartRun(const char* action, int goal) {
    Report(action);
    Game::SetMode(GameMode::Default, goal, true);
    navigationController->ChangeScene(SceneType::GAME);
}

void PanelSelectStage::OnClick_Close() {
    Report(AnalyticHelper::TitleActions::cancel_select);
    Close();
}

}  // namespace Tarvo
