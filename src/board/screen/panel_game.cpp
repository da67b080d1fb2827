/*
 * Starts the game screen and links its frame, app and dialog events to the board. OnStart leads to
 * FlowInit_Start, either directly or through a routine that keeps the loading overlay up until the
 * social check has ended. FlowInit_Start attaches the listeners, and InitGame then creates the
 * model and either restores a saved run or opens the tutorial, which itself ends in a restore. The
 * model is null until InitGame, so the frame and app handlers test isReady_ before they touch the
 * run. ResetEnv clears the turn, touch and effect state that a stage leaves behind.
 */
#include "board/screen/panel_game.h"

#include "board/environment/game_environment.h"
#include "board/environment/goal_unit.h"
#include "board/environment/next_unit.h"
#include "board/environment/unit_drag_guide.h"
#include "board/model/game_model.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/item_button.h"
#include "board/units/unit_base.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/screen.h"
#include "engine/host/display.h"
#include "engine/host/host.h"
#include "engine/input/gestures.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "scene/animation/animation_end_listener.h"
#include "services/social/social_control.h"
#include "storage/game/game.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "ui/navigation/navigation_tables.h"

namespace Tarvo {
namespace {

/// A new player's first move is a merge: a 4 falls onto a 4, and another follows.
constexpr const char* FIRST_BOARD = "style?|1|6|0|1|1|0;2:2:0|0;2:2:6||0:2|13|0";

constexpr int FRAMES_PER_QUEUE_POLL = 10;

/// Stops or restarts a figure's idle breath; whatever else it plays goes on, so that no flow
/// waits on a figure that rests.
void HoldBreath(const Ref<AnimationEndListener>& figure, std::string_view idle, bool hold) {
    if (!figure || !figure->anim) return;
    if (ClipState* state = figure->anim->FindState(idle)) state->speed = hold ? 0 : 1;
}

/// Decodes the pages of the crates, their effects, the guests and the chefs, which a page does in
/// tens of milliseconds when it is first drawn: here behind the loading card rather than in play,
/// at the first merge, as the guest comes in or as a new chef is bought over the board. Only a
/// screen that shows its pictures needs them.
void ReadRunArt() {
    if (!Host::current().display().visible()) return;
    const GameSettings& settings = GameSettings::instance();
    for (const Atlas* atlas :
         {&settings.gameAtlas(), &settings.guestAtlas(), &settings.chefAtlas()}) {
        atlas->ReadPages(Screen::density());
    }
}

}  // namespace

PanelGame::PanelGame() = default;
PanelGame::~PanelGame() = default;

void PanelGame::OnAwake() {
    SetRunStarted(true);
    Log::Info("[TARVO::PanelGame] OnAwake:: passGameLoading={}",
              UINavigationController::GetSceneHistoryCount() > 0 ? "True" : "False");
    LoadTutorialFlags();
    UpdateTutorialState();
}

void PanelGame::OnStart() {
    // Comes first because DoCheckStart waits for isInitializedSocial_, which this call sets or
    // leads to; without it the overlay would stay up.
    CheckCSS();
    const SceneInfo* scene = UINavigationController::scene();
    if (scene && scene->useLoading && navigationController->hasLoadingPanel()) {
        StartRoutine(DoCheckStart());
    } else {
        FlowInit_Start();
    }
}

void PanelGame::AfterShow(bool /*visible*/) {
    Tweens::ResumeAll();
    RestFigures(false);
}

void PanelGame::BeforeHide(bool visible) {
    PanelBase::BeforeHide(visible);
    Tweens::PauseAll();
    RestFigures(true);
}

void PanelGame::RestFigures(bool rest) {
    if (!env) return;
    if (env->nextUnit) HoldBreath(env->nextUnit->animChef, NextUnit::ANIM_STATE_IDLE, rest);
    if (env->goalUnit) HoldBreath(env->goalUnit->animGuest, GoalUnit::ANIM_STATE_IDLE, rest);
}

void PanelGame::OnFrame() {
    // model_ is null until InitGame, and isReady_ stays false until then. The alert is updated
    // before the return below, so it also hears of death.
    if (isReady_) env->ToggleAlert(model_->isDanger, isDead_);
    if (!isReady_ || isClear_ || isDead_) {
        // What was queued behind a dialog that does not run the queue itself must still open.
        if (!panelQueue_.empty()) CheckPanelQueue();
        return;
    }

    elapsed_ += Time::delta();
    idleElapsed_ += Time::delta();
    isWaitingDropAndHit_ ? guide->UpdateGuide(false) : guide->UpdateGuide();

    // Goes from 9 back to 0, so the queue is polled on every tenth frame of play.
    tick_ = (tick_ + 1) % FRAMES_PER_QUEUE_POLL;
    if (tick_ == 0) CheckPanelQueue();
    // isDead_ was false at the top of this frame, so this returns only when a call since then,
    // such as the queue check, has ended the run; the tutorial and the chest time are then left
    // alone.
    if (isDead_) return;
    UpdateTutorialState();
    if (CanInteraction()) env->UpdateChestTime();
}

void PanelGame::OnAppPause() {
    if (!isReady_) return;
    // A dead run is not written again, but the pause dialog still opens for it.
    if (!isDead_) SaveGameStatus();
    if (const Panel pause = dialogs->Open(PanelType::PAUSE)) {
        pause->onClose.AddOnce(NAMED_CALLBACK(OnClose_PanelPause));
    }
}

void PanelGame::OnClose_PanelPause(bool restart) {
    if (!restart) return;
    RestartGame();
    CheckPanelQueue();
}

void PanelGame::OnAppResume() {
    if (isReady_ && !waitNextStage_ && !isWaitingDropAndHit_) dialogs->Open(PanelType::RESUME);
}

void PanelGame::CheckCSS() {
    const bool cameFromAnotherScene = UINavigationController::GetSceneHistoryCount() > 0;
    if (cameFromAnotherScene && SocialControl::instance().canUse()) {
        isInitializedSocial_ = true;
    } else {
        // Without a blocker, after a delay and without the login dialog. isInitializedSocial_
        // turns true when the check completes, or at once if social features are disabled.
        CheckSocial(false, true, false);
    }
}

void PanelGame::CheckSocial(bool blockUI, bool delay, bool useLoginPanel) {
    if (GameSettings::instance().disableSocial) {
        isInitializedSocial_ = true;
        return;
    }
    // Kept in fields because the social callbacks come later and do not carry these choices.
    socialConnectWithUIBlocker_ = blockUI;
    socialConnectWithPanelSocial_ = useLoginPanel;
    if (blockUI) navigationController->ToggleBlockerPanel(true);
    if (!delay) return DoCheckSocial();
    StartAfterDelay({this, &PanelGame::DoCheckSocial});
}

void PanelGame::DoCheckSocial() {
    SocialControl& social = SocialControl::instance();
    // The old handlers go even if the screen is being disposed; new ones are registered only past
    // the test below, so a screen that is leaving gets none.
    social.ClearLoginHandle();
    if (willDispose() || !navigationController) return;
    social.RegistLoginHandle({this, &PanelGame::OnSocial_LoginBefore},
                             {this, &PanelGame::OnSocial_LoginFinished});
    social.Check({this, &PanelGame::OnSocial_Completed});
}

void PanelGame::OnSocial_LoginBefore() {
    if (socialConnectWithPanelSocial_ && !willDispose()) dialogs->Open(PanelType::SOCIAL_LOGIN);
}

void PanelGame::OnSocial_LoginFinished(bool /*success*/) {
    // Takes down the dialog of OnSocial_LoginBefore whatever the result. PopPanel names no panel,
    // so the same flag must guard both calls, or a login without the dialog would pop another
    // panel.
    if (socialConnectWithPanelSocial_ && !willDispose()) navigationController->PopPanel();
}

void PanelGame::OnSocial_Completed(bool /*success*/) {
    // Set on failure too: DoCheckStart waits for this flag and would otherwise keep the loading
    // overlay up for good.
    isInitializedSocial_ = true;
    if (socialConnectWithUIBlocker_ && !willDispose()) {
        navigationController->ToggleBlockerPanel(false);
    }
}

/// Builds the board behind the loading overlay, then takes the overlay away.
Routine PanelGame::DoCheckStart() {
    Game::flags().waitSceneLoaging = true;
    const double start = Time::real();
    const Ref<LoadingControllerBase> loading = navigationController->GetLoadingPanel();
    co_await EndOfFrame();
    while (loading->state != LoadingState::Opened || !isInitializedSocial_) co_await EndOfFrame();
    Guarded([this] { FlowInit_Start(); });

    co_await EndOfFrame();
    // The overlay is told half of the real time spent since the start: 3 seconds of waiting and
    // building give 1.5.
    loading->SetProcessTime(static_cast<float>(Time::real() - start) / 2);
    navigationController->OpenLoadingPanel(LoadingState::Closing);
    while (loading->state != LoadingState::Closed) co_await EndOfFrame();
    navigationController->ToggleLoadingPanel(false);
    Game::flags().waitSceneLoaging = false;
}

// Runs once for a screen, from one of the two paths in OnStart: it adds listeners and removes
// none, so a second run would add them again.
void PanelGame::FlowInit_Start() {
    ReadRunArt();
    env->onCombo().AddListener({this, &PanelGame::OnCombo});
    env->onChest().AddListener({this, &PanelGame::OnChest});

    btnPause->onClick.Add({this, &PanelGame::OnClick_Pause});
    btnShop->onClick.Add({this, &PanelGame::OnClick_Shop});
    btnShopTutorial->onClick.Add({this, &PanelGame::OnClick_Shop});
    btnLevelUp->onClick.Add({this, &PanelGame::OnClick_LevelUp});
    btnLevelUpTutorial->onClick.Add({this, &PanelGame::OnClick_LevelUp});
    if (TEST_btnReport) TEST_btnReport->onClick.Add({this, &PanelGame::OnClick_Report});
    widShopTutorial->SetActive(false);
    widLevelUpTutorial->SetActive(false);

    for (const Ref<ItemButton>& button : btnUseItem) {
        button->Init(
            [self = Ref<PanelGame>(this)](ProductItemType) { return self && self->CanUseItem(); });
        button->onUse().AddListener({this, &PanelGame::OnUseItem});
    }
    // Comes last because it can open a dialog or restore a run, and the board and button events of
    // that run need their listeners.
    InitGame();
}

void PanelGame::InitGame() {
    Gestures::onSimpleTap().Add({this, &PanelGame::OnGesture_SimpleTap});
    Gestures::onDoubleTap().Add({this, &PanelGame::OnGesture_SimpleTap});
    Gestures::onTouchStart().Add({this, &PanelGame::OnGesture_TouchStart});
    Gestures::onTouchDown().Add({this, &PanelGame::OnGesture_TouchDown});
    Gestures::onTouchUp().Add({this, &PanelGame::OnGesture_TouchUp});

    GameData& data = GameData::instance();
    env->SetChef(data.GetSelectedChef());
    // Needed by the calls below: the guide is given the model, and ResetEnv calls ExitItemMode on
    // it.
    model_ = std::make_unique<GameModel>(*env);
    guide->Init(*model_);
    PublishUserLevel();
    ResetEnv(true, true);
    data.IsSetTutorialFlag(TutorialStep::tutorial_show) ? StartGame(false) : OpenTutorial();
}

void PanelGame::OpenTutorial() {
    HideUI();
    const Action startFirstBoard(this, [this] {
        ShowUI();
        // Stored as if it were a saved game, so StartGame builds it through RestoreGameStatus like
        // any other run; `true` asks for no resume dialog.
        GameData::SetGameData(FIRST_BOARD);
        StartGame(true);
    });
    AfterClose(dialogs->OpenTutorial(*env), startFirstBoard);
}

void PanelGame::StartGame(bool passAppResume) {
    Guarded([&] { RestoreGameStatus(passAppResume); });
    CheckVisit();
}

void PanelGame::ResetEnv(bool hideGoal, bool resetGuestId) {
    isReady_ = willDead_ = isDead_ = canUseItem_ = false;
    // PlaceUnit raises this again as it places blocks.
    levelMax_ = 0;
    elapsed_ = idleElapsed_ = 0;
    ResetTouch();
    model_->ExitItemMode(false, false);
    UpdateTutorialState();

    env->ToggleTouchCells(false);
    env->ToggleArrows(true);
    env->ResetCombo();
    if (hideGoal) env->HideGoal();
    env->HideNextUnit(true);
    env->ClearVfx();
    env->HideOverlay();
    // Before UpdateGuest, so that the guest is refreshed for the new id.
    if (resetGuestId) GameData::instance().ResetGuestId(0);
    env->UpdateGuest();
    // The guest stays off until a stage build turns it on, as MakeSavedStage does.
    if (hideGoal) env->ToggleGuest(false);

    isWaitingDropAndHit_ = false;
    currDroppedUnit_ = nullptr;
    guide->UpdateGuide(false);
}

void PanelGame::SetRunStarted(bool isStarted) {
    dialogs->SetUsePausePanel(isStarted);
    Game::flags().isStarted = isStarted;
}

void PanelGame::PublishUserLevel() const {
    GameData& data = GameData::instance();
    // The level and the merge count go back as they were read; what the call adds is the number of
    // merges that make a level, which is a field of this panel.
    data.SetUserLevel(data.GetUserLevel(), condLevelUpMergeCount, data.GetMergeCount());
}

void PanelGame::HideUI() {
    for (const Ref<SceneObject>& part : hideOnTutotial) part->SetActive(false);
}

void PanelGame::ShowUI() {
    for (const Ref<SceneObject>& part : hideOnTutotial) part->SetActive(true);
}

std::vector<int> PanelGame::GetUnitLevels() const {
    std::vector<int> levels;
    for (const Unit& unit : model_->units) {
        // With a lowest new level of 3 the offset is 2: units of levels 2, 3 and 5 give 1 and 3.
        // Equal levels are repeated.
        if (unit->level() >= unitLevels_.min) levels.push_back(unit->level() - unitLevelOffset());
    }
    return levels;
}

bool PanelGame::isTopPanel() const {
    return navigationController && navigationController->topPanel().get() == this;
}

BoardSize PanelGame::boardSize() const {
    return {env->gridCols, env->gridRows};
}

}  // namespace Tarvo
