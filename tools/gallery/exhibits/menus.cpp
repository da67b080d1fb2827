#include "gallery/exhibit.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

/// The title of a player who has been at it for a few days.
void OpenTitle(Driver& driver) {
    driver.Set("_AGREEMENT_SHOW", 1);
    driver.Set("_COIN", 1250);
    driver.Set("_SCORE_BEST", 12905);
    driver.RunFrames(240);
}

void Choose(Driver& driver, std::string_view button) {
    driver.Click(button);
    driver.RunFrames(45);
}

void PoseOption(Driver& driver) {
    OpenTitle(driver);
    Choose(driver, "btnOption");
}

void PoseShop(Driver& driver) {
    OpenTitle(driver);
    GameData& data = GameData::instance();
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
    for (const int made : {1482, 1137, 806, 431, 196, 74, 23, 5}) {
        driver.Set("_CNT_UNIT_" + std::to_string(++level), made);
    }
    driver.Set("_EARNED_UNIT_LEVEL_MAX", level);
    OpenTitle(driver);
    Choose(driver, "btnBook");
}

void PoseSelectStage(Driver& driver) {
    driver.Set("_LAST_CLEARED_GOAL", 11);
    OpenTitle(driver);
    Choose(driver, "btnPlay");
}

const ExhibitEntry OPTION("option", {PoseOption});
const ExhibitEntry SHOP("shop", {PoseShop});
const ExhibitEntry BOOK("book", {PoseBook});
const ExhibitEntry SELECT_STAGE("select_stage", {PoseSelectStage});

}  // namespace
}  // namespace Tarvo
