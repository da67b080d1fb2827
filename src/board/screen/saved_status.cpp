/*
 * Saves a run as text and brings it back. The save methods store what CaptureStatus gathers from
 * the model, the queue and GameData; two of them describe the board as it will be once an item has
 * done its work. RestoreGameStatus takes the text out of storage, ReadStatus parses and bounds it,
 * and MakeSavedStage rebuilds the stage or, with a goal unit in the status, goes on to the next
 * one.
 */
#include "board/environment/game_environment.h"
#include "board/model/game_model.h"
#include "board/rules/game_status.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "board/units/unit_base.h"
#include "core/collections/list_extension.h"
#include "engine/base/log.h"
#include "storage/game/game_data.h"

namespace Tarvo {

/// The run as it will be once the `gone` units have left and `raised` has gained its level.
GameStatus PanelGame::CaptureStatus(std::span<const Unit> gone, const Unit& raised) const {
    const GameData& data = GameData::instance();
    GameStatus status{.stage = stage_,
                      .goal = goal_,
                      .mergeCount = data.GetMergeCount(),
                      .userLevel = data.GetUserLevel(),
                      .score = data.GetScore(),
                      .queue = unitQueue_,
                      .guestId = data.guestId(),
                      .reviveCount = data.GetReviveCount()};

    // A restore puts this unit at the head of the queue, so it is served anew and does not go on
    // from where it was.
    const Unit current = model_->keepedUnit ? model_->keepedUnit : model_->currUnit;
    if (current) status.current = current->ToUnitData();
    const Unit goalUnit = FindGoalUnit();
    if (goalUnit) status.goalUnit = goalUnit->ToUnitData();

    for (const Unit& unit : model_->units) {
        // The goal unit and the falling unit have fields of their own; listed here as well, they
        // would be stored twice.
        if (unit == goalUnit || unit == model_->currUnit || ListExtension::Has(gone, unit))
            continue;
        status.units.push_back(unit->ToUnitData());
        if (unit == raised) ++status.units.back().level;
    }
    return status;
}

void PanelGame::SaveGameStatus() const {
    GameData::SetGameData(ToText(CaptureStatus()));
}

void PanelGame::SaveGameStatus_ItemBomb(std::span<const Unit> targets) const {
    GameData::SetGameData(ToText(CaptureStatus(targets)));
}

void PanelGame::SaveGameStatus_ItemLevelUp(const Unit& target) const {
    GameData::SetGameData(ToText(CaptureStatus({}, target)));
}

/// A saved run is read at most once. Without one that can be played, a new run starts.
void PanelGame::RestoreGameStatus(bool passAppResume) {
    const std::string text = GameData::GetGameData();
    // Cleared before it is parsed, so a text that fails to restore is not met again at the next
    // start.
    GameData::ClearGameData();
    const std::optional<GameStatus> status = text.empty() ? std::nullopt : ReadStatus(text);
    status ? MakeSavedStage(*status, passAppResume) : StartNewRun();
}

// The bound belongs to the stage that will be played: stage 3 with a goal unit is bounded by the
// goal of stage 4, less 1, because MakeSavedStage goes on to stage 4. Only a FormatError gives
// none; other exceptions go to the caller.
std::optional<GameStatus> PanelGame::ReadStatus(const std::string& text) const {
    try {
        GameStatus status = ParseGameStatus(text, boardSize());
        // Only the goal unit may have reached the goal: a block there would win the stage unplayed.
        BoundBlockLevels(status, GetGoalLevel(status.stage + (status.goalUnit ? 1 : 0)) - 1);
        return status;
    } catch (const FormatError& error) {
        Log::Error("The saved game cannot be restored: {}", error.what());
        return std::nullopt;
    }
}

void PanelGame::MakeSavedStage(const GameStatus& status, bool passAppResume) {
    GameData& data = GameData::instance();
    data.ResetGuestId(status.guestId.value_or(data.guestId()));
    env->UpdateGuest();
    data.SetScore(status.score);
    PublishUserLevel();
    data.ResetReviveCount(status.reviveCount);
    unitQueue_ = status.queue;
    // After the queue is set, since that assignment would overwrite it: queue A, B and current C
    // give C, A, B.
    if (status.current) AddNextUnit(*status.current);

    if (status.goalUnit) {
        nextStageUnits_ = status.units;
        std::erase_if(nextStageUnits_,
                      [](const UnitData& unit) { return unit.type != UnitType::Block; });
        navigationController->ToggleBlockerPanel(true);
        waitNextStage_ = true;
        return CarryIntoStage(status.stage + 1);
    }

    SetStage(status.stage);
    env->ToggleGuest(true);
    model_->units.clear();
    for (const UnitData& unit : status.units) SpawnSerializedUnit(unit, true);
    model_->ReorderUnits(nullptr, true);
    StartChestTime();
    // RestoreGameStatus has emptied the storage; without this save, leaving at the resume dialog
    // would lose the run, as OnAppPause saves only when ready.
    SaveGameStatus();
    isClear_ = false;

    if (passAppResume || UINavigationController::prevScene()) return ResumeSavedStage();
    // isReady_ stays false until the dialog closes, so OnFrame runs no play behind it.
    AfterClose(dialogs->Open(PanelType::RESUME), {this, &PanelGame::ResumeSavedStage});
}

PanelGame::Unit PanelGame::SpawnSerializedUnit(const UnitData& data, bool spawnExtraUnit) {
    return data.type == UnitType::Block || spawnExtraUnit ? PlaceUnit(data) : nullptr;
}

PanelGame::Unit PanelGame::SpawnSerializedUnit(const std::string& text, bool spawnExtraUnit) {
    return text.empty() ? nullptr : SpawnSerializedUnit(ParseUnit(text), spawnExtraUnit);
}

void PanelGame::ResumeSavedStage() {
    isReady_ = true;
    CheckMove();
    StartRoutine(WaitFirstEndOfMovingAsync());
}

}  // namespace Tarvo
