/*
 * Checks the event lines that analytics appends to a file and the rules that decide when to ask
 * for a rating. The analytics tests read the file back instead of watching calls, and put a
 * directory, a pipe or a full disk in its way to see that reporting carries on at the cost of one
 * warning. The rating tests ask repeatedly and move the calendar, because counts and launch time
 * are kept from one question to the next.
 */
#include <limits>

#include <sys/stat.h>

#include "core/text/strings.h"
#include "engine/base/files.h"
#include "services/analytics/analytic_control.h"
#include "services/analytics/analytic_helper.h"
#include "services/analytics/firebase_impl.h"
#include "services/analytics/multi_analytics_impl.h"
#include "services/rate/rate_control.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class AnalyticsTest : public EngineTest {
protected:
    // A missing file counts as no records. Blank pieces are removed because the newline that ends
    // the last record leaves one behind.
    std::vector<std::string> Records() const {
        std::vector<std::string> lines = Strings::Split(ReadFile(file).value_or(""), "\n");
        std::erase(lines, "");
        return lines;
    }

    const std::filesystem::path file = dataFolder.path() / "analytics.jsonl";
};

TEST_F(AnalyticsTest, EventsKeepTheirNamesAndTheOrderOfTheirParameters) {
    using namespace AnalyticHelper;
    // Leaves no record, as nothing has been initialised yet. The second Init below adds none
    // either, so the single record comes from the first.
    ReportGameStart(0);
    AnalyticControl::Init({});
    AnalyticControl::Init({});
    EXPECT_THAT(Records(), SizeIs(1));
    ReportSplash(0, true);
    RunSeconds(1.5);

    // The reports run in this order in the loop below. The first closes the splash begun 1.5
    // seconds earlier, hence 1500 milliseconds; the second was never begun and gives 0.
    const std::pair<Action, const char*> cases[] = {
        {[] { ReportSplash(0, false); }, R"("SPLASH0_END","params":{"elapsed":"1500"}})"},
        {[] { ReportSplash(1, false); }, R"("SPLASH1_END","params":{"elapsed":"0"}})"},
        {[] { ReportRewardAdEnd("revive", false); },
         R"("AD_END","params":{"name":"revive","success":"0"}})"},
        {[] { ReportTutorialAction(TutorialTypes::first_drop, false); },
         R"("TUTORIAL_END","params":{"type":"first_drop"}})"},
        {[] {
             ReportBuy({ProductItemType::levelUp, 0, 3}, "shop");
         },
         R"("BUY","params":{"cid":"levelUp","where":"shop","amount":"3"}})"},
        {[] { ReportUse("coin", 50); },
         R"("USE","params":{"cid":"coin","success":"1","amount":"50"}})"},
        {[] { AnalyticControl::RecordCustomException("IO", "full", ""); },
         R"("error":"ERROR_CLIENT","params":{"cid":"CUSTOM_EXCEPTION","where":"IO: full"}})"},
        {[] {
             AnalyticControl::RecordCustomException("IO", "full",
                                                    StackTrace("Game.Board.Drop (int x)"));
         },
         R"("where":"IO: full","description":"<Game.Board, L0> Game.Board:: Drop\n"}})"},
        {[] {
             // The method's own success of 1 replaces the caller's 3 but keeps its place at the
             // front, and a null value is written as empty text. Parameters that the caller did
             // not name follow at the end.
             AnalyticControl::TrackPlayingEnd(2, 7.5F, true,
                                              ObjectParameters{{"success", 3}, {"x", nullptr}});
         },
         R"("GAME_CLEAR","params":{"success":"1","x":"","cid":"PLAYING_2","score":"7.50"}})"},
    };
    for (const auto& [report, ending] : cases) {
        report();
        // Only the ending is compared, since a record begins with the time it was written.
        EXPECT_THAT(Records().back(), EndsWith(ending));
    }
    host.SetCalendar(std::chrono::sys_days(std::chrono::year(2100) / 1 / 1));
    ReportUse("coin", 50);
    // This time is beyond 2147483647, the largest signed 32-bit value, so it must not pass through
    // an int.
    EXPECT_THAT(Records().back(), StartsWith(R"({"time":4102444800,"event":"USE")"));
}

TEST_F(AnalyticsTest, AReportFansOutToTheProvidersThatAreReady) {
    const auto ready = std::make_shared<FirebaseImpl>();
    ready->Init({});
    // The first provider added has never been initialised; the other two entries are the same
    // ready object.
    MultiAnalyticsImpl()
        .AddImpl(std::make_shared<FirebaseImpl>())
        .AddImpl(ready)
        .AddImpl(ready)
        .TrackView("shop", "");
    EXPECT_THAT(Records(), SizeIs(2));
}

TEST_F(AnalyticsTest, TheCrashLogStartsOnlyOnceItsDependenciesAreThere) {
    FirebaseImpl provider;
    // Any status but 0 would do here as a failure; InitOnly and Init each run into it and log it
    // once.
    host.analytics().dependencyStatus = 2;
    FirebaseImpl::InitOnly();
    provider.Init({});
    EXPECT_FALSE(FirebaseImpl::isInitializedStatic());
    EXPECT_FALSE(provider.isInitialized());
    // Finished says only that the check has ended, not that it succeeded.
    EXPECT_TRUE(FirebaseImpl::isFinishedCheckAndFixDependenciesAsync());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Could not resolve all Firebase dependencies: 2"),
                            HasSubstr("Could not resolve all Firebase dependencies: 2")));

    // The same provider is tried again, so an earlier failure must not be remembered as final.
    host.analytics().dependencyStatus = 0;
    FirebaseImpl::InitOnly();
    provider.Init({});
    EXPECT_TRUE(FirebaseImpl::isInitializedStatic());
    EXPECT_TRUE(provider.isInitialized());
}

TEST_F(AnalyticsTest, AFullFileIsSetAside) {
    // Ten bytes below the limit, less than any record needs, so the first one has to move the full
    // file aside and begin a new one.
    WriteFileWhole(file, std::string(AnalyticsFile::FULL_SIZE - 10, '\n'));
    AnalyticControl::Init({});
    EXPECT_LT(file_size(file), 100U);
    EXPECT_TRUE(exists(dataFolder.path() / "analytics.1.jsonl"));
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenCostsOneLogLineAndIsWrittenOnceItCan) {
    // A directory of that name makes every attempt to open the file for writing fail.
    create_directory(file);
    AnalyticControl::Init({});
    AnalyticHelper::ReportGameStart(1);
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
    remove(file);
    // A record broken off without a newline. The next one must start on its own line, or both
    // would be unreadable.
    WriteFileWhole(file, R"({"cut":)");
    AnalyticHelper::ReportGameStart(2);
    {
        // The disk is full only within this block, so stages 3 and 4 are lost and stage 5 is
        // written again.
        const FullDisk fullDisk;
        AnalyticHelper::ReportGameStart(3);
        AnalyticHelper::ReportGameStart(4);
    }
    AnalyticHelper::ReportGameStart(5);
    // A second warning is due because stage 2 was written in between; stages 3 and 4 share it.
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
    EXPECT_THAT(Records(), ElementsAre(R"({"cut":)", HasSubstr(R"("stage":"2")"),
                                       HasSubstr(R"("stage":"5")")));
}

TEST_F(AnalyticsTest, ANamedPipeIsLeftAloneAndCostsOneLogLine) {
    // Opening a pipe for writing can block until somebody reads from it, which would hang the
    // game, so the kind of file has to be found out first.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    AnalyticControl::Init({});
    AnalyticHelper::ReportGameStart(1);
    AnalyticHelper::ReportGameStart(2);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(HasSubstr(file.string() + " is a named pipe, not a plain file")));
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(AnalyticsTest, ANamedPipeInTheWayOfTheFullFileKeepsTheFile) {
    const std::filesystem::path older = dataFolder.path() / "analytics.1.jsonl";
    WriteFileWhole(file, std::string(AnalyticsFile::FULL_SIZE - 10, '\n'));
    // Renaming the full file to this name would replace the pipe. Instead the file stays where it
    // is, and its unchanged size shows that the new record was dropped.
    ASSERT_EQ(mkfifo(older.c_str(), 0600), 0);
    AnalyticControl::Init({});
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(HasSubstr(older.string() + " is a named pipe, not a plain file")));
    EXPECT_TRUE(std::filesystem::is_fifo(older));
    EXPECT_EQ(std::filesystem::file_size(file), AnalyticsFile::FULL_SIZE - 10);
}

class RateTest : public EngineTest {
protected:
    // Each question counts as an evaluation, so asking changes later answers and the order of the
    // calls matters.
    static std::vector<bool> AskFourTimes(RatePromptRepeatType repeat,
                                          const std::vector<RatePromptRule>& rules) {
        std::vector<bool> answers;
        while (answers.size() < 4) {
            answers.push_back(
                RateControl::ShouldPrompt(RatePromptType::ConditionPassed, repeat, rules));
        }
        return answers;
    }
};

TEST_F(RateTest, RulesCountTheirEvaluationsUntilANewBuild) {
    const RatePromptRule third{RateCondition::Count, 3};
    RateControl::Init(12);
    // With Once the count stays reached after the third question. With Rated, below, a prompt
    // starts it again, so the fourth answer is false.
    EXPECT_THAT(AskFourTimes(RatePromptRepeatType::Once, {third}),
                ElementsAre(false, false, true, true));
    RateControl::Init(13);
    EXPECT_THAT(AskFourTimes(RatePromptRepeatType::Rated, {third}),
                ElementsAre(false, false, true, false));

    const std::vector<RatePromptRule> later{{RateCondition::LaunchTime, 100}, third};
    // The count goes on although the launch time holds the prompt back. That is why the first
    // answer after the 100 seconds is true, and the next one needs three more questions.
    EXPECT_THAT(AskFourTimes(RatePromptRepeatType::Rated, later), testing::Each(false));
    host.AdvanceCalendar(100);
    // The same build number keeps the count; a new one, as in the step from 12 to 13, resets it.
    RateControl::Init(13);
    EXPECT_THAT(AskFourTimes(RatePromptRepeatType::Rated, later),
                ElementsAre(true, false, false, true));

    // A count stored at its limit stays there rather than wrapping below the rule.
    EncryptedPrefs::SetInt("_RATE_CHECK_COUNT", std::numeric_limits<int>::max());
    EXPECT_THAT(AskFourTimes(RatePromptRepeatType::Once, {third}), testing::Each(true));
}

TEST_F(RateTest, AConditionOfNoKnownKindIsSkipped) {
    RateControl::Init(12);
    const RatePromptRule unknown{static_cast<RateCondition>(7), 100};
    // A rule that is skipped counts as passed, so it prompts when alone, while the unmet time rule
    // below still holds the prompt back.
    EXPECT_TRUE(RateControl::ShouldPrompt(RatePromptType::ConditionPassed,
                                          RatePromptRepeatType::Rated, {unknown}));
    EXPECT_FALSE(RateControl::ShouldPrompt(RatePromptType::ConditionPassed,
                                           RatePromptRepeatType::Rated,
                                           {unknown, {RateCondition::Time, 100}}));
}

TEST_F(RateTest, TheLaunchTimeOfABuildCountsAcross2038) {
    const RatePromptRule aDay{RateCondition::LaunchTime, 24 * 60 * 60};
    // The day before signed 32-bit seconds run out, on 19 January 2038 at 03:14:07 UTC.
    host.SetCalendar(std::chrono::sys_days(std::chrono::year(2038) / 1 / 18));
    RateControl::Init(12);
    host.AdvanceCalendar(aDay.amount - 1);
    EXPECT_FALSE(RateControl::ShouldPrompt(RatePromptType::ConditionPassed,
                                           RatePromptRepeatType::Rated, {aDay}));
    // The rule is met exactly at its limit of 86400 seconds, not one second later.
    host.AdvanceCalendar(1);
    EXPECT_TRUE(RateControl::ShouldPrompt(RatePromptType::ConditionPassed,
                                          RatePromptRepeatType::Rated, {aDay}));
    // 86400 * 365 * 80 is 2522880000, more than an int holds, so the first factor is widened
    // before the multiplication. The elapsed time has to be 64-bit as well, not just the clock.
    const int64_t eightyYears = int64_t{aDay.amount} * 365 * 80;
    host.AdvanceCalendar(static_cast<double>(eightyYears));
    EXPECT_EQ(RateControl::timeSinceFirstLaunch(), aDay.amount + eightyYears);
}

}  // namespace
}  // namespace Tarvo
