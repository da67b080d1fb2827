#include <algorithm>
#include <cmath>
#include <functional>

#include "app/dialogs/attendance/panel_attend.h"
#include "app/dialogs/stage/panel_stage_clear.h"
#include "core/time/time_util.h"
#include "engine/scene/world.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/board_test.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

/// A frame as long as first drawing a new panel takes in a window.
constexpr double LONG_FRAME = 0.15;

/// The alpha of the most opaque label drawn whose text has `text` in it; 0 where none is drawn.
float DrawnAlpha(std::string_view text) {
    float alpha = 0;
    for (const LabelWidget* label : World::instance().FindAll<LabelWidget>()) {
        if (label->isActiveAndEnabled() && label->text().find(text) != std::string::npos) {
            alpha = std::max(alpha, label->FinalAlpha());
        }
    }
    return alpha;
}

/// The largest change between two pictures as a share of the whole change; 0 for no change.
float LargestStep(const std::vector<float>& alphas) {
    const float swing = std::abs(alphas.back() - alphas.front());
    float largest = 0;
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        largest = std::max(largest, std::abs(alphas[i] - alphas[i - 1]));
    }
    return swing > 0 ? largest / swing : 0;
}

/// The ways to each change; public, for the table of changes.
class DialogFadeTest : public BoardTest {
public:
    void Consenting() { WaitForPanel("agreement"); }

    void OnTheTitle() {
        GoToTitle();
        Click("btnOption");
        Settle("option");
    }

    void Paused() {
        Load("", "0:1,0:2");
        Click("btnPause");
        Settle("pause");
    }

    void OptionsOverPause() {
        Paused();
        Click("btnOption");
        Settle("option");
    }

    /// In a run of a player who has not yet been shown the shop, with coins for a chef, as the
    /// pointer to the shop comes up.
    void PointedToTheShop() {
        PlayWithout("SHOP");
        data().IncrCoin(100000);
        RunUntil([] { return GameScreen()->widShopTutorial->activeSelf(); }, "the shop's pointer");
    }

    /// In a run of a player who has not yet claimed a level, as the pointer to a full bar comes
    /// up.
    void PointedToTheLevelUp() {
        PlayWithout("LEVEL_UP");
        data().SetUserLevel(1, 30, 0);
        data().IncrUserLevelProgress(30);
        RunUntil([] { return GameScreen()->widLevelUpTutorial->activeSelf(); },
                 "the level-up's pointer");
    }

    void ShopPointerShown() {
        PointedToTheShop();
        driver.RunFrames(60);
    }

    /// The prize of the day's gift, as it has opened.
    void GiftClaimed() {
        Load("", "0:1,0:2");
        UINavigationController::instance()->PushPanel<PanelAttend>("attend")->Init(1, "20250101");
        Settle("attend");
        Click("btnClose");
        Settle("reward_attend");
    }

    /// The prize of a cleared stage, taken as it is, as it has opened.
    void StageClaimed() {
        ClearStage();
        Click("btnClose");
        Settle("reward_coin");
    }

    /// As the order's crate rises to where the card that pays for it comes.
    void ServingTheOrder() {
        ReadyToClear();
        driver.TapCell(1, 3);
        WaitForPanel("stage_clear");
        RunUntil(
            [] {
                const auto panels = World::instance().FindAll<PanelStageClear>();
                return !panels.empty() && panels.front()->tweenPhase1->tweenFactor() > 0.8F;
            },
            "the order's crate to rise");
    }

    /// The same, multiplied for a video.
    void StageMultiplied() {
        ClearStage();
        Click("btnAd");
        WatchVideo();
        Settle("reward_coin");
    }

    Driver& player() { return driver; }

protected:
    /// A run that one tap clears, with neither the day's gift nor a review to ask for.
    void ReadyToClear() {
        LoadText("");
        data().SetConfirmedReview();
        EncryptedPrefs::SetString("_VISIT", TimeUtil::GetYYYYMMDD());
        Load("0;7:0:6", "0:7,0:1");
    }

    void ClearStage() {
        ReadyToClear();
        driver.TapCell(1, 3);
        Settle("stage_clear");
        WaitForButton("btnAd");
    }

    void PlayWithout(const char* pointer) {
        GoToTitle();
        for (const char* flag : {"tutorial_show", "SHOP", "LEVEL_UP"}) {
            if (std::string_view(flag) != pointer) data().SetTutorialFlag(flag);
        }
        data().SetLastClearedGoal(7);
        driver.Load("style?|1|8|0|1|0||||0:1,0:2|1|0");
    }

    void Settle(const std::string& panel) {
        WaitForPanel(panel);
        driver.RunFrames(60);
    }

    /// Runs `step`, the first frame after it as long as in a window, and watches each label's
    /// drawn alpha picture by picture until every one has stood still for a while.
    std::vector<std::vector<float>> Watch(const std::function<void()>& step,
                                          const std::vector<std::string>& labels) {
        std::vector<std::vector<float>> alphas(labels.size());
        const auto sample = [&] {
            for (std::size_t i = 0; i < labels.size(); ++i) {
                alphas[i].push_back(DrawnAlpha(labels[i]));
            }
        };
        sample();
        step();
        driver.RunFrame(LONG_FRAME);
        sample();
        for (int still = 0, frame = 0; still < 20; ++frame) {
            if (frame > 600) throw std::runtime_error("The labels went on changing");
            driver.RunFrames();
            sample();
            const bool moved = std::ranges::any_of(alphas, [](const std::vector<float>& label) {
                return label.back() != label[label.size() - 2];
            });
            still = moved ? 0 : still + 1;
        }
        return alphas;
    }
};

struct Change {
    const char* name;
    std::function<void(DialogFadeTest&)> reach;
    std::function<void(Driver&)> step;
    std::string leaving;
    std::string arriving;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class DialogChangeTest : public DialogFadeTest, public testing::WithParamInterface<Change> {};

TEST_P(DialogChangeTest, NoPictureMovesALabelMoreThanAQuarterOfItsSwing) {
    const Change& change = GetParam();
    change.reach(*this);
    const std::vector<std::string> labels{change.leaving, change.arriving};
    const auto alphas = Watch([&] { change.step(player()); }, labels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].empty()) continue;
        EXPECT_FLOAT_EQ(std::abs(alphas[i].back() - alphas[i].front()), 1) << labels[i];
        EXPECT_LE(LargestStep(alphas[i]), 0.25F) << labels[i];
    }
}

/// A step that taps a button.
std::function<void(Driver&)> Tap(const char* button) {
    return [button](Driver& driver) { driver.Click(button); };
}

void Wait(Driver& /*driver*/) {}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogChangeTest,
    testing::Values(
        Change{"PauseToOptions", &DialogFadeTest::Paused, Tap("btnOption"), "Paused", "Language"},
        Change{"PauseToStartOver", &DialogFadeTest::Paused, Tap("btnRestart"), "Paused",
               "Start over?"},
        Change{"OptionsBackToPause", &DialogFadeTest::OptionsOverPause,
               [](Driver& driver) { driver.Back(); }, "Language", "Paused"},
        Change{"OptionsToAchievements", &DialogFadeTest::OnTheTitle, Tap("btnAchievement"),
               "Language", "No achievements"},
        Change{"OptionsToPrivacy", &DialogFadeTest::OnTheTitle, Tap("btnPrivacyPolicy"), "Language",
               "Your progress"},
        Change{"OptionsToRanking", &DialogFadeTest::OnTheTitle, Tap("btnLeaderboard"), "Language",
               "No scores"},
        Change{"OrderUpArrives", &DialogFadeTest::ServingTheOrder, Wait, "", "Order up!"},
        Change{"SplashToConsent", &DialogFadeTest::Consenting, Wait, "", "Welcome!"},
        Change{"ShopPointerComes", &DialogFadeTest::PointedToTheShop, Wait, "", "enough coins"},
        Change{"ShopPointerGoes", &DialogFadeTest::ShopPointerShown, Tap("btnShopTutorial"),
               "enough coins", ""},
        Change{"LevelUpPointerComes", &DialogFadeTest::PointedToTheLevelUp, Wait, "",
               "bar is full"}),
    [](const testing::TestParamInfo<Change>& change) { return change.param.name; });

struct Answer {
    const char* name;
    void (DialogFadeTest::*reach)();
    std::string panel;
    std::string title;
};

void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

class AnsweredDialogTest : public DialogFadeTest, public testing::WithParamInterface<Answer> {};

TEST_P(AnsweredDialogTest, IsNotDrawnAgainAsItsPrizeGoes) {
    const Answer& answer = GetParam();
    (this->*answer.reach)();
    ASSERT_EQ(DrawnAlpha(answer.title), 0) << "under the prize";
    Click("btnClose");
    int drawn = 0;
    RunUntil(
        [&] {
            drawn += DrawnAlpha(answer.title) > 0;
            return std::ranges::count(OpenPanels(), answer.panel) == 0;
        },
        answer.panel + " to close");
    EXPECT_EQ(drawn, 0) << "pictures of the answered dialog";
}

INSTANTIATE_TEST_SUITE_P(
    Prizes, AnsweredDialogTest,
    testing::Values(
        Answer{"DailyGift", &DialogFadeTest::GiftClaimed, "attend", "every day"},
        Answer{"ClaimedStage", &DialogFadeTest::StageClaimed, "stage_clear", "Order up!"},
        Answer{"MultipliedStage", &DialogFadeTest::StageMultiplied, "stage_clear", "Order up!"}),
    [](const testing::TestParamInfo<Answer>& answer) { return answer.param.name; });

}  // namespace
}  // namespace Tarvo
