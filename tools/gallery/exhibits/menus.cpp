/*
 * Poses the menus reached from the title by one button, each with stored progress that gives the
 * screen something to show. Progress is put in place before the button is pressed, and Choose then
 * runs 45 frames.
 */
#include "gallery/exhibit.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

void Choose(Driver& driver, std::string_view button) {
    driver.Click(button);
    driver.RunFrames(45);
}

void PoseOption(Driver& driver) {
    ReachTitle(driver);
    Choose(driver, "btnOption");
}

void PoseShop(Driver& driver) {
    ReachTitle(driver);
    GameData& data = GameData::instance();
    // New marks are cleared before each chef is added, so only the last, 6, can still be new. That
    // is why 6 stands out of order.
    for (const int id : {1, 3, 4, 8, 10, 6}) {
        data.ClearNewChefs();
        data.AddChef(id);
    }
    data.SetSelectedChef(4);
    AchieveControl::instance().Set(AchieveHelper::CHEF_DRAWS, {}, {}, false, 6);
    Choose(driver, "btnChef");
}

void PoseBook(Driver& driver) {
    int level = 0;
    // Level is raised before use, so _CNT_UNIT_1 gets 1482 and _CNT_UNIT_8 gets 5. It ends at 8,
    // the highest level earned.
    for (const int made : {1482, 1137, 806, 431, 196, 74, 23, 5}) {
        driver.Set("_CNT_UNIT_" + std::to_string(++level), made);
    }
    driver.Set("_EARNED_UNIT_LEVEL_MAX", level);
    ReachTitle(driver);
    Choose(driver, "btnBook");
}

void PoseSelectStage(Driver& driver) {
    driver.Set("_LAST_CLEARED_GOAL", 11);
    ReachTitle(driver);
    Choose(driver, "btnPlay");
}

const ExhibitEntry OPTION("option", {PoseOption});
const ExhibitEntry SHOP("shop", {PoseShop});
const ExhibitEntry BOOK("book", {PoseBook});
const ExhibitEntry SELECT_STAGE("select_stage", {PoseSelectStage});

}  // namespace
}  // namespace Tarvo
