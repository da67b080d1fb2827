/*
 * Poses the real game for pictures of a run, its dialogs and the tutorial. All but the tutorial
 * pages begin with `LoadRun`, which gives the player some progress and loads a stored run. They
 * then open a dialog or act as a finger would, and run a fixed number of frames to bring the
 * motion to the wanted moment.
 */
#include "app/dialogs/attendance/panel_attend.h"
#include "board/effects/vfx_ui_clear.h"
#include "board/environment/game_environment.h"
#include "board/screen/game_dialogs.h"
#include "board/screen/panel_game.h"
#include "core/resources/template_util.h"
#include "driver/on_screen.h"
#include "gallery/exhibit.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

/// The middle of a run.
void LoadRun(Driver& driver) {
    // Has to come before the bot, which runs the first frames. The changes to `GameData` come
    // after it, when the game is running, and before the load, so that the new scene starts with
    // them.
    driver.Set("_SCORE_BEST", 12905);
    driver.PlayByItself(300);
    GameData& data = GameData::instance();
    for (const char* flag : {"tutorial_show", "SHOP", "LEVEL_UP"}) data.SetTutorialFlag(flag);
    data.SetLastClearedGoal(7);
    data.SetUserLevel(7, 30, 18);
    data.IncrCoin(1250);
    data.IncrItemBomb(2);
    driver.Load(
        "style?|1|8|0|1|3480|0;3:2:0|0;6:0:6,0;7:1:6,0;5:2:6,0;4:3:6,0;3:4:6,0;4:0:5,0;5:1:5,"
        "0;2:2:5,0;3:3:5,-11;1:4:5,0;2:0:4,0;3:1:4,0;1:1:3||0:2|4|0");
    // Waits for a block that can be steered, for at most 600 frames or ten seconds of game time.
    // After that the pose goes on from wherever the game is.
    for (int frame = 0; frame < 600 && !CanSteer(); ++frame) driver.RunFrames();
}

/// The next block is held over its column.
void PoseGame(Driver& driver) {
    LoadRun(driver);
    // The finger stays down, so the block is still held in the picture and in the poses built on
    // this one.
    driver.Press(driver.CellPoint(3, 2));
    driver.RunFrames(40);
}

void PosePause(Driver& driver) {
    PoseGame(driver);
    driver.Back();
    driver.RunFrames(45);
}

void PoseOptionOverPause(Driver& driver) {
    PosePause(driver);
    // The finger is still down from `PoseGame`, and has to be lifted before a click can press
    // anew.
    driver.Release();
    driver.RunFrames(45);
    driver.Click("btnOption");
    driver.RunFrames(45);
}

void PoseAttend(Driver& driver) {
    PoseGame(driver);
    UINavigationController::instance()
        ->PushPanel<PanelAttend>(PanelType::ATTEND)
        ->Init(4, "20250615");
    driver.RunFrames(45);
}

/// The dialog that `open` brings up over the run, so many frames later.
ExhibitEntry OverRun(const std::string& name, int frames, std::function<void(Driver&)> open) {
    // Kept in the entry and run only when the picture is posed. The frames count from the return
    // of `open`, so those it runs itself come on top: `OfferBlock` runs 240, then 40 follow.
    return {name, {[frames, open = std::move(open)](Driver& driver) {
                LoadRun(driver);
                open(driver);
                driver.RunFrames(frames);
            }}};
}

GameDialogs& Dialogs() {
    // There is a game screen only in the game scene, so this may be called only after `LoadRun`.
    return *GameScreen()->dialogs;
}

ExhibitEntry Plain(const char* type) {
    // The type is both the picture's name and the dialog to open. Only the pointer is kept, so it
    // must point to a string that outlives the entry, such as a constant.
    return OverRun(type, 60, [type](Driver&) { Dialogs().Open(type); });
}

ExhibitEntry TutorialPage(const std::string& name, int page) {
    return {name, {[page](Driver& driver) {
                driver.Set("_AGREEMENT_SHOW", 1);
                driver.RunFrames(300);
                driver.Click("btnPlay");
                driver.RunFrames(300);
                // Page 0 is there without a turn, and page 2 takes two. The frames after each
                // click let the page settle before the next one.
                for (int turned = 0; turned < page; ++turned) {
                    driver.Click("btnNext");
                    driver.RunFrames(80);
                }
            }}};
}

void ClearStage(Driver&) {
    Transform& guest = *GameScreen()->env->goalUnitPivot;
    Dialogs().OpenStageClear(11, guest, guest);
}

/// The clear without a dialog, as the goal crate has risen from the board.
void RiseClearedGoal(Driver&) {
    GameEnvironment& env = *GameScreen()->env;
    // Starts the effect directly from its template, so no dialog comes with it. The entry shows it
    // 30 frames in, half a second after the start.
    TemplateUtil::Load(VfxUIClear::TEMPLATE_PATH)
        .Instantiate(&GameScreen()->object())
        .Get<VfxUIClear>()
        ->Init(11, env.canvas(), *env.goalUnitPivot, 12345, {}, {});
}

void OfferBlock(Driver& driver) {
    Dialogs().OpenLevelUpEven(8, 6);
    // Four seconds for the dialog to play out before it is closed; the picture shows what follows
    // the tap. The `level_up` entry catches the same dialog after 200 frames, still open.
    driver.RunFrames(240);
    driver.Click("btnClose");
}

void OfferPrize(Driver& driver) {
    Dialogs().OpenLevelUpOdd(7, {ProductItemType::shuffle, 2});
    driver.RunFrames(240);
    driver.Click("btnClose");
}

void RunOutOfRevives(Driver&) {
    // Set before the dialog opens, so that it finds this count.
    GameData::instance().ResetReviveCount(4);
    Dialogs().Open(PanelType::GAME_OVER);
}

// The name is the key in `Exhibits()`, and a repeated one would silently replace the earlier
// picture. A dialog shown in two states therefore needs a second name, as `game_over_final` does.
const ExhibitEntry ENTRIES[] = {
    {"game", {PoseGame}},
    {"pause", {PosePause}},
    {"pause_option", {PoseOptionOverPause}},
    {"attend", {PoseAttend}},
    TutorialPage(PanelType::TUTORIAL, 0),
    TutorialPage("tutorial_drop", 1),
    TutorialPage("tutorial_merge", 2),
    OverRun(PanelType::STAGE_START, 80, [](Driver&) { Dialogs().OpenStageStart(8); }),
    OverRun(PanelType::STAGE_CLEAR, 130, ClearStage),
    OverRun("stage_clear_effect", 30, RiseClearedGoal),
    OverRun("level_up", 200, [](Driver&) { Dialogs().OpenLevelUpEven(8, 6); }),
    OverRun(PanelType::LEVEL_UP_EVEN, 40, OfferBlock),
    OverRun(PanelType::LEVEL_UP_ODD, 40, OfferPrize),
    OverRun(PanelType::ITEM_BUY, 60, [](Driver& driver) { driver.Click("btnBuy"); }),
    OverRun(PanelType::ITEM_USE, 60, [](Driver& driver) { driver.Click("btnUse"); }),
    Plain(PanelType::GAME_OVER),
    OverRun("game_over_final", 60, RunOutOfRevives),
    Plain(PanelType::CONFIRM_RESTART),
    Plain(PanelType::RESUME),
};

}  // namespace
}  // namespace Tarvo
