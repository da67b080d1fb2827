/*
 * Plays through the daily gift and the pause dialog by tapping buttons and moving the clock, then
 * reads coins, items, open panels and labels. The first fixture supplies the steps, which follow
 * on from each other: play on a new day, claim the gift, pause, restart to the title. The calendar
 * tests repeat that round on one save with dates that also go back, and the pause tests begin
 * where the claimed gift has given way to an open pause dialog.
 */
#include "app/dialogs/attendance/panel_attend.h"
#include "app/dialogs/options/panel_pause.h"
#include "engine/draw/drawing.h"
#include "engine/widgets/button.h"
#include "flows/menu_test.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/game.h"
#include "storage/settings/game_settings.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// On the title, as a player who has cleared a first stage.
class AttendanceTest : public MenuTest {
protected:
    AttendanceTest() {
        GoToTitle();
        for (const char* flag : {"tutorial_show", "first_clear_64"}) data().SetTutorialFlag(flag);
    }

    /// From the title to the attendance dialog of a new day.
    void PlayOnANewDay() {
        driver.AdvanceClock(24 * 60 * 60);
        Open("btnPlay", "attend");
    }

    // Closing the attendance dialog is what claims the plain gift; Dismiss then puts away the
    // prize that opens over it.
    void ClaimGift() {
        Open("btnClose", "reward_attend");
        Dismiss();
    }

    void Pause() {
        RunUntil([] { return Game::flags().isStarted; }, "the run");
        Open("btnPause", "pause");
    }

    // Returns as soon as the question is answered. The caller must wait for the title itself,
    // since an ad to close may come first.
    void RestartFromPause() {
        Open("btnRestart", "confirm_restart");
        Dismiss("btnYes");
    }
};

TEST_F(AttendanceTest, EightDaysOfAttendanceGoRoundTheWeek) {
    struct Day {
        bool isDoubled;
        std::vector<int> coinsBombsShuffles;
    };
    // Each row holds the running totals, not the day's gift. Day 1 doubles 200 coins to 400, day 4
    // doubles one shuffle to 2, and day 7 doubles three bombs and three shuffles, from 3 and 2 to
    // 9 and 8. Day 8 adds a plain 200 to 1200, which is the first day's gift again.
    const std::vector<Day> days{{true, {400, 0, 0}},  {false, {400, 1, 0}},  {false, {700, 1, 0}},
                                {true, {700, 1, 2}},  {false, {1200, 1, 2}}, {false, {1200, 3, 2}},
                                {true, {1200, 9, 8}}, {false, {1400, 9, 8}}};
    // The loop restarts after day-long jumps of the clock and closes no ad on the way, so it
    // relies on this purchase. The videos that double a gift still play.
    data().SetPurchasedNoAds();
    for (const Day& day : days) {
        PlayOnANewDay();
        Click(day.isDoubled ? "btnAd" : "btnClose");
        if (day.isDoubled) WatchVideo();
        WaitUntilOpen("reward_attend");
        Dismiss();
        EXPECT_THAT(OpenPanels(), Not(Contains("attend")));
        EXPECT_EQ(std::vector({data().GetCoin(), data().GetItem(ProductItemType::bomb),
                               data().GetItem(ProductItemType::shuffle)}),
                  day.coinsBombsShuffles);
        Pause();
        RestartFromPause();
        WaitForButton("btnPlay");
    }

    Click("btnPlay");
    Pause();
    EXPECT_EQ(data().GetCoin(), 1400) << "a second visit on the same day";
}

TEST_F(AttendanceTest, AfterAVideoLeftEarlyTheBackKeyClaimsTheGiftOnce) {
    PlayOnANewDay();
    Click("btnAd");
    // A video left early earns no doubling and does not use up the gift either: the back key still
    // pays the plain 200, not 400.
    LeaveVideoEarly();
    EXPECT_EQ(TopPanel(), "attend");
    BackTo("reward_attend");
    Dismiss();
    EXPECT_EQ(data().GetCoin(), 200);
}

TEST_F(AttendanceTest, ADayOutsideTheWeekCountsAsTheFirst) {
    UINavigationController::instance()->PushPanel<PanelAttend>("attend")->Init(0, "20250101");
    WaitUntilOpen("attend");
    ClaimGift();
    EXPECT_EQ(data().GetCoin(), 200);
    EXPECT_EQ(AchieveControl::instance().Get(AchieveHelper::DAILY_VISITS), 1);
}

/// Days from the first played day, each with the day of the week whose gift it pays, or 0.
using Calendar = std::vector<std::pair<int, int>>;

class CalendarSetBackTest : public AttendanceTest, public testing::WithParamInterface<Calendar> {
protected:
    CalendarSetBackTest() {
        data().SetPurchasedNoAds();
        // Without this flag, a pointer to the shop can come up once there are coins enough, and it
        // would hold the buttons that the round needs.
        data().SetTutorialFlag("SHOP");
    }

    /// Plays on the day `offset` days from the first, and tells which gift that paid.
    int GiftOnDay(int offset) {
        driver.host().SetCalendar(firstDay + std::chrono::days(offset));
        Click("btnPlay");
        WaitForPanel("stage_start");
        RunUntil([] { return TopPanel() != "stage_start"; }, "the stage to start");
        // The attendance dialog comes up only after the stage's opening panel has gone. Reading
        // the top panel without these frames could take a paying day for one that pays nothing.
        driver.RunFrames(10);
        const bool pays = TopPanel() == "attend";
        if (pays) ClaimGift();
        RunUntil(CanSteer, "a block to steer");
        Pause();
        RestartFromPause();
        WaitForButton("btnPlay");
        // After a claim the visit count is the day of the week just paid, so it tells which gift
        // it was.
        return pays ? AchieveControl::instance().Get(AchieveHelper::DAILY_VISITS) : 0;
    }

    // Fixed once, a day after the calendar's date at the start, so that all offsets count from the
    // same day: -1 is the starting date itself.
    const std::chrono::system_clock::time_point firstDay =
        driver.host().CalendarNow() + std::chrono::days(1);
};

TEST_P(CalendarSetBackTest, EachDayPaysOnceAndNoDayBeforeTheLastPaidPays) {
    // The pairs share one save, so each result depends on the visits before it.
    for (const auto& [offset, gift] : GetParam()) {
        EXPECT_EQ(GiftOnDay(offset), gift) << "on day " << offset;
    }
}

// In the last sequence a year's gap still pays gift 2. Day 1 then pays nothing although it was
// never played, because day 365 was paid; day 366 goes on with gift 3.
INSTANTIATE_TEST_SUITE_P(Sequences, CalendarSetBackTest,
                         testing::Values(Calendar{{0, 1}, {-1, 0}, {0, 0}, {1, 2}},
                                         Calendar{{0, 1}, {-7, 0}, {-1, 0}, {0, 0}, {1, 2}},
                                         Calendar{{0, 1}, {365, 2}, {1, 0}, {365, 0}, {366, 3}}));

class PauseTest : public AttendanceTest {
protected:
    PauseTest() {
        PlayOnANewDay();
        ClaimGift();
        Pause();
    }
};

TEST_F(PauseTest, OnlyTheButtonsReportThatTheyResume) {
    // The back key resumes the run too, but without the report that the button makes.
    BackTo("STATIC");
    EXPECT_THAT(Analytics(), Not(HasSubstr(Reported("resume"))));
    Pause();
    Dismiss("btnResume");
    EXPECT_THAT(Analytics(), HasSubstr(Reported("resume")));
    EXPECT_TRUE(Game::isPlaying());
}

TEST_F(PauseTest, TheBoardAndTheDialogStandStillUntilThePlayGoesOn) {
    // Without one, the bar of the free level-up would fill.
    data().IncrItem(ProductItemType::levelUp, 1);
    // Lets the dialog finish opening, since the pictures are compared whole.
    driver.RunFrames(60);
    const Image paused = Drawing::Capture();
    driver.RunFrames(100);
    EXPECT_TRUE(Drawing::Capture() == paused) << "something moves on the pause screen";

    Dismiss("btnResume");
    // The counterpart to the check above: it shows that a capture does catch motion over 100
    // frames.
    const Image playing = Drawing::Capture();
    driver.RunFrames(100);
    EXPECT_FALSE(Drawing::Capture() == playing) << "the chef and the guest breathe in play";
}

TEST_F(PauseTest, TheOptionsOverItShowAloneWithTheirOneCloseButton) {
    // Asks the pause dialog for its own button, because the options have a `btnClose` as well and
    // a lookup by name could not tell them apart.
    const auto pauseClose = [] {
        const auto pause = UINavigationController::instance()->GetPanel("pause").As<PanelPause>();
        return pause->btnClose->object().activeInScene();
    };
    Open("btnOption", "option");
    EXPECT_THAT(VisibleLabels(), Not(Contains("Paused")));
    EXPECT_FALSE(pauseClose());

    Dismiss();
    EXPECT_EQ(TopPanel(), "pause");
    // The pause dialog is on top before it is fully shown, so its labels are read only after this
    // wait.
    WaitUntilShown();
    EXPECT_THAT(VisibleLabels(), Contains("Paused"));
    EXPECT_TRUE(pauseClose() && CanClick("btnClose"));
}

TEST_F(PauseTest, ItFollowsWhatTheOptionsOverItChange) {
    Open("btnOption", "option");
    Click("btnSFX");
    Click("btnBGM");
    Click("btnLanguage");
    BackTo("pause");
    EXPECT_FALSE(SoundUtil::switches().useSFX || SoundUtil::switches().useBGM);
    EXPECT_THAT(VisibleLabels(), Contains("Neustart"));
    // One tap on the pause dialog's own button must turn the sound on, so the button has to know
    // that the options turned it off.
    Click("btnSFX");
    EXPECT_TRUE(SoundUtil::switches().useSFX);
    EXPECT_FALSE(SoundUtil::switches().useBGM);
}

TEST_F(PauseTest, ARestartNeedsConfirmingAndLeavesForTheTitleAfterADueAd) {
    const std::string saved = GameData::GetGameData();
    Open("btnRestart", "confirm_restart");
    Dismiss();
    EXPECT_EQ(TopPanel(), "pause");
    EXPECT_EQ(GameData::GetGameData(), saved);

    // One second past the limit makes the ad due, so it stands between the restart and the title.
    driver.AdvanceClock(GameSettings::instance().interstitialIgnoireTime + 1);
    RestartFromPause();
    Click("btnAdClose");
    WaitForButton("btnPlay");
    EXPECT_EQ(GameData::GetGameData(), "");

    // The next one comes too soon for another ad.
    Click("btnPlay");
    Pause();
    RestartFromPause();
    WaitForButton("btnPlay");
}

}  // namespace
}  // namespace Tarvo
