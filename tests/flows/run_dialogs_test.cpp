/*
 * Plays runs by taps and the back key and checks the dialogs met on the way: what they offer, what
 * they cost or grant, and which panel or board state follows. LoseAfter, ClearStage and ReachLevel
 * load a prepared board and bring it to the moment a dialog opens; the test then answers it and
 * usually waits until the board can be steered again. Interstitials hang on the driver's clock,
 * which tests move when they want one to be due. The gauge test calls a static function without a
 * board, and the tutorial tests start from the title.
 */
#include <set>

#include "app/dialogs/items/panel_item_buy.h"
#include "app/dialogs/stage/panel_stage_clear.h"
#include "board/effects/vfx_base.h"
#include "board/environment/game_environment.h"
#include "core/time/time_util.h"
#include "engine/text/world_label.h"
#include "engine/widgets/label_widget.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/board_test.h"

namespace Tarvo {
namespace {

using enum ProductItemType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// The dialogs of a run, by taps alone, with the player's balance after each.
class RunDialogsTest : public BoardTest {
protected:
    void SetUp() override {
        LoadText("");
        // Settles the review, the visit of the day and the interstitial in advance, so a test
        // starts with no interstitial due and has to ask for one through LetAnInterstitialFallDue.
        data().SetConfirmedReview();
        EncryptedPrefs::SetString("_VISIT", TimeUtil::GetYYYYMMDD());
        data().ResetInterstitial(0);
    }

    // IncrCoin adds a change, so the difference is passed on; it is negative when the player holds
    // more than is wanted.
    void SetCoins(int coins) { data().IncrCoin(coins - data().GetCoin()); }
    // Moves nothing but the clock: the interstitial opens later, at a point of the run that may
    // show one, such as leaving a lost run.
    void LetAnInterstitialFallDue() { driver.AdvanceClock(91); }

    /// Waits until the panel is on top and has finished opening.
    void Await(const std::string& panel) {
        WaitForPanel(panel);
        RunUntil([] { return UINavigationController::instance()->topPanel()->isOpened(); }, panel);
        driver.RunFrames(2);
    }
    void ClickOn(const std::string& panel, const std::string& button) {
        Await(panel);
        Click(button);
    }

    // Loses a run that already has the given number of revives and score. A unit reads
    // type;level:column:row, so column 2 holds 7, 6, 5, 4 and 3 from row 6 up to row 2, and the
    // falling 1 dropped on top ends the run.
    void LoseAfter(int revives, int score = 50) {
        LoadText(
            fmt::format("style?|1|8|0|1|{}||0;7:2:6,0;6:2:5,0;5:2:4,0;4:2:3,0;3:2:2||0:1,0:2|1|{}",
                        score, revives));
        WaitUntilSteerable();
        driver.TapCell(2, 3);
        Await("game_over");
    }

    void ClearStage() {
        // The falling 7 lands in column 1 beside the resting 7 of column 0, and their merge makes
        // the 8 that is the first stage's goal.
        Load("0;7:0:6", "0:7,0:1");
        driver.TapCell(1, 3);
        Await("stage_clear");
        WaitForButton("btnAd");
    }

    /// Goes as far as the dialog's offer.
    void ReachLevel(int level) {
        Load("", "0:1,0:2");
        // Puts the player one level short, and the progress added next brings up btnLevelUp. Even
        // and odd levels have panels of their own: 2 and 74 open level_up_even, 3 and 13 open
        // level_up_odd.
        data().SetUserLevel(level - 1, 30, 0);
        data().IncrUserLevelProgress(30);
        Click("btnLevelUp");
        Await(level % 2 == 0 ? "level_up_even" : "level_up_odd");
        // The back key must not end the dialog here, since btnClose still has to be clicked to get
        // to the offer.
        driver.Back();
        Click("btnClose");
    }

    void Aim(int x, int y) {
        driver.TapCell(x, y);
        // Gives the marks time to follow the tap before Marked reads them.
        driver.RunFrames(30);
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const ReachableButton& button : ReachableButtons()) names.push_back(button.name);
        // Leaves the dialog's own buttons, so that tests can list them exactly.
        std::erase(names, "Backdrop");
        return names;
    }

    /// The columns of the units that are marked as targets.
    static std::set<int> Marked() {
        std::set<int> columns;
        for (const Ref<UnitBase>& other : game().model()->units) {
            // A set keeps one entry for two marked units in the same column, so the boards for
            // these tests put each possible target in a column of its own. Units without a cover
            // are passed over.
            if (other->widCover && other->widCover->activeSelf()) columns.insert(other->x());
        }
        return columns;
    }

    void ExpectBackToPause() {
        WaitUntilSteerable();
        driver.Back();
        EXPECT_EQ(TopPanel(), "pause");
    }
};

TEST_F(RunDialogsTest, RevivesCostMoreEachTimeAndEndWithTheFourth) {
    struct Revive {
        const char* button;
        int coinsAfter;
    };
    SetCoins(1800);
    int used = 0;
    // The balances give the prices: 100, 200, 500 and 1000, together the 1800 set above. The
    // fourth revive has another button because no video is offered any more.
    for (const auto& [button, coinsAfter] : {Revive{"btnCoin", 1700}, Revive{"btnCoin", 1500},
                                             Revive{"btnCoin", 1000}, Revive{"btnCoinOnly", 0}}) {
        LoseAfter(used);
        EXPECT_EQ(CanClick("btnAd"), used < 3);
        Click(button);
        WaitUntilSteerable();
        EXPECT_EQ(data().GetCoin(), coinsAfter);
        // The increment belongs to the loop: LoseAfter loads a fresh status each time and must be
        // told how many revives have been used.
        EXPECT_EQ(Saved().reviveCount, ++used);
        EXPECT_EQ(Saved().score, 50);
    }
    LoseAfter(used);
    EXPECT_THAT(Buttons(), ElementsAre("btnExit", "btnClose"));
}

TEST_F(RunDialogsTest, TheShutterGoesUpEvenlyAsARevivedRunGoesOn) {
    SetCoins(1800);
    LoseAfter(0);
    const GameEnvironment& env = *game().env;
    const Transform& shutter = *env.overlay;
    ASSERT_TRUE(shutter.object().activeSelf());
    // The full way of the shutter, positive because From lies above To. A quarter of it is the
    // most that one picture may move, so a jump fails, and the count of pictures keeps the slide
    // from being too short.
    const float swing = env.tweenOverlayPosFrom - env.tweenOverlayPosTo;
    Click("btnCoin");
    float y = shutter.localPosition().y;
    int pictures = 0;
    for (; shutter.object().activeSelf(); ++pictures) {
        ASSERT_LT(pictures, 120) << "the shutter stays down";
        driver.RunFrames(1);
        const float next = shutter.localPosition().y;
        EXPECT_LE(std::abs(next - y), swing / 4) << "in picture " << pictures;
        y = next;
    }
    EXPECT_GT(pictures, 8) << "the shutter went at once";
    EXPECT_NEAR(y, env.tweenOverlayPosFrom, swing / 4);
}

TEST_F(RunDialogsTest, TheRankingShowsTheBestOfARevivedRunOnce) {
    SetCoins(1800);
    int revives = 0;
    // One run lost three times, with 0, 1 and 2 revives behind it and a growing score. Three
    // losses must still leave a single "You" row, with 171 in it.
    for (const int score : {3, 8, 171}) {
        LoseAfter(revives++, score);
        Click("btnCoin");
    }
    ExpectBackToPause();
    Click("btnOption");
    Await("option");
    Click("btnLeaderboard");
    Await(PanelType::LEADERBOARD);
    EXPECT_THAT(VisibleLabels(), Contains("You").Times(1));
    EXPECT_THAT(VisibleLabels(), Contains("171"));
}

TEST_F(RunDialogsTest, OnlyAWholeVideoOrEnoughCoinsRevive) {
    // One coin short of the first price of 100, so btnCoin leads to need_coin; the 99 must also be
    // untouched after the revive by video.
    SetCoins(99);
    LoseAfter(0);
    Click("btnCoin");
    ClickOn("need_coin", "btnClose");
    ClickOn("game_over", "btnAd");
    // Leaving the video early must lead back to game_over without a revive, which the missing
    // report confirms.
    Click("btnAdClose");
    Await("game_over");
    EXPECT_THAT(Analytics(), Not(HasSubstr("STAGE_CONTINUE")));

    Click("btnAd");
    WatchVideo();
    ExpectBackToPause();
    EXPECT_EQ(data().GetCoin(), 99);
    EXPECT_EQ(data().GetReviveCount(), 1);
    EXPECT_THAT(Analytics(), HasSubstr("STAGE_CONTINUE"));
}

TEST_F(RunDialogsTest, OfflineOnlyCoinsAreOfferedAndTheBackKeyBeginsANewRun) {
    driver.host().device().online = false;
    LoseAfter(0);
    EXPECT_THAT(Buttons(), ElementsAre("btnCoinOnly", "btnClose"));
    driver.Back();
    Await("stage_start");
    // The back key has no effect on stage_start. Nothing is tapped after it, so the new run has to
    // begin by itself.
    driver.Back();
    EXPECT_FALSE(UINavigationController::instance()->topPanel()->isClosing());
    ExpectBackToPause();
    EXPECT_EQ(data().GetScore(), 0);
}

TEST_F(RunDialogsTest, LeavingALostRunShowsAnInterstitialOnlyWhenDueAndNeverWithoutAds) {
    struct Case {
        bool isDue, noAds, showsAd;
    };
    // The order of the rows matters: the second one does not move the clock and relies on the
    // interstitial shown in the first to have started the wait anew.
    for (const auto& [isDue, noAds, showsAd] :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        if (isDue) LetAnInterstitialFallDue();
        data().ToggleNoAds(noAds);
        LoseAfter(0);
        Click("btnClose");
        EXPECT_EQ(TopPanel() == "ad_interstitial", showsAd);
        if (showsAd) Click("btnAdClose");
        WaitForButton("btnPlay");
    }
}

TEST_F(RunDialogsTest, TheLostRunsDialogStaysDismissedAfterItsInterstitialOnTheWayToTheTitle) {
    LetAnInterstitialFallDue();
    LoseAfter(0);
    Click("btnClose");
    ClickOn("ad_interstitial", "btnAdClose");
    int shownAgain = 0;
    RunUntil(
        [&] {
            // Adds up over the polls, so even one frame with the old heading fails; a look at the
            // title alone would miss it.
            shownAgain += std::ranges::count(VisibleLabels(), "Kitchen full!");
            return CanClick("btnPlay");
        },
        "the title");
    EXPECT_EQ(shownAgain, 0) << "frames of the dismissed dialog";
}

TEST_F(RunDialogsTest, APackOfBombsIsGrantedOnceAndItsFirstIsAimedAndUsed) {
    SetCoins(300);
    Load("0;3:0:6,0;5:1:6,0;3:2:6,0;4:3:6,0;5:4:6", "0:1,0:2");
    Click("btnBuy");
    Await("item_buy");
    EXPECT_THAT(VisibleLabels(), IsSupersetOf({"×1", "100", "×3", "250", "×10", "750"}));
    // The second pack, three bombs for 250, which takes the balance from 300 to 50.
    Click("btnCoin2");
    ClickOn("complete_buy_item", "btnClose");
    Await("item_use");
    EXPECT_EQ(data().GetCoin(), 50);
    EXPECT_EQ(data().GetItem(bomb), 3);

    // A bomb marks the blocks that share the target's level: first the 3s in columns 0 and 2,
    // then, after the tap on column 4, the 5s in columns 1 and 4.
    EXPECT_THAT(Marked(), ElementsAre(0, 2));
    Aim(4, 6);
    // This cell is empty, so the tap must leave the target as it was.
    Aim(3, 3);
    EXPECT_THAT(Marked(), ElementsAre(1, 4));
    Click("btnUseBomb");
    WaitUntilSteerable();
    EXPECT_EQ(Resting(), "0;3:0:6,0;3:2:6,0;4:3:6");
    EXPECT_EQ(data().GetItem(bomb), 2);
}

TEST_F(RunDialogsTest, AVideoBuysOneShuffleAndPutsOffTheInterstitial) {
    SetCoins(0);
    LetAnInterstitialFallDue();
    Load("0;3:0:6,0;5:4:6", "0:1,0:2");
    Click("btnBuy#2");
    ClickOn("item_buy", "btnAd");
    WatchVideo();
    ClickOn("complete_buy_item", "btnClose");
    Await("item_use");
    EXPECT_EQ(data().GetItem(shuffle), 1);
    // The watched video also puts off the interstitial that the clock had made due, so none
    // interrupts the way back to the board.
    EXPECT_FALSE(data().CanShowInterstitial(true));
    EXPECT_THAT(Marked(), ElementsAre(0, 4));

    Click("btnUseShuffle");
    WaitUntilSteerable();
    // With two blocks on the board, trading places is the one change a shuffle can make, which
    // allows an exact comparison.
    EXPECT_EQ(Resting(), "0;5:0:6,0;3:4:6");
    EXPECT_EQ(data().GetItem(shuffle), 0);
}

TEST_F(RunDialogsTest, ALevelUpAimsAtBlocksOnly) {
    data().IncrItem(levelUp, 1);
    Load("0;3:0:6,0;5:2:6,-11;1:4:6", "0:1,0:2");
    Click("btnUse");
    Await("item_use");
    EXPECT_THAT(Marked(), ElementsAre(2));
    Aim(0, 6);
    // A coin lies here, not a block, so the aim has to stay on the 3 in column 0, which then
    // becomes a 4.
    Aim(4, 6);
    EXPECT_THAT(Marked(), ElementsAre(0));
    Click("btnUseLevelUp");
    WaitUntilSteerable();
    EXPECT_EQ(Resting(), "0;4:0:6,0;5:2:6,-11;1:4:6");
    EXPECT_EQ(data().GetItem(levelUp), 0);
}

TEST_F(RunDialogsTest, TheItemDialogOpensOverNoEffectOfTheItemBefore) {
    const auto liveItemEffects = [] {
        int live = 0;
        for (const VfxBase* vfx : game().pivotComboMessage->object().GetAllInBranch<VfxBase>()) {
            live += vfx->groupId() == GameEnvironment::ITEM_VFX_GROUP && vfx->IsLive();
        }
        return live;
    };
    data().IncrItem(levelUp, 2);
    Load("0;3:0:6,0;1:2:6", "0:1,0:2");
    Click("btnUse");
    Await("item_use");
    Aim(0, 6);
    Click("btnUseLevelUp");
    WaitUntilSteerable();
    // Without a live effect at this point, the zero expected below would prove nothing.
    ASSERT_EQ(liveItemEffects(), 1);

    Click("btnUse");
    // WaitForPanel returns sooner than Await, which also waits for the opening to end. The effect
    // must be cleared as the dialog comes up, not run out by itself meanwhile.
    WaitForPanel("item_use");
    EXPECT_EQ(liveItemEffects(), 0);
}

TEST_F(RunDialogsTest, ACancelledItemIsKeptAndTheBoardIsAsItWas) {
    for (const ProductItemType item : {bomb, levelUp, shuffle}) data().IncrItem(item, 1);
    Load("0;3:0:6,0;5:4:6", "0:1,0:2");
    for (const char* button : {"btnUse", "btnUse#2", "btnUse#3"}) {
        // Each item is cancelled twice, once by the button and once by the back key, so six
        // cancels must leave one of each.
        for (const bool byBackKey : {false, true}) {
            Click(button);
            Await("item_use");
            EXPECT_THAT(Buttons(), ElementsAre("btnClose", testing::StartsWith("btnUse")));
            byBackKey ? driver.Back() : driver.Click("btnClose");
            WaitUntilSteerable();
            EXPECT_THAT(Marked(), ElementsAre());
        }
    }
    for (const ProductItemType item : {bomb, levelUp, shuffle}) EXPECT_EQ(data().GetItem(item), 1);
    for (const char* report : {"cancel_bomb", "cancel_levelup", "cancel_shuffle"}) {
        EXPECT_THAT(Analytics(), HasSubstr(report));
    }
    // The falling 1 is still the one that was loaded, and it lands between the two blocks, which
    // shows that the run can go on.
    Drop(2);
    EXPECT_EQ(Resting(), "0;3:0:6,0;1:2:6,0;5:4:6");
}

TEST_F(RunDialogsTest, AnItemWithoutPacksIsOfferedForAVideoOnly) {
    Load("", "0:1");
    UINavigationController::instance()->PushPanel<PanelItemBuy>("item_buy")->Init(levelUp);
    Await("item_buy");
    EXPECT_THAT(Buttons(), ElementsAre("btnAd", "btnClose"));
    driver.Back();
    WaitForButton("btnPause");
    EXPECT_EQ(data().GetItem(levelUp), 0);
}

TEST_F(RunDialogsTest, AnEvenLevelPaysItsCoinsAndGivesItsBlockForAVideo) {
    SetCoins(0);
    LetAnInterstitialFallDue();
    ReachLevel(2);
    Click("btnAd");
    WatchVideo();
    WaitUntilSteerable();
    EXPECT_EQ(data().GetCoin(), 10);
    // The queue was loaded with 1 and 2, so a falling level above 2 can only be the block from the
    // video.
    EXPECT_GT(falling().level(), 2);

    LetAnInterstitialFallDue();
    ReachLevel(74);
    driver.Back();
    ClickOn("ad_interstitial", "btnAdClose");
    WaitUntilSteerable();
    // Level 2 paid 10 coins and level 74 pays 100. The offer was declined, so the loaded 1 is
    // still falling and the interstitial, now due, is shown.
    EXPECT_EQ(data().GetCoin(), 110);
    EXPECT_EQ(falling().level(), 1);
}

TEST_F(RunDialogsTest, WithoutAdsTheBlockIsFreeAndCannotBeMissed) {
    data().ToggleNoAds(true);
    LetAnInterstitialFallDue();
    ReachLevel(2);
    driver.Back();
    // Neither the back key nor waiting may close the dialog or bring up a way to refuse: the claim
    // stays the one button.
    driver.RunFrames(60);
    EXPECT_THAT(Buttons(), ElementsAre("btnClaimFree"));
    Click("btnClaimFree");
    WaitUntilSteerable();
    EXPECT_GT(falling().level(), 2);
}

TEST_F(RunDialogsTest, AnOddLevelGrantsThePrizeItShowsOnceOrNotAtAll) {
    // Coins and items are simply added up, so the prize can be checked by its number whichever
    // kind the dialog offers.
    const auto holdings = [] {
        return data().GetCoin() + data().GetItem(bomb) + data().GetItem(levelUp) +
               data().GetItem(shuffle);
    };
    const int before = holdings();
    ReachLevel(13);
    Click("btnNo");
    WaitUntilSteerable();
    EXPECT_EQ(holdings(), before + 30);

    ReachLevel(3);
    const std::vector<std::string> offer = VisibleLabels();
    Click("btnAd");
    WatchVideo();
    ClickOn("complete_buy_item", "btnClose");
    WaitUntilSteerable();
    // Of the gain, 30 coins come from level 13 and 10 from level 3. What is left after these 40 is
    // the prize, and it must match a label read before the video.
    EXPECT_THAT(offer, Contains(fmt::format("+{}", holdings() - before - 40)));
}

TEST(StageClearGaugeTest, TheBandsPayThreeTwoFourTwoThree) {
    // The middle band pays 4, with 2 and then 3 on either side of it. The values around 17.6 and
    // 64.3 pin the edges, and 350 degrees counts as -10, back in the middle.
    const std::pair<float, int> CASES[] = {{0, 4},      {17.6F, 4}, {17.7F, 2}, {64.34F, 2},
                                           {64.35F, 3}, {-30, 2},   {-70, 3},   {350, 4}};
    for (const auto& [degrees, multiply] : CASES) {
        EXPECT_EQ(PanelStageClear::MultiplyAt(degrees), multiply) << degrees;
    }
}

TEST_F(RunDialogsTest, AClearedStagePaysWhatTheArrowShowedAtTheTap) {
    SetCoins(0);
    ClearStage();
    const auto& panel =
        *UINavigationController::instance()->topPanel()->object().Get<PanelStageClear>();
    driver.Back();
    Click("btnAd");
    Click("btnAdClose");
    Await("stage_clear");
    // A clear is worth 10 coins, so the labels stand for the factors 3, 2 and 4. Passing through
    // them in turn shows that the arrow moves again after the abandoned video, and the next tap
    // falls on 40.
    for (const char* amount : {"30", "20", "40"}) {
        RunUntil([&] { return panel.lblCoinMore->text() == amount; }, "the arrow to swing on");
    }
    Click("btnAd");
    WatchVideo();
    ClickOn("reward_coin", "btnClose");
    WaitUntilSteerable();
    EXPECT_EQ(data().GetCoin(), 40);
    EXPECT_EQ(game().stage(), 2);
}

TEST_F(RunDialogsTest, TheFreeClaimPaysOnceAndEverySecondClearMayShowAnInterstitial) {
    SetCoins(0);
    LetAnInterstitialFallDue();
    // The interstitial is due from the start, yet the first clear must pass without it. Both
    // clears pay their plain 10 coins, 20 in all.
    for (const bool showsAd : {false, true}) {
        ClearStage();
        Click("btnClose");
        ClickOn("reward_coin", "btnClose");
        if (showsAd) ClickOn("ad_interstitial", "btnAdClose");
        WaitUntilSteerable();
    }
    EXPECT_EQ(data().GetCoin(), 20);
}

TEST_F(RunDialogsTest, OnlyAYesThrowsTheRunAway) {
    Load("0;3:0:6", "0:1,0:2");
    ExpectBackToPause();
    ClickOn("pause", "btnRestart");
    Await("confirm_restart");
    // The back key and btnClose both count as a no: each leads back to pause, and the board stays
    // as it was.
    driver.Back();
    ClickOn("pause", "btnRestart");
    ClickOn("confirm_restart", "btnClose");
    Await("pause");
    EXPECT_EQ(Resting(), "0;3:0:6");

    Click("btnRestart");
    ClickOn("confirm_restart", "btnYes");
    WaitForButton("btnPlay");
    EXPECT_EQ(GameData::GetGameData(), "");
}

TEST_F(RunDialogsTest, ARunLeftInTheBackgroundWaitsForATapOrTheBackKey) {
    Load("", "0:1,0:2");
    for (const bool byBackKey : {false, true}) {
        driver.Background();
        driver.Foreground();
        Await("resume");
        const float height = falling().transform().position().y;
        driver.RunFrames(120);
        // Exact equality is meant: the block may not move at all while the dialog is open.
        EXPECT_EQ(falling().transform().position().y, height);
        byBackKey ? driver.Back() : driver.Click("btnClose");
        WaitUntilSteerable();
    }
}

using TutorialTest = BoardTest;

TEST_F(TutorialTest, ThreePagesAreTurnedNoFasterThanTheyCanBeSeen) {
    GoToTitle();
    Click("btnPlay");
    WaitForPanel("tutorial");
    Click("btnNext");
    // These presses come while the second page is still turning in. If they counted, they would
    // run through the whole tutorial; "Drop" shows that the second page is still there.
    for (int press = 0; press < 10; ++press) driver.Back();
    WaitForButton("btnNext");
    EXPECT_THAT(VisibleLabels(), Contains("Drop"));
    driver.Back();
    // The third page has now been reached but not finished, and the flag must wait for its
    // btnNext, or a player who quits here would count as taught.
    EXPECT_FALSE(data().IsSetTutorialFlag("tutorial_show"));

    Click("btnNext");
    WaitUntilSteerable();
    EXPECT_TRUE(data().IsSetTutorialFlag("tutorial_show"));
    driver.Back();
    EXPECT_EQ(TopPanel(), "pause");
}

TEST_F(TutorialTest, TheCardsOnMovingAndDroppingShowTheCrateThatTheBoardMoves) {
    GoToTitle();
    Click("btnPlay");
    for (const int page : {0, 1}) {
        WaitForButton("btnNext");
        SceneObject& demo = *game().env->tutorials.at(page);
        ASSERT_TRUE(demo.activeInScene()) << "page " << page;
        // Read from the crate on the board, so the card is compared with what the scene shows and
        // not with a number fixed in the test.
        const std::string onBoard = demo.FindChild("Column/Crate/Label")->Get<WorldLabel>()->text;
        EXPECT_THAT(VisibleLabels(), Contains(onBoard)) << "page " << page;
        Click("btnNext");
    }
}

}  // namespace
}  // namespace Tarvo
