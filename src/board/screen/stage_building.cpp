#include <algorithm>

#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/rules/carried_units.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "core/numbers/math_util.h"
#include "core/time/time_util.h"
#include "services/analytics/analytic_helper.h"
#include "storage/achievements/achieve_control.h"
#include "storage/game/constants.h"
#include "storage/game/game.h"
#include "storage/game/game_data.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

int LastClearedGoal() {
    return GameData::instance().GetLastClearedGoal(GameSettings::instance().initialGoalA);
}

/// Whether `today` comes after the day of the last gift, both written "yyyyMMdd". A stored day that
/// does not read as one pays, so that a damaged text costs no gift.
bool IsAfterLastGift(std::string_view lastGift, std::string_view today) {
    constexpr std::string_view DAY_CODE = "yyyyMMdd";
    const std::optional<DateTime> last = DateTime::TryParseExact(lastGift, DAY_CODE);
    return !last || TimeUtil::GetDateTime(today, DAY_CODE) > *last;
}

}  // namespace

/// A run that skips to a goal begins after that goal's stage, with its block in hand.
void PanelGame::StartNewRun() {
    const int skipped = Game::skipStageId;
    if (skipped <= 0) return OpenStageStart(1);

    if (LastClearedGoal() < skipped) {
        GameData::instance().SetLastPlayedGoal(skipped);
        GameData::instance().SetLastClearedGoal(skipped);
    }
    const int next =
        StageOfGoal(skipped, LastClearedGoal(), GameSettings::instance().initialGoalB) + 1;
    OpenStageStart(next, {this, [this, next, skipped] { MakeStage(next, {}, skipped); }});
}

int PanelGame::GetGoalLevel(int stage) const {
    return GoalLevel(stage, LastClearedGoal(), GameSettings::instance().initialGoalB);
}

void PanelGame::SetupUnitLevelRange(int stage) {
    const LevelRules rules{{env->initialBlockLevelMin, env->initialBlockLevelMax},
                           env->condGoalIncrBlockLevel,
                           env->blockLevelMinDecr};
    unitLevels_ = UnitLevelRange(stage, goal_, rules);
}

/// `build` makes the stage, once its dialog and all that are queued have been seen.
void PanelGame::OpenStageStart(int stage, const Action& build) {
    onFinishedPanelQueue_ = build ? build : Action(this, [this, stage] { MakeStage(stage); });
    const bool asksForReview =
        GameData::instance().CanShowReview(AnalyticHelper::ReviewLocations::ingame);
    if (!asksForReview) return ShowStageStart(stage);
    AfterClose(dialogs->Open(PanelType::REVIEW), {this, [this, stage] { ShowStageStart(stage); }});
}

void PanelGame::ShowStageStart(int stage) {
    GameData::instance().ResetGuestId(0);
    const Action welcomeGuest(this, [this] {
        if (panelQueue_.empty()) CheckVisit();
        CheckPanelQueue();
        env->UpdateGuest();
        env->ToggleGuest(true);
        env->PlayAnim_Appear();
    });
    AfterClose(dialogs->OpenStageStart(GetGoalLevel(stage)), welcomeGuest);
}

/// With nothing carried, the first unit is a block of `unitLevel`, or for 0 the head of the queue.
void PanelGame::MakeStage(int stage, std::vector<UnitData> carried, int unitLevel) {
    BeginStage(stage);
    std::erase_if(carried, [this](const UnitData& unit) { return IsOutgrown(unit, unitLevels_); });
    model_->units.clear();
    carried.empty() ? SpawnCurrentUnit(unitLevel) : DropIn(Redeal(carried, boardSize()));
    FinishStageBuild();
}

void PanelGame::MakeStageWithPreviousUnits(int stage, int unitLevel) {
    BeginStage(stage);
    ClearRemovedUnits();

    Units bottomFirst = model_->units;
    std::ranges::sort(bottomFirst, {},
                      [](const Unit& unit) { return std::pair(-unit->y(), unit->x()); });
    model_->ClearGrid();
    for (const Unit& unit : bottomFirst) {
        unit->SetNextHash();
        model_->SetCell(unit->x(), unit->y(), unit->hash());
    }

    Units outgrown = model_->units;
    std::erase_if(outgrown, [this](const Unit& unit) {
        return !IsOutgrown(unit->ToUnitData(), unitLevels_);
    });
    for (const Unit& block : outgrown) BlowUp(block, VfxUIEffectType::Bomb);
    outgrown.empty() ? SpawnCurrentUnit(unitLevel) : CheckEmptySpace();
    FinishStageBuild();
}

void PanelGame::BeginStage(int stage) {
    SetStage(stage);
    GameData::instance().SetLastPlayedGoal(goal_);
    // A block left in the queue by an earlier run could be past this goal, which ends all input.
    std::erase_if(unitQueue_, [this](const UnitData& unit) {
        return IsOutgrown(unit, unitLevels_) ||
               (unit.type == UnitType::Block && unit.level >= goal_);
    });
    model_->lastCol = model_->centerCol;
}

void PanelGame::SetStage(int stage) {
    UnitBase::ResetInitialHash();
    stage_ = stage;
    goal_ = GetGoalLevel(stage);
    SetupUnitLevelRange(stage);
    env->SetGoal(goal_);
}

/// The columns rain in one after another. The turn that follows serves the first unit.
void PanelGame::DropIn(const std::vector<UnitData>& carried) {
    const int cols = env->gridCols;
    std::vector<float> delays;
    delays.reserve(cols);
    for (int col = 0; col < cols; ++col) {
        delays.push_back(tweenNextRandomMin +
                         (tweenNextRandomMax - tweenNextRandomMin) / float(cols) * float(col));
    }
    ListExtension::Shuffle(delays);

    for (const UnitData& data : carried) {
        const Unit unit = SpawnUnit(data.type, data.level, data.x, data.y, false);
        const bool isLast = &data == &carried.back();
        unit->InitialDrop(delays[data.x], isLast ? Action(this, [this] { CheckMove(); }) : nullptr);
        delays[data.x] += MathUtil::RandomRangeFloat(0, tweenNextRandomStep);
    }
}

void PanelGame::FinishStageBuild() {
    model_->ReorderUnits(model_->currUnit, true);
    StartChestTime();
    SaveGameStatus();
    isReady_ = true;
    isClear_ = false;
    AnalyticHelper::ReportGameStart(GameData::instance().GetCurrPlayingGoal());
    StartRoutine(WaitFirstEndOfMovingAsync());
}

void PanelGame::StartChestTime() {
    env->StartChestTime(std::ranges::none_of(
        model_->units, [](const Unit& unit) { return unit->type() == UnitType::Chest; }));
}

/// Queues the day's gift, once the player has cleared a first stage. Each day pays once, and a day
/// before the last one paid, as after the clock was set back, pays nothing.
void PanelGame::CheckVisit() {
    if (IsPending(TutorialStep::first_clear_64)) return;
    const std::string today = TimeUtil::GetYYYYMMDD();
    if (!IsAfterLastGift(EncryptedPrefs::GetString("_VISIT", ""), today)) return;

    const int visits = AchieveControl::instance().Get("visit_daily");
    const int day = visits < Constants::ATTEND_DAYS ? visits + 1 : 1;
    AddPanelQueue([this, day, today] { return dialogs->OpenAttend(day, today); });
}

}  // namespace Tarvo
