/*
 * Plays turns on boards loaded from text and checks what rests afterwards, along with score, coins
 * and timing. A board lists units as type;level:column:row, with row 6 on the floor, and a queue
 * lists type:level, starting with the unit that falls first. The tests load both, drop a unit or
 * let it fall, and run frames until the turn is over. The model's currUnit is empty while a turn
 * runs, so its return marks the end.
 */
#include <algorithm>

#include "app/dialogs/rewards/chest_panels.h"
#include "board/environment/game_environment.h"
#include "engine/widgets/label_widget.h"
#include "support/board_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

using TurnTest = BoardTest;

TEST_F(TurnTest, DropsMergeAndScoreByTheRules) {
    struct Case {
        const char* what;
        const char* before;
        int level;
        int col;
        const char* after;
        int score;
    };
    // A step scores the level times the blocks absorbed, times one more than the number absorbed
    // or lifted before it. In the last case 3 joins 3 for 3 * 1, the top lifts the 4 for 4 * 2,
    // and the 5 falls beside a 5 for 5 * 3, which makes 26.
    for (const Case& c : std::vector<Case>{
             {"no merge", "0;2:2:6", 3, 2, "0;2:2:6,0;3:2:5", 0},
             {"absorbs below, then falls", "0;3:2:6", 3, 2, "0;4:2:6", 3},
             {"the landed block survives", "0;3:0:6", 3, 1, "0;4:1:6", 3},
             {"both sides at once", "0;2:0:6,0;2:2:6", 2, 1, "0;4:1:6", 2 * 2},
             {"a chain multiplies", "0;2:2:6,0;1:2:5", 1, 2, "0;3:2:6", 1 + 2 * 2},
             {"a level-up top lifts", "-15;1:4:6", 3, 4, "0;4:4:6", 3},
             {"a merge goes before the lift", "0;5:3:6,0;3:3:5,-15;1:4:6", 3, 4, "0;6:4:6",
              3 + 4 * 2 + 5 * 3},
         }) {
        SCOPED_TRACE(c.what);
        // The level 7 behind the tested block matches nothing on these boards, and Resting leaves
        // it out while it falls.
        Load(c.before, fmt::format("0:{},0:7", c.level));
        driver.TapCell(c.col, 3);
        RunUntil([] { return game().model()->currUnit; }, "the next unit");
        EXPECT_EQ(Resting(), c.after);
        EXPECT_EQ(data().GetScore(), c.score);
    }
}

TEST_F(TurnTest, ABlockBetweenTwoEqualsGoesBeforeAPairThatMovedLater) {
    // The restore numbers these from the left, so the right one is the latest.
    Load("0;2:0:6,0;2:1:6,0;2:2:6", "0:1");
    // The middle block takes both neighbours and rises from 2 to 4. Had the later pair gone first,
    // a 2 and a 3 would be left.
    EXPECT_EQ(Resting(), "0;4:1:6");
    Load("0;2:0:6,0;2:1:6", "0:1");
    // With two blocks the later one, on the right, survives.
    EXPECT_EQ(Resting(), "0;3:1:6");
}

TEST_F(TurnTest, AComboOfThreeEarnsACoinAndOneOfFiveALevelUpAheadOfIt) {
    const auto servedAfterDrop = [&] {
        driver.TapCell(2, 3);
        RunUntil([] { return game().model()->currUnit; }, "the next unit");
        return falling().type();
    };
    // The dropped 1 lands on a 1 with another on either side and absorbs the three for 1 * 3
    // points. It falls as a 4 between the 6 and the 5, where the combo ends.
    Load("0;6:1:6,0;1:1:5,0;1:2:6,0;5:3:6,0;1:3:5", "0:1,0:7");
    EXPECT_EQ(servedAfterDrop(), UnitType::Coin);
    EXPECT_EQ(falling().level(), 1);
    EXPECT_EQ(data().GetScore(), 3);

    // The same start, but the 4 now falls between two 4s and takes both. That step scores 4 for
    // each of 2 blocks, times 4 because three blocks went before.
    Load("0;4:1:6,0;1:1:5,0;1:2:6,0;4:3:6,0;1:3:5", "0:1,0:7");
    EXPECT_EQ(servedAfterDrop(), UnitType::LevelUpTop);
    EXPECT_THAT(Saved().queue,
                ElementsAre(UnitData{UnitType::Coin, 3}, UnitData{UnitType::Block, 7}));
    EXPECT_EQ(data().GetScore(), 3 + 4 * 2 * 4);
}

TEST_F(TurnTest, EveryCoinIsPaidExactlyOnce) {
    struct Case {
        const char* what;
        const char* board;
        int paid;
        const char* after;
    };
    // A coin of level n pays n + 2 here. Touching coins of levels 1 and 2, worth 3 and 4,
    // therefore become one of level 5, worth 7.
    for (const Case& c : std::vector<Case>{
             {"touching coins add up", "-11;1:0:6,-11;2:1:6", 0, "-11;5:1:6"},
             {"a block collects", "-11;1:0:6,0;1:0:5", 3, "0;1:0:6"},
             {"a bomb destroys", "-11;1:0:6,-13;0:0:5", 0, ""},
             {"collected while absorbing", "-11;1:0:6,-11;2:1:6,0;1:0:5,0;2:1:5", 7,
              "0;1:0:6,0;2:1:6"},
         }) {
        SCOPED_TRACE(c.what);
        LoadText("");
        // Read before the board is loaded, because its coins have been collected by the time Load
        // returns.
        const int before = data().GetCoin();
        Load(c.board, "0:7");
        EXPECT_EQ(data().GetCoin() - before, c.paid);
        EXPECT_EQ(Resting(), c.after);
    }
}

TEST_F(TurnTest, AnItemWithNothingBelowIsSpentWithAWarning) {
    // Both items lie on the floor, directly beside a block that must stay as it is.
    Load("-21;0:0:6,0;3:1:6,-13;0:3:6,0;2:4:6", "0:7");
    EXPECT_EQ(Resting(), "0;3:1:6,0;2:4:6");
    EXPECT_THAT(log.TakeWarnings(),
                testing::IsSupersetOf({
                    "[FAILED] ForceLevelUp():: `` is NULL or `target.type != UnitType.Block`",
                    "[FAILED] ForceKill():: `` is NULL or `target.type != UnitType.Block`",
                }));
}

TEST_F(TurnTest, ADroppedOrFreelyFallingBlockCollectsTheCoinInItsWay) {
    Load("-11;1:0:6,-11;4:2:6", "0:1,0:2,0:7");
    const int before = data().GetCoin();
    // The first block is left to fall down column 2, where the level 4 coin pays 6. The second is
    // dropped onto the level 1 coin for 3.
    RunUntil([] { return game().isWaitingDropAndHit(); }, "the landing");
    WaitUntilSteerable();
    Drop(0);
    EXPECT_EQ(data().GetCoin() - before, 6 + 3);
    EXPECT_EQ(Resting(), "0;2:0:6,0;1:2:6");
}

TEST_F(TurnTest, ATallStackStopsADragAndCancelsATouchBehindIt) {
    Load("0;1:3:6,0;2:3:5,0;3:3:4,0;4:3:3,0;5:3:2", "0:7");
    // The stack's top is in row 2, so from that row on column 3 bars the way to column 4.
    RunUntil([] { return falling().y() == 2; }, "the block beside the stack");

    driver.TapCell(4, 3);
    EXPECT_EQ(falling().x(), 2);

    driver.Press(driver.CellPoint(0, 3));
    EXPECT_EQ(falling().x(), 0) << "in the frame of the touch";
    driver.Move(driver.CellPoint(4, 3));
    driver.Release();
    ASSERT_TRUE(CanSteer()) << "a release over another column drops nothing";
    EXPECT_EQ(falling().x(), 2);
}

TEST_F(TurnTest, ABlockThatIsStillAppearingGoesToTheTouchedColumn) {
    Load("", "0:1,0:2");
    driver.TapCell(2, 3);
    RunUntil([] { return game().model()->currUnit; }, "the next block");
    // Confirms that the touch comes while the block is still appearing.
    ASSERT_FALSE(CanSteer());
    Drop(4);
    EXPECT_EQ(Resting(), "0;1:2:6,0;2:4:6");
}

TEST_F(TurnTest, TheGameKeepsItsPace) {
    const auto secondsUntil = [&](auto isDone) {
        // Time is counted in the driver's frames, so the speed of the machine does not matter.
        const auto start = driver.frame();
        RunUntil(isDone, "the end of the measurement");
        return double(driver.frame() - start) * Driver::FRAME;
    };
    const auto secondsOfDrop = [&](const char* board) {
        Load(board, "0:1,0:7");
        driver.TapCell(2, 3);
        return secondsUntil(CanSteer);
    };
    const double plain = secondsOfDrop("");
    EXPECT_LE(plain, 0.7);
    EXPECT_LE(secondsOfDrop("0;1:2:6") - plain, 0.5);
    // Two merges in a chain, 1 with 1 and then 2 with 2, may take twice the extra time of one.
    EXPECT_LE(secondsOfDrop("0;2:2:6,0;1:2:5") - plain, 2 * 0.5);

    RunUntil([] { return falling().y() == 1; }, "the first row");
    // Rows 1 to 4 are three rows, at about a second each.
    EXPECT_NEAR(secondsUntil([] { return falling().y() == 4; }), 3, 0.1);
}

TEST_F(TurnTest, AChestFromTheBoardAndItsExtraPayWhatTheyShow) {
    // Coins and items are added up together, so the sum fits whichever of them a chest pays.
    const auto stock = [] {
        using enum ProductItemType;
        int total = data().GetCoin();
        for (const auto type : {bomb, levelUp, shuffle}) total += data().GetItem(type);
        return total;
    };
    const auto shownBy = [this](const char* panel) {
        WaitForPanel(panel);
        const auto chest = UINavigationController::instance()->topPanel().As<ChestPanelBase>();
        return std::stoi(chest->lblAmount->text());
    };
    Load("-12;1:0:6", "0:1");
    int expected = stock();

    driver.TapCell(0, 3);
    expected += shownBy("reward_chest");
    Click("btnAd");
    WatchVideo();
    expected += shownBy("reward_chest_more");
    Click("btnClose");
    WaitUntilSteerable();
    EXPECT_EQ(stock(), expected);
}

TEST_F(TurnTest, AChestComesAfterItsTimeOfPlayAndOpensAfterTheTurn) {
    Load("", "0:1,0:2,0:3");
    game().env->chestDuration = 0.5F;
    game().env->StartChestTime(true);
    driver.RunFrames(40);
    Drop(0);
    const GameStatus status = Saved();
    const auto chest = std::ranges::find(status.units, UnitType::Chest, &UnitData::type);
    ASSERT_NE(chest, status.units.end());

    // The chest's column comes from the saved run, as the test does not choose where it appears.
    driver.TapCell(chest->x, 3);
    WaitForPanel("reward_chest");
    EXPECT_FALSE(game().isWaitingDropAndHit());
}

TEST_F(TurnTest, TheBackKeyHoldsARunningTurnUp) {
    Load("0;2:2:6,0;1:2:5", "0:1,0:7");
    driver.TapCell(2, 3);
    RunUntil([] { return game().isWaitingDropAndHit(); }, "the turn");
    driver.Back();
    // A wait this long would let the turn finish if the pause did not hold it.
    driver.RunFrames(600);
    ASSERT_EQ(TopPanel(), "pause");
    EXPECT_FALSE(game().model()->currUnit);

    Click("btnResume");
    WaitUntilSteerable();
    EXPECT_EQ(Resting(), "0;3:2:6");
}

TEST_F(TurnTest, AnExceptionInATurnIsLoggedAndPlayGoesOn) {
    Load("0;1:2:6", "0:1,0:7");
    // Without this pivot, the merge that the drop sets off throws in the middle of its turn.
    const Ref<Transform> pivot = std::exchange(game().pivotComboMessage, nullptr);
    Drop(2);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_TRUE(CanClick("btnPause"));

    game().pivotComboMessage = pivot;
    Drop(0);
    // The 2 shows that the interrupted merge still counted.
    EXPECT_EQ(Resting(), "0;7:0:6,0;2:2:6");
}

}  // namespace
}  // namespace Tarvo
