/*
 * Follows launches of the game from the first notice, through consent and sign-in, to the title,
 * and checks what the player sees and what the platform services are asked for. Tests that need
 * more than one launch build their own drivers on temporary folders; the others steer the one that
 * GameTest provides. Failures and late answers are staged by setting fields of the headless host,
 * before the step that would meet them.
 */
#include "driver/protocol.h"
#include "platform/files/preference_file.h"
#include "services/ads/ad_control.h"
#include "services/social/social_achieve_keys.h"
#include "services/social/social_control.h"
#include "support/game_test.h"
#include "support/run_sql.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using LaunchTest = GameTest;

/// A new player's first minute, played by the bot in a game of its own, as the driver then tells
/// it.
std::string FirstMinute() {
    const TempFolder folder;
    // The fixed seed and the new folder give each call the same starting point, so only state left
    // in the process can make two games differ.
    Driver driver(PlayOptions(folder.path(), 3));
    driver.Set("_AGREEMENT_SHOW", 1);
    driver.PlayByItself(3600);
    // The state is returned as text, so it can be compared after its game and folder are gone.
    return Execute(driver, "state");
}

TEST(SecondGame, StartsAndPlaysAsTheFirstDid) {
    const LogRecorder log;
    const std::string first = FirstMinute();
    // Without this check, two equal answers from games that stopped early would pass the
    // comparison below.
    EXPECT_THAT(first, HasSubstr(R"("frame":3600)"));
    EXPECT_EQ(FirstMinute(), first);
}

TEST(ChangedStore, AValueChangedOnDiskComesBackFromTheCopyBeforeTheGameReadsIt) {
    LogRecorder log;
    const TempFolder folder;
    {
        // The scope ends the first launch before the database is edited, and the second launch
        // then has to find the change by itself.
        Driver driver(PlayOptions(folder.path()));
        driver.Set("_COIN", 1540);
        driver.RunFrames(60);
    }
    // Turns the stored 1540 into 1541 behind the game's back, while the backup file keeps 1540.
    RunSql(folder.path() / "prefs.db", "UPDATE prefs SET value = value + 1 WHERE key = '_COIN'");
    {
        Driver driver(PlayOptions(folder.path()));
        driver.RunFrames(60);
        EXPECT_EQ(GameData::instance().GetCoin(), 1540);
    }
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(HasSubstr("taken from the last good copy: _COIN.")));
    // The copy must still hold 1540 afterwards: the changed value may not have replaced it.
    EXPECT_EQ(PreferenceFile::ReadCopy(folder.path() / "prefs.db.backup").at("_COIN"),
              Preference(1540));
}

TEST_F(LaunchTest, ANewPlayerAgreesByEitherWayOutOfTheNoticeOnTheWayToTheTitle) {
    Click("btnPrivacyPolicy");
    EXPECT_THAT(driver.host().device().openedUrls, ElementsAre("asset:privacy.html#en"));
    EXPECT_TRUE(exists(driver.host().assetFolder() / "privacy.html"));
    driver.Back();
    EXPECT_FALSE(CanClick("btnGX_N"));
    EXPECT_FALSE(CanClick("btnGA_N"));
    EXPECT_TRUE(CanClick("btnXX_Y"));
    // The notice is left by the `_N` button, yet consent and agreement are both expected below.
    // With the German locale, the `_N` button of the other notice refuses consent instead.
    Click("btnXX_N");
    WaitForButton("btnPlay");
    EXPECT_EQ(Scenes::activeName(), "Title");
    EXPECT_THAT(driver.host().device().cloudEnvironments, ElementsAre("production", "production"))
        << "one for each scene";
    EXPECT_TRUE(AdControl::GetGDPRConsent());
    EXPECT_TRUE(GameData::instance().IsAgreementShow());
    for (const char* event : {"SPLASH0_START", "SPLASH1_END", "first_agree", "SPLASH2_END"}) {
        EXPECT_THAT(Analytics(), HasSubstr(event));
    }

    driver.Back();
    EXPECT_TRUE(Engine::isQuitting());
}

TEST_F(LaunchTest, ALinkThatCannotBeOpenedSaysSoInTheLogAndToThePlayerOnce) {
    driver.host().device().openFailure = "there is no browser";
    Click("btnPrivacyPolicy");
    Click("btnPrivacyPolicy");
    driver.RunFrames(10);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Cannot open asset:privacy.html#en: there is no browser",
                            "Cannot open asset:privacy.html#en: there is no browser"));
    const std::vector<std::string> labels = VisibleLabels();
    // An exact count is used, since a mere search for the label would also pass if the second
    // failure had added another message.
    EXPECT_EQ(std::ranges::count(labels, "The link could not be opened."), 1);
}

TEST_F(LaunchTest, AScenePlaysOnlyOnceTheCloudServicesHaveAnswered) {
    HeadlessDevice& device = driver.host().device();
    device.holdsCloudServices = true;
    GoToTitle();
    EXPECT_EQ(AdControl::reqCountRewardVideo(), 0) << "The title preloads its ads as it wakes";
    // The exchange empties the device's list before the loop, so an answer that leads to another
    // held request cannot change the list being walked.
    for (const auto& answer : std::exchange(device.heldCloudAnswers, {})) answer();
    // No frame runs in between: the answers themselves let the title go on and request its ad.
    EXPECT_EQ(AdControl::reqCountRewardVideo(), 1);
}

TEST_F(LaunchTest, WhereConsentIsAskedItCanBeRefusedAndGivenLater) {
    // Set before the first click, as the locale decides which notice is offered.
    driver.host().device().userLocale = {"de", "DE"};
    Click("btnGX_N");
    WaitForButton("btnPlay");
    EXPECT_THAT(VisibleLabels(), Contains("Rezepte"));
    EXPECT_THAT(driver.host().ads().mediation().calls(), Contains("SetConsent(false)"));

    UINavigationController::instance()->PushPanel(PanelType::PRIVACY_POLICY);
    Click("btnAgree");
    EXPECT_THAT(driver.host().ads().mediation().calls(), Contains("SetConsent(true)"));
    EXPECT_TRUE(CanClick("btnWithdraw"));
}

TEST_F(LaunchTest, ASignInThatNeverAnswersHoldsTheTitleOnlyUntilItsTimeOut) {
    driver.host().gameService().holdsSignIn = true;
    // With the agreement already stored, the launch reaches the sign-in without a click on the
    // notice.
    driver.Set("_AGREEMENT_SHOW", 1);
    WaitForPanel("social_login");
    // Back does not dismiss the waiting panel: it is still on top 60 frames later. The title then
    // has to come although no answer was ever given.
    driver.Back();
    driver.RunFrames(60);
    EXPECT_EQ(TopPanel(), "social_login");
    WaitForButton("btnPlay");
}

TEST_F(LaunchTest, TheLeaderboardShowsWhatWasReported) {
    GoToTitle();
    SocialControl::instance().SetScore(SocialAchieveKeys::LEADER_SCORE(), 12905);
    Click("btnLeaderboard");
    WaitForButton("btnClose");
    // The reported 12905 is shown with its thousands grouped.
    EXPECT_THAT(VisibleLabels(), Contains("12,905"));
    driver.Back();
    WaitForButton("btnPlay");
}

TEST_F(LaunchTest, AStaleTouchIsReportedOnceAndNeverEchoes) {
    GoToTitle();
    Log::Warning("Stale touch as a warning");
    Log::Error("Another error");
    for (int i = 0; i < 2; ++i) Log::Error("Stale touch");
    // Three, because the warning is not among the errors: one other error and the same error
    // twice.
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(3));
    const std::string records = Analytics();
    // The first and last match coincide when there is a single record, but also when there is
    // none, so the next check is needed to prove that one exists.
    EXPECT_EQ(records.find("CUSTOM_EXCEPTION"), records.rfind("CUSTOM_EXCEPTION"));
    EXPECT_THAT(records, HasSubstr(R"("where":"Error: Stale touch")"));
}

}  // namespace
}  // namespace Tarvo
