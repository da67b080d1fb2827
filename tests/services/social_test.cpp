/*
 * Drives SocialControl and SocialRanks against the game service of the test host. A test puts that
 * service into a state, makes its calls and compares the answers that `note` gathers in order.
 * Scores and achievements lie in `host.preferences()`, so a test can fill them beforehand or read
 * them back through a second service.
 */
#include "services/social/social_ranks.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class SocialTest : public EngineTest {
protected:
    SocialControl& social = SocialControl::instance();
    std::vector<bool> answers;
    const Callback<bool> note = [this](bool success) { answers.push_back(success); };
};

TEST_F(SocialTest, ASignInThatNeverAnswersFailsOnceAndIsNotTriedAgainUnasked) {
    host.gameService().holdsSignIn = true;
    social.RegistLoginHandle({}, note);
    social.Check(note);
    // Both callers are still waiting at 12.9 seconds and have their false by 13.1. The Check after
    // that adds the third false at once, without a new wait.
    RunSeconds(12.9);
    EXPECT_THAT(answers, SizeIs(0));
    RunSeconds(0.2);
    social.Check(note);
    EXPECT_THAT(answers, ElementsAre(false, false, false));

    // The late answer calls nobody back, yet it still makes the service usable.
    host.gameService().AnswerSignIn();
    EXPECT_THAT(answers, SizeIs(3));
    EXPECT_TRUE(social.canUse());
}

TEST_F(SocialTest, APlayerWhoSignedOutStaysOutUntilForced) {
    social.Check(note);
    social.Logout();
    social.Check(note);
    social.SetScore("board", 1, note);
    social.Check(note, true);
    EXPECT_THAT(answers, ElementsAre(true, false, false, true));
}

TEST_F(SocialTest, AReportThatThrowsIsAnsweredWithFalse) {
    social.Login({});
    host.gameService().reportsThrow = true;
    social.SetScore("board", 1, note);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(SocialTest, ReportsOutlastTheServiceThatTookThem) {
    social.Login({});
    // The best value wins, not the last: 50 out of 30, 50 and 10, and 80 percent out of 80 and 60.
    // The id with a space must come back whole.
    for (const int score : {30, 50, 10}) social.SetScore("board", score);
    for (const float percent : {80.0F, 60.0F}) social.SetAchievement("a b", percent, note);

    LocalGameService restarted(host.preferences());
    std::optional<ScorePage> page;
    restarted.LoadScores("board", 1, 5, [&](const auto& answer) { page = answer; });
    EXPECT_THAT(page->scores, ElementsAre(testing::FieldsAre("local-player", 1, 50)));
    std::vector<AchievementState> states;
    restarted.LoadAchievements([&](const auto& answer) { states = answer; });
    EXPECT_THAT(states, ElementsAre(testing::FieldsAre("a b", 80, false)));
}

// Earlier versions kept a row for each of the player's last ten bests.
TEST_F(SocialTest, TheOnePlayerHasOneRowWithTheBestEverReported) {
    host.preferences().SetString("game_service.scores.board", "171 8 6 3");
    social.Login({});
    social.SetScore("board", 100, note);
    std::vector<std::optional<ScorePage>> pages;
    // From rank 2 the single row is outside the page, but `localScore` still gives it.
    for (const int from : {1, 2}) {
        host.gameService().LoadScores("board", from, 5,
                                      [&](const auto& answer) { pages.push_back(answer); });
    }
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(pages[0]->scores, ElementsAre(testing::FieldsAre("local-player", 1, 171)));
    EXPECT_EQ(pages[0]->total, 1U);
    EXPECT_THAT(pages[1]->scores, SizeIs(0));
    EXPECT_THAT(pages[1]->localScore,
                testing::Optional(testing::FieldsAre("local-player", 1, 171)));
}

TEST_F(SocialTest, APageListsEachPlayerOnceAndIsFetchedOnce) {
    social.Login({});
    std::vector<int> best;
    for (const int score : {30, 50, 70}) {
        social.SetScore("board", score);
        // The first fetch comes after 50, so the 30 must not show up as a second row. The next
        // follows the report of 70 and still gives 50, from the page fetched before.
        if (score == 30) continue;
        SocialRanks::Fetch("board", 1, 10, [&](const auto& page) {
            for (const auto& rank : page->ranks) best.push_back(rank.score);
            EXPECT_EQ(page->me.name, "Chef");
        });
    }
    EXPECT_THAT(best, ElementsAre(50, 50));
}

}  // namespace
}  // namespace Tarvo
