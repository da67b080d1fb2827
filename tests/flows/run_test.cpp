/*
 * Drives runs from saved status strings and checks how they are restored, won, lost, revived and
 * changed by items. A test loads a status, drops or taps blocks and compares the resting units,
 * the falling one and GameData. Most dialogs are not tapped through: Answer sets the result on the
 * top panel, pops it and fires its close events, while PlayOnToNextBlock lets the bot deal with
 * whatever stands between the test and the next block that can be steered.
 */
#include "app/startup/g.h"
#include "board/environment/goal_unit.h"
#include "driver/bot.h"
#include "scene/animation/animation_end_listener.h"
#include "storage/game/game.h"
#include "storage/settings/game_settings.h"
#include "support/board_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// One more block in the middle column ends the run.
constexpr const char* BRINK = "0;7:2:6,0;6:2:5,0;5:2:4,0;4:2:3,0;3:2:2";

/// The course of a run. Dialogs are closed with the results that their buttons would give.
class RunTest : public BoardTest {
protected:
    template <class Result>
    void Answer(const std::string& panel, Result result) {
        WaitForPanel(panel);
        const auto navigator = UINavigationController::instance();
        // Held in a Ref so that the events can still be fired after PopPanel. The result must be
        // set before onClose runs, and its deduced type has to be the one the dialog's listener
        // expects, such as bool for game_over or int for level_up_even.
        const Ref<UIPanelController> dialog = navigator->topPanel();
        dialog->onClose.SetParameter(0, result);
        navigator->PopPanel();
        dialog->onClose.Execute();
        dialog->onClosed.Execute();
    }

    /// Lets the bot see the dialogs through.
    void PlayOnToNextBlock() {
        for (int step = 0; !CanSteer(); ++step) {
            // Turns a run that hangs into a failure naming the dialog in the way. A failed ASSERT
            // leaves this helper but not the test that called it.
            ASSERT_LT(step, 6000) << "held up by " << TopPanel();
            Bot::Step(driver);
        }
    }

    /// Chests in every row below the top one: the next unit finds no column.
    void LoadFullBoard() {
        std::string chests;
        // Cells are numbered row by row in rows of five: 5 becomes column 0 of row 1, and 34
        // becomes column 4 of row 6.
        for (int cell = 5; cell < 35; ++cell) {
            chests += fmt::format("-12;1:{}:{},", cell % 5, cell / 5);
        }
        LoadText(fmt::format("style?|1|8|0|1|0||{}||0:1|1|0", chests));
        // Waits for a settled board and not for a steerable one, since no unit can fall here.
        RunUntil([] { return GameScreen() && game().isReady() && !game().isWaitingDropAndHit(); },
                 "the full board");
    }

    void UseItem(ProductItemType type, int x, int y) {
        data().IncrItem(type, 1);
        driver.RunFrames(2);
        Click("btnUse");
        Answer("item_use", game().model()->GetUnit(x, y));
    }

    static std::vector<int> RestingLevels() {
        std::vector<int> levels;
        for (const UnitData& unit : Saved().units) levels.push_back(unit.level);
        return levels;
    }
};

TEST_F(RunTest, ASavedRunComesBackWhole) {
    LoadText("style?|2|9|0|1|345|0;3:4:2|0;2:1:3,-11;1:3:6||-12:1,0:4|7|2");
    WaitUntilSteerable();
    // Two positions change on the way: the falling 3 starts again at the top of the middle column,
    // and the 2 that hung in row 3 has dropped to row 6.
    EXPECT_EQ(GameData::GetGameData(),
              "style?|2|8|0|1|345|0;3:2:0|0;2:1:6,-11;1:3:6||-12:1,0:4|7|2");
}

TEST_F(RunTest, AStatusThatCannotBePlayedStartsANewRun) {
    // The first status has a unit in column 9 of a board with five columns, the second a column
    // that is no number. One such unit rejects the whole status, including its score of 99 and the
    // valid block beside it.
    for (const char* status :
         {"style?|1|8|0|1|99||0;1:0:6,0;1:9:6||", "style?|1|8|0|1|99||0;x:0:6||"}) {
        LoadText(status);
        PlayOnToNextBlock();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be restored")));
        EXPECT_EQ(Resting(), "");
        EXPECT_EQ(Saved().score, 0);
    }
}

TEST_F(RunTest, ALoadedNumberBeyondPlayIsHeldToWhatTheBoardCanHold) {
    LoadText("style?|1|8|0|1|99||0;9:0:6,-11;1000000:1:6||0:1|1|0");
    WaitUntilSteerable();
    // The matcher fixes the order too: the coin is reported before the block, although it stands
    // second in the status. The block is held to 7, one below the goal of 8.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("coin level 1000000 is out of range"),
                                              HasSubstr("block level 9 is out of range")));
    EXPECT_EQ(Resting(), "0;7:0:6,-11;998:1:6");
    Drop(1);
    EXPECT_EQ(data().GetCoin(), 1000);
}

TEST_F(RunTest, TheGoalCapsAMergeAndTheOtherBlocksGoOnToTheNextStage) {
    Load("0;7:0:6,0;7:2:6,0;1:3:6,0;3:3:5,-11;1:4:6", "0:7,0:2");
    // The falling 7 lands between two other 7s, and the merge of all three stops at the goal of 8.
    driver.TapCell(1, 3);
    WaitForPanel("stage_clear");
    EXPECT_THAT(GameData::GetGameData(), HasSubstr("|0;8:1:6|"));
    EXPECT_EQ(data().GetLastClearedGoal(), 8);

    const std::string won = GameData::GetGameData();
    // The won board must lead to the same next stage whether play simply goes on or the status
    // saved at the win is loaded again.
    for (const bool isRestored : {false, true}) {
        if (isRestored) LoadText(won);
        PlayOnToNextBlock();
        EXPECT_EQ(game().stage(), 2);
        EXPECT_EQ(game().goal(), 9);
        // The coin had level 1 as well, so a second 1 would give it away: neither it nor the 8 has
        // moved on.
        EXPECT_THAT(RestingLevels(), UnorderedElementsAre(1, 3));
        EXPECT_EQ(falling().level(), 2);
    }
}

TEST_F(RunTest, AKeptBoardLosesOnlyTheGoalAndTheOutgrownBlocks) {
    GameSettings::instance().FEATURE_X_CLEAR = true;
    LoadText("");
    data().SetLastClearedGoal(10);
    LoadText("style?|4|11|0|1|0||0;10:2:6,0;1:0:6,0;5:0:5,-11;1:4:6||0:10,0:1,0:3|1|0");
    WaitUntilSteerable();
    driver.TapCell(2, 3);
    PlayOnToNextBlock();
    EXPECT_EQ(game().goal(), 12);
    // The merged 11 and the outgrown 1 are gone, so the 5 that lay on the 1 drops to row 6. The
    // queue loses its 1 in the same way, which makes the 3 the next to fall.
    EXPECT_EQ(Resting(), "0;5:0:6,-11;1:4:6");
    EXPECT_EQ(falling().level(), 3);
}

TEST_F(RunTest, ASkippedToGoalStartsTheStageAfterItWithItsBlock) {
    LoadText("");
    Game::flags().skipStageId = 12;
    PlayOnToNextBlock();
    // Goal 8 belongs to stage 1, so the goal after 12, which is 13, belongs to stage 6.
    EXPECT_EQ(game().stage(), 6);
    EXPECT_EQ(game().goal(), 13);
    EXPECT_EQ(falling().level(), 12);
}

TEST_F(RunTest, AReviveDropsTheLowestBlocksAndKeepsTheScore) {
    LoadText(fmt::format("style?|1|8|0|1|50||{}||0:1,0:2|1|0", BRINK));
    WaitUntilSteerable();
    driver.TapCell(2, 3);
    WaitForPanel("game_over");
    // The saved run is already cleared while the dialog is open, so the score of 50 checked after
    // the revive has to come from the run itself.
    EXPECT_EQ(GameData::GetGameData(), "");
    EXPECT_EQ(data().GetScoreBest(), 50);

    Answer("game_over", true);
    WaitUntilSteerable();
    // The five loaded blocks stay, and the 1 that ended the run is the one removed.
    EXPECT_THAT(RestingLevels(), UnorderedElementsAre(3, 4, 5, 6, 7));
    EXPECT_EQ(Saved().score, 50);
    EXPECT_TRUE(game().env->goalUnit->animGuest->object().activeSelf());
}

TEST_F(RunTest, TheRunAfterAGameOverCanBeSteeredAndPaused) {
    LoadText("");
    data().SetLastClearedGoal(12);
    LoadText("style?|6|13|0|1|50||0;7:2:6,0;6:2:5,0;5:2:4,0;4:2:3,0;3:2:2||0:4,0:10|1|0");
    WaitUntilSteerable();
    driver.TapCell(2, 3);
    Answer("game_over", false);
    PlayOnToNextBlock();
    EXPECT_EQ(game().stage(), 1);
    EXPECT_EQ(Saved().score, 0);
    // The lost run still had a 10 in its queue; carried over, it would be above a first goal of 8.
    EXPECT_LT(falling().level(), game().goal());
    EXPECT_TRUE(G::flags().usePausePanel);
    EXPECT_FALSE(game().model()->isDanger);

    driver.Back();
    EXPECT_EQ(TopPanel(), "pause");
}

TEST_F(RunTest, ARestartWhileTheBoardIsFullIsNotEndedByTheOldRun) {
    // The restart comes either at once or after the old run has had 300 frames to move towards its
    // end. The 200 frames that follow would bring out a late ending.
    for (const int pausedFrames : {0, 300}) {
        LoadFullBoard();
        game().OnAppPause();
        driver.RunFrames(pausedFrames);
        Answer("pause", true);
        WaitUntilSteerable();
        driver.RunFrames(200);
        EXPECT_TRUE(CanSteer()) << pausedFrames;
    }
}

TEST_F(RunTest, AGameOverUnderThePauseDialogHoldsTouchesWhileItsOverlaySlidesIn) {
    LoadFullBoard();
    game().OnAppPause();
    // The overlay starts while the pause dialog is still open, so the game over does not wait for
    // the answer. Touches must be held from here until game_over is ready.
    RunUntil([] { return game().env->overlay->object().activeSelf(); }, "the game-over overlay");
    const auto navigator = UINavigationController::instance();
    EXPECT_TRUE(navigator->isOpenedBlocker());
    Answer("pause", false);
    WaitForPanel("game_over");
    RunUntil([&] { return !navigator->isOpenedBlocker(); }, "the dialog to take touches");
}

TEST_F(RunTest, ABombTakesEveryBlockOfItsLevelAndIsSavedAtOnce) {
    Load("0;3:0:6,0;1:0:5,0;3:2:6,0;4:3:6,0;3:4:6", "0:5,0:2");
    UseItem(ProductItemType::bomb, 2, 6);
    // Read before any waiting, because the result must be saved at once. The three 3s are gone,
    // and the 1 that lay on one of them has dropped to row 6.
    EXPECT_EQ(Resting(), "0;1:0:6,0;4:3:6");
    WaitUntilSteerable();
    EXPECT_EQ(falling().level(), 5);
    EXPECT_EQ(data().GetItem(ProductItemType::bomb), 0);
    EXPECT_EQ(data().GetScore(), 0);
}

TEST_F(RunTest, ALevelUpItemCanClearTheStageWithoutLosingTheFallingBlock) {
    Load("0;7:0:6", "0:3,0:2");
    UseItem(ProductItemType::levelUp, 0, 6);
    EXPECT_EQ(Resting(), "0;8:0:6");
    WaitForPanel("stage_clear");
    PlayOnToNextBlock();
    // The stage is won by the item while the 3 is still in the air, so the 3 must come back as the
    // falling block and the 2 must stay queued.
    EXPECT_EQ(falling().level(), 3);
    EXPECT_THAT(Saved().queue, ElementsAre(UnitData{UnitType::Block, 2}));
}

TEST_F(RunTest, AShuffleNeedsTwoBlocksAndSwapsThem) {
    Load("0;1:0:6", "0:3,0:5");
    data().IncrItem(ProductItemType::shuffle, 1);
    driver.RunFrames(2);
    Click("btnUse#2");
    // With a single block there is nothing to swap: a message appears, and the item is kept for
    // the second try after the drop.
    EXPECT_TRUE(UINavigationController::instance()->HasToastMessage(1));
    Drop(4);

    Click("btnUse#2");
    Answer("item_use", game().model()->GetUnit(0, 6));
    WaitUntilSteerable();
    EXPECT_EQ(Resting(), "0;3:0:6,0;1:4:6");
    // The unit on screen has to move along with the model, and column 0 lies at x 0.
    EXPECT_EQ(game().model()->GetUnit(0, 6)->transform().localPosition().x, 0);
    EXPECT_FALSE(data().HasItem(ProductItemType::shuffle));
}

TEST_F(RunTest, TheRewardBlockOfAnEvenLevelGoesAheadOfTheFallingOne) {
    Load("", "0:1,0:2");
    data().IncrUserLevelProgress(30);
    Click("btnLevelUp");
    Answer("level_up_even", 5);
    EXPECT_FALSE(CanClick("btnLevelUp"));
    EXPECT_EQ(data().GetUserLevel(), 2);
    EXPECT_EQ(falling().level(), 5);
    // The 1 that was falling returns to the head of the queue, ahead of the 2, so the reward costs
    // no block.
    EXPECT_THAT(Saved().queue,
                ElementsAre(UnitData{UnitType::Block, 1}, UnitData{UnitType::Block, 2}));
}

TEST_F(RunTest, ARewardBlockWithoutAFreeColumnComesNext) {
    Load("", "0:1,0:2");
    data().IncrUserLevelProgress(30);
    Click("btnLevelUp");
    // Fills row 1 of each column while the dialog is open, so the reward finds no way down when
    // the answer comes. The 1 keeps falling, and the 5 waits at the front of the queue.
    for (int col = 0; col < 5; ++col) game().model()->SetCell(col, 1, 1000);
    Answer("level_up_even", 5);
    EXPECT_EQ(falling().level(), 1);
    EXPECT_EQ(Saved().queue.front(), (UnitData{UnitType::Block, 5}));
}

TEST_F(RunTest, ThePointersHoldTheBlockUpOneAfterTheOther) {
    GoToTitle();
    data().SetTutorialFlag("tutorial_show");
    Load("", "0:1");
    EXPECT_FALSE(CanClick("btnShop"));

    data().IncrCoin(data().GetChefUnlockPrice());
    data().IncrUserLevelProgress(30);
    // Both pointers now have their reason, yet one shows at a time: the block stays in row 0, and
    // the level-up pointer cannot be clicked until the one for the shop is done.
    driver.RunFrames(300);
    EXPECT_EQ(falling().y(), 0);
    EXPECT_FALSE(CanClick("btnLevelUpTutorial"));

    Click("btnShopTutorial");
    Click("btnClose");
    Click("btnLevelUpTutorial");
    Answer("level_up_even", 0);
    RunUntil([] { return falling().y() == 1; }, "the block to fall on");
    EXPECT_TRUE(CanClick("btnShop"));
}

}  // namespace
}  // namespace Tarvo
