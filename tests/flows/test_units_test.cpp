/*
 * Presses the paging buttons of a scene of unit blocks and checks the page's label and its last
 * block's level after each press.
 */
#include "board/units/unit_kinds.h"
#include "content/scenes/test_units_scene.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace Tarvo {
namespace {

using TestUnitsTest = GameTest;

TEST_F(TestUnitsTest, TheButtonsTurnPagesOfBlocksAndStopAtTheFirst) {
    GoToTitle();
    Scenes::Register("TestUnits", BuildTestUnitsScene);
    Scenes::Load("TestUnits");
    // The steps build on each other. A page holds 54 blocks, so page 21 starts at 20 * 54 = 1080.
    // From page 20, btnPrevM goes back twenty pages and stops at 1.
    const struct {
        const char* button;
        const char* label;
        int lastLevel;
    } STEPS[] = {{"btnPrev", "1: 0 ~ 53", 53},
                 {"btnNextM", "21: 1080 ~ 1133", 1133},
                 {"btnPrev", "20: 1026 ~ 1079", 1079},
                 {"btnPrevM", "1: 0 ~ 53", 53},
                 {"btnNext", "2: 54 ~ 107", 107}};
    for (const auto& [button, label, lastLevel] : STEPS) {
        Click(button);
        EXPECT_THAT(VisibleLabels(), testing::Contains(label));
        EXPECT_EQ(World::instance().FindAll<UnitBlock>().at(53)->level(), lastLevel);
    }
}

}  // namespace
}  // namespace Tarvo
