#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/rules/gravity.h"
#include "board/rules/levels.h"
#include "board/units/unit_data.h"
#include "engine/tween/tween.h"
#include "storage/game/economy_types.h"
#include "storage/game/milestones.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class GameDialogs;
class GameEnvironment;
class GameModel;
class ItemButton;
class UnitBase;
class UnitDragGuide;
enum class VfxEffectType;
enum class VfxUIEffectType;
struct GameStatus;
struct Gesture;

/// The game screen: the root panel of the game scene and the controller of the board. It builds
/// the stages, steers the falling unit, resolves each turn, saves the run and opens the dialogs.
/// Each heading below names the file of this folder that holds its functions.
class PanelGame : public PanelBase {
public:
    PanelGame();
    ~PanelGame() override;

    Ref<Button> btnPause;
    Ref<Button> btnShop;
    /// The pointer that invites the first visit to the shop, and its button.
    Ref<SceneObject> widShopTutorial;
    Ref<Button> btnShopTutorial;
    /// Shown while a user level can be claimed.
    Ref<SceneObject> widLevelUp;
    Ref<Button> btnLevelUp;
    Ref<SceneObject> widLevelUpTutorial;
    Ref<Button> btnLevelUpTutorial;
    /// Present only with the debug controls.
    Ref<Button> TEST_btnReport;
    Ref<GameEnvironment> env;
    Ref<UnitDragGuide> guide;
    Ref<GameDialogs> dialogs;
    std::vector<Ref<ItemButton>> btnUseItem;

    /// How the units fall off a cleared board, to a height in the world.
    float tweenClearFallDuration = 0.88F;
    float tweenClearFallStartDelayRandom = 0.4F;
    float tweenClearFallPosY = -7;
    Ease tweenClearFallEase = Ease::Linear;
    /// The delays with which the columns of carried units drop in, and the most between two units.
    float tweenNextRandomMin = 0.1F;
    float tweenNextRandomMax = 0.4F;
    float tweenNextRandomStep = 0.1F;
    /// Hidden while the first run's tutorial is open.
    std::vector<Ref<SceneObject>> hideOnTutotial;
    /// The merged blocks that make one user level.
    int condLevelUpMergeCount = 30;
    /// The parent of score, combo and overlay effects.
    Ref<Transform> pivotComboMessage;
    float tweenShuffleDuration = 0.44F;
    float tweenShuffleDelayIncr = 0.1F;
    Ease tweenShuffleEase = Ease::Linear;

    /// Null until the screen has started.
    GameModel* model() const { return model_.get(); }
    /// A stage is built and play may go on.
    bool isReady() const { return isReady_; }
    /// A turn is being resolved.
    bool isWaitingDropAndHit() const { return isWaitingDropAndHit_; }
    int stage() const { return stage_; }
    int goal() const { return goal_; }
    BoardSize boardSize() const;

    // panel_game.cpp

    /// Saves the run and opens the pause dialog.
    void OnAppPause();
    /// Opens the tap-to-resume dialog, unless a turn or a change of stage is under way.
    void OnAppResume();
    /// The levels of the units within the range of new blocks or above it, counted from its start.
    std::vector<int> GetUnitLevels() const;

    // input.cpp

    /// Whether the player may steer the current unit; without `checkSpawned` it has only to have
    /// grown to its size.
    bool CanInteraction(bool checkSpawned = true) const;
    /// As above, also for a unit that is still appearing.
    bool CanInteractionTopLine() const;
    /// The column that the unit gets to on its way to `targetCol`.
    int DirectMoveSimulate(const UnitBase& unit, int targetCol) const;

    // items.cpp

    bool CanUseItem() const;

    // game_over.cpp

    /// Gives the run up and starts a new one at the first stage.
    void RestartGame();
    /// Rebuilds the stage from its saved status.
    void ReloadStage();

    // diagnostics.cpp

    std::string GetPanelDescription() const override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void AfterShow(bool visible) override;
    void BeforeHide(bool visible) override;
    void OnFrame() override;

private:
    using Unit = Ref<UnitBase>;
    using Units = std::vector<Unit>;
    using Panel = Ref<UIPanelController>;
    /// Pushes a dialog and returns it, or none.
    using Opener = std::function<Panel()>;
    using TutorialStep = AnalyticHelper::TutorialTypes;

    /// What set a turn off, which decides how it ends.
    enum class TurnCause { Landing, Item, KeptBoard };

    struct TouchState {
        /// The touch began over a column that the unit cannot reach.
        bool canceled = false;
        bool dragStarted = false;
        /// The unit has changed its column during this touch.
        bool dragging = false;
    };

    // panel_game.cpp
    /// While a panel covers the board, the chef and the guest hold still with it.
    void RestFigures(bool rest);
    void CheckCSS();
    void CheckSocial(bool blockUI, bool delay, bool useLoginPanel);
    void DoCheckSocial();
    void OnSocial_LoginBefore();
    void OnSocial_LoginFinished(bool success);
    void OnSocial_Completed(bool success);
    Routine DoCheckStart();
    void FlowInit_Start();
    void InitGame();
    void OpenTutorial();
    void StartGame(bool passAppResume);
    void ResetEnv(bool hideGoal, bool resetGuestId);
    void SetRunStarted(bool isStarted);
    void PublishUserLevel() const;
    void OnClose_PanelPause(bool restart);
    void HideUI();
    void ShowUI();
    bool isTopPanel() const;
    int unitLevelOffset() const { return unitLevels_.min - 1; }

    // stage_building.cpp
    void StartNewRun();
    int GetGoalLevel(int stage) const;
    void SetupUnitLevelRange(int stage);
    void OpenStageStart(int stage, const Action& build = {});
    void ShowStageStart(int stage);
    void MakeStage(int stage, std::vector<UnitData> carried = {}, int unitLevel = 0);
    void MakeStageWithPreviousUnits(int stage, int unitLevel);
    void BeginStage(int stage);
    void SetStage(int stage);
    void DropIn(const std::vector<UnitData>& carried);
    void FinishStageBuild();
    void StartChestTime();
    void CheckVisit();

    // spawning.cpp
    Unit PlaceUnit(const UnitData& data);
    Unit SpawnUnit(UnitType type, int level, int x, int y, bool removeNextQueue);
    void SpawnCurrentUnit(int level = 0);
    void Serve(UnitBase& unit, bool dropAtOnce);
    UnitData GetNextUnit(bool onlyBlockType);
    UnitData AddNextUnit(const UnitData& data, bool clearOthers = false);
    void RemoveNextUnit(UnitType type, int level);
    bool IsNextUnit(UnitType type, int level) const;
    int GetNextBlockUnitLevel() const;

    // input.cpp
    void OnGesture_TouchStart(const Gesture& gesture);
    void OnGesture_TouchDown(const Gesture& gesture);
    void OnGesture_TouchUp(const Gesture& gesture);
    void OnGesture_SimpleTap(const Gesture& gesture);
    void TakeTouchDepth();
    int GetTouchCellX(const Gesture& gesture) const;
    int VisualCol(const UnitBase& unit) const;
    int DirectMoveSimulateTopLine(const UnitBase& unit, int targetCol) const;
    bool CanMoveLR(int row, int col, int visualRow, int step) const;
    bool CanMoveLRTopLine(int row, int col, int visualRow, int step) const;
    bool DirectMove(UnitBase& unit, int targetCol, bool isTopLine);
    void Drag(int targetCol);
    void SnapToCol(UnitBase& unit, int col) const;
    void OnDragged(UnitBase& unit);
    void ForceDrop(UnitBase& unit);
    void ResetTouch() { touch_ = {}; }
    void ClearTouch() { touch_ = {.canceled = touch_.canceled}; }

    // turn.cpp
    void OnDropped(UnitBase& unit);
    void OnDropFinished(UnitBase& unit);
    void WarnInItemMode(const UnitBase& unit) const;
    void MoveCell(UnitBase& unit, int col, int row);
    void Vacate(const UnitBase& unit);
    void CollectOverlapped(const UnitBase& unit, int col);
    void CheckMove(Unit landed = {});
    void CheckItemUse();
    void CheckEmptySpace();
    Routine RunTurn(TurnCause cause, Unit landed);
    Routine Settle(TurnCause cause);
    void ReleaseScreen();
    void EndTurn(TurnCause cause);
    bool DropUnit();
    Routine WaitEndOfMovingAsync();
    Routine WaitFirstEndOfMovingAsync();
    void ClearRemovedUnits();

    // merges.cpp
    bool CheckHit();
    bool CheckMerge(const Units& units);
    bool CheckHitOne(UnitBase& unit);
    Unit GetUnitLeft(const UnitBase& unit) const;
    Unit GetUnitRight(const UnitBase& unit) const;
    Unit GetUnitBottom(const UnitBase& unit) const;
    void MergeBlocks(const Units& absorbed, Unit survivor);
    void MergeCoins(const Units& absorbed, Unit survivor);
    Unit MergeTo(Unit unit, Vec3 position, Callback<bool> onMerged);
    void PlayGrowth(Unit unit, int amount);
    void Grow(UnitBase& unit, int amount);
    void AwardMerge(UnitBase& block, int count);
    void CelebrateMerge(UnitBase& unit);

    // hits.cpp
    bool IsOnBoard(UnitBase& unit) const;
    bool Remove(UnitBase& unit);
    Unit KillUnit(Unit unit, float delay);
    void Collect(const Unit& found);
    void HitCoin(UnitBase& coin);
    void HitChest(UnitBase& chest);
    Panel OpenChest();
    void ForceKill(Unit item, Unit target);
    void BlowUp(const Unit& unit, VfxUIEffectType effect);
    void ForceLevelUp(Unit item, Unit target, VfxEffectType effect);
    void RaiseBlock(Unit block);
    void ShowOverlayEffect(VfxUIEffectType effect, const Unit& target = {}, Action onFinished = {});
    void OnCombo(int amount);
    void OnChest();

    // items.cpp
    void OnUseItem(ProductItemType type);
    void CheckItemMode();
    void RefuseItem();
    void OnClose_PanelItemUse(Unit target);
    void DoShuffle();
    void EndItemTurn();

    // stage_clear.cpp
    void OnStageClear();
    void NextStage();
    void FlowStageClear();
    void FlowStageClear_OnClosed_PanelStageClearBefore();
    Routine LeaveClearedStage();
    void FlowStageClear_Anim();
    void FlowStageClear_End();
    void FlowStageClear_WithoutAnim();
    void CarryIntoStage(int stage);
    void RequeueCurrentUnit();
    Unit FindGoalUnit() const;
    void Discard(UnitBase& unit);

    // game_over.cpp
    void OnBoardFull();
    void WillGameOver();
    void OnGameOver();
    void QueueGameOverDialog();
    void OnClose_PanelGameOver(bool revive);
    void RetryStage();
    std::vector<UnitData> ClearBoard(bool resetGuestId);
    std::vector<UnitData> RemoveUnits(int goal);

    // user_level.cpp
    bool CanLevelUp() const;
    void OnClick_LevelUp();
    Panel OpenLevelUp(int userLevel);
    void OnClose_PanelLevelUp(int level);
    void OnClosed_PanelLevelUp();

    // saved_status.cpp
    GameStatus CaptureStatus(std::span<const Unit> gone = {}, const Unit& raised = {}) const;
    void SaveGameStatus() const;
    void SaveGameStatus_ItemBomb(std::span<const Unit> targets) const;
    void SaveGameStatus_ItemLevelUp(const Unit& target) const;
    void RestoreGameStatus(bool passAppResume);
    std::optional<GameStatus> ReadStatus(const std::string& text) const;
    void MakeSavedStage(const GameStatus& status, bool passAppResume);
    Unit SpawnSerializedUnit(const UnitData& data, bool spawnExtraUnit);
    Unit SpawnSerializedUnit(const std::string& text, bool spawnExtraUnit);
    void ResumeSavedStage();

    // dialog_queue.cpp
    void AddPanelQueue(Opener opener);
    void CheckPanelQueue();
    static void AfterClose(const Panel& dialog, Action next);
    bool CanOpenPanel() const;
    static void ReportButton(const char* button);
    void OnClick_Pause();
    void OnClick_Shop();

    // tutorial.cpp
    void LoadTutorialFlags();
    bool IsPending(TutorialStep step) const;
    void CompleteTutorialStep(TutorialStep step);
    void DismissShopTutorial();
    void DismissLevelUpTutorial();
    bool isPointerShown() const;
    void UpdateTutorialState();
    bool CanUnlockShop();
    bool UpdateShopTutorialState(bool canUnlockShop, bool canInteraction);
    void UpdateLevelUpTutorialState(bool canLevelUp);

    // diagnostics.cpp
    std::string Describe(bool asReport) const;
    void OnClick_Report();

    std::unique_ptr<GameModel> model_;
    int stage_ = 0;
    int goal_ = 0;
    /// The levels of new blocks.
    LevelRange unitLevels_;
    /// The highest level that a block has had in this stage.
    int levelMax_ = 0;
    /// What comes next, head first.
    std::vector<UnitData> unitQueue_;
    /// The blocks that the next stage's build drops onto the board.
    std::vector<UnitData> nextStageUnits_;

    bool isReady_ = false;
    /// The board is full, and the game ends once that has been shown.
    bool willDead_ = false;
    bool isDead_ = false;
    bool isClear_ = false;
    bool waitNextStage_ = false;
    bool canUseItem_ = false;
    float elapsed_ = 0;
    float idleElapsed_ = 0;

    TouchState touch_;
    /// The screen depth of the board's plane, taken as a touch begins and used while it lasts.
    float touchSZ_ = 0;
    RoutineHandle turn_;
    bool isWaitingDropAndHit_ = false;
    bool isWaitItemAction_ = false;
    Unit currDroppedUnit_;
    /// The units that are on their way into a survivor.
    Units absorbedUnits_;
    Timeline tweenClear_;
    Timeline tweenShuffle_;

    std::deque<Opener> panelQueue_;
    /// Runs once, when the queue is next found empty.
    Action onFinishedPanelQueue_;
    int tick_ = 0;

    /// The stored tutorial flags that are not set yet, kept here because play asks every frame.
    std::vector<TutorialStep> pendingTutorialSteps_;
    bool needShopTutorial_ = false;
    bool needLevelUpTutorial_ = false;
    std::optional<int> coinsAtChefCheck_;
    bool canBuyChef_ = false;

    bool isInitializedSocial_ = false;
    bool socialConnectWithUIBlocker_ = false;
    bool socialConnectWithPanelSocial_ = false;
};

}  // namespace Tarvo
