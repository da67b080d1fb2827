#include "app/dialogs/attendance/panel_attend.h"
#include "driver/on_screen.h"
#include "gallery/exhibit.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

/// The middle of a run, with the next block over its column.
void PoseGame(Driver& driver) {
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
    for (int frame = 0; frame < 600 && !CanSteer(); ++frame) driver.RunFrames();
    driver.Press(driver.CellPoint(3, 2));
    driver.RunFrames(40);
}

void PosePause(Driver& driver) {
    PoseGame(driver);
    driver.Back();
    driver.RunFrames(45);
}

void PoseAttend(Driver& driver) {
    PoseGame(driver);
    UINavigationController::instance()
        ->PushPanel<PanelAttend>(PanelType::ATTEND)
        ->Init(4, "20250615");
    driver.RunFrames(45);
}

const ExhibitEntry GAME("game", {PoseGame});
const ExhibitEntry PAUSE("pause", {PosePause});
const ExhibitEntry ATTEND("attend", {PoseAttend});

}  // namespace
}  // namespace Tarvo
