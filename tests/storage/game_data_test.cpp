/*
 * Checks GameData, the constants and the achievement counters against values kept in
 * EncryptedPrefs. A typical test writes settings or stored numbers, then makes the data by its
 * first use, and compares the getters, the text published under a key and what lies in the store.
 * That order matters: what is written before the first use counts as left by an earlier run.
 * Writes through `host.preferences()` go past the encryption, and pauses are tested by moving the
 * host's calendar.
 */
#include "storage/game/game_data.h"

#include <numeric>

#include "engine/audio/audio_controller.h"
#include "engine/draw/pictures/sprite.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/achievements/achieve_tables.h"
#include "storage/achievements/achieve_util.h"
#include "storage/game/constants.h"
#include "storage/game/game.h"
#include "storage/hooks.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/game_settings.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using EncryptedPrefs::GetInt;
using EncryptedPrefs::SetInt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum ProductItemType;

/// The data is made by the first call of `data()`, so a test can fill the store before.
class GameDataTest : public EngineTest {
protected:
    static GameData& data() { return GameData::instance(); }
    static std::string Shown(std::string_view key) {
        return data().GetData(key)->Value().ToString();
    }

    // Exists before the body of a test runs, so a test that changes the counters' store or the
    // achievement settings has to call Init again.
    AchieveControl& achievements = AchieveControl::instance();
};

TEST_F(GameDataTest, ANewPlayerStartsFromTheSettings) {
    // Settings have to be changed before the first data() call. The first of `initialChefs`
    // becomes the selected one.
    GameSettings::instance().initialItemLevelUp = 2;
    GameSettings::instance().initialChefs = {4, 0};
    std::string published;
    for (const auto& [key, provider] : data().data()) published += key + "=" + Shown(key) + " ";
    EXPECT_EQ(published,
              "CAN_BUY_UNIT=False COIN=0 COIN_BEFORE=0 COIN_EARNED=0 ITEM_BOMB=0 "
              "ITEM_DOUBLE_SCORE=0 ITEM_LEVEL_UP=2 ITEM_SHUFFLE=0 NO_ADS=False PRICE_CHEF_UNLOCK=0 "
              "PRICE_REVIVE=0 PRICE_STAGE_SKIP_1=200 PRICE_STAGE_SKIP_2=300 SCORE_BEST=0 "
              "SCORE_NOW=0 SETTING_USE_BGM=True SETTING_USE_SFX=True SETTING_USE_VIBRATE=True "
              "SHOP_AD_REWARD_AMOUNT=150 USER_LEVEL_CURR=1 USER_LEVEL_NEXT=2 USER_LEVEL_PROGRESS=0 "
              "USER_LEVEL_PROGRESS_C=0 USER_LEVEL_PROGRESS_T=0 ");
    // Level-ups are stored under the key named for shuffles, and shuffles under the one named for
    // level-ups, as the queue keys in the tests below show. The published keys are not crossed, so
    // the same 2 reads as ITEM_LEVEL_UP=2 above.
    EXPECT_EQ(GetInt("_ITEM_SHUFFLE"), 2);
    EXPECT_EQ(data().GetSelectedChef(), 4);
}

TEST_F(GameDataTest, QueuesLeftByAQuitReachTheStockAtStart) {
    SetInt("_COIN", 100);
    SetInt("_COIN_QUEUE", 50);
    SetInt("_ITEM_LEVEL_UP_QUEUE", 2);
    // A negative queue is neither applied nor cleared, while 100 coins and a queue of 50 become
    // 150 and leave that queue at 0.
    SetInt("_ITEM_BOMB_QUEUE", -3);
    EXPECT_EQ(Shown("COIN"), "150");
    EXPECT_EQ(Shown("ITEM_SHUFFLE"), "2");
    EXPECT_EQ(Shown("ITEM_BOMB"), "0");
    EXPECT_EQ(Shown("PRICE_CHEF_UNLOCK"), "100");
    EXPECT_EQ(Shown("CAN_BUY_UNIT"), "False");
    EXPECT_EQ(GetInt("_COIN_QUEUE"), 0);
    EXPECT_EQ(GetInt("_ITEM_BOMB_QUEUE"), -3);
}

TEST_F(GameDataTest, EditedValuesReadAsTheirDefaults) {
    SetInt("_COIN", 100);
    EncryptedPrefs::SetArray<int>("CHEFS", {0, 5});
    GameData::SetGameData("abc");
    EXPECT_EQ(GameData::GetGameData(), "abc");
    // These writes bypass EncryptedPrefs, so the values no longer fit their digests. Each then
    // reads as if it had not been stored: no coins, only the default chef, no saved game.
    host.preferences().SetInt("_COIN", 9999);
    host.preferences().SetString("CHEFS", "AQEAAAAAAQAA");
    host.preferences().SetString("_GAMEDATA", "abc");

    EXPECT_EQ(data().GetCoin(), 0);
    EXPECT_THAT(data().GetChefs(), ElementsAre(0));
    EXPECT_EQ(GameData::GetGameData(), "");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(GameDataTest, RewardsWaitInTheQueueAndSpendingStopsAtZero) {
    // With true the amount goes to the queue, so there is nothing to use until ApplyRewardQueue
    // moves it to the stock. Of the 3 level-ups one is then used and 2 are left.
    data().IncrItem(levelUp, 3, true);
    data().IncrItem(coin, 100, true);
    EXPECT_EQ(GetInt("_ITEM_SHUFFLE_QUEUE"), 3);
    EXPECT_FALSE(data().UseItem(levelUp));
    EXPECT_EQ(Shown("COIN"), "0");

    data().ApplyRewardQueue();
    EXPECT_TRUE(data().UseItem(levelUp));
    EXPECT_EQ(Shown("ITEM_LEVEL_UP"), "2");
    EXPECT_EQ(Shown("CAN_BUY_UNIT"), "True");
    // Coins and revives cannot be handled as stock items, and a gain of INT_MIN is refused. Each
    // call has to return false for the next one to run.
    EXPECT_FALSE(data().UseItem(coin) || data().IncrItem(revive, 1) || data().IncrCoin(INT_MIN));
    EXPECT_FALSE(data().DecrMoney({MoneyType::coin, 101}));
    EXPECT_TRUE(data().DecrMoney({MoneyType::coin, 100}));
    EXPECT_EQ(Shown("COIN"), "0");

    // Gains stop at INT_MAX instead of wrapping round to a negative number.
    data().IncrCoin(INT_MAX);
    data().IncrCoin(1);
    EXPECT_EQ(data().GetCoin(), INT_MAX);

    // The ad price depends on being online, not on the coins, which are at their maximum here.
    EXPECT_TRUE(data().CanBuy(Money::DEFAULT_PRICE_AD));
    host.device().online = false;
    EXPECT_FALSE(data().CanBuy(Money::DEFAULT_PRICE_AD));
}

TEST_F(GameDataTest, ChefsGetDearerUntilAllAreOwned) {
    // Draws add up over the calls. After 2 the price is (2 + 1) * 100 = 300; after 42 the same sum
    // would be 4300, but the price stops at 3600. Once the achievement items are gone it falls
    // back to 100.
    const auto priceAfter = [&](int draws) {
        achievements.Incr("gatcha", "GATCHA_COIN", "", false, draws);
        data().ResetChefUnlockPrice();
        return data().GetChefUnlockPrice();
    };
    EXPECT_EQ(priceAfter(2), 300);
    EXPECT_EQ(priceAfter(40), 3600);
    AchieveItems::instance().items.clear();
    EXPECT_EQ(priceAfter(1), 100);

    data().IncrCoin(9999);
    for (const int id : Constants::CHEF_IDS_WITH_DEFAULT) data().AddChef(id);
    // Coins are not the obstacle, with 9999 just added: there is no chef left to buy.
    EXPECT_FALSE(data().CheckHasBuyableChef());
    EXPECT_EQ(EncryptedPrefs::GetArray<int>("CHEFS"), Constants::CHEF_IDS_WITH_DEFAULT);
    // The default chef is owned from the start, so adding it again does not make it a new one.
    EXPECT_EQ(EncryptedPrefs::GetArray<int>("_NEW_CHEFS"), Constants::CHEF_IDS);
}

TEST_F(GameDataTest, ASeenChefLeavesTheNewOnesOnce) {
    EncryptedPrefs::SetArray<int>("_NEW_CHEFS", {3, 5, 3});
    // Only the first 3 goes, and clearing 9, which is not listed, changes nothing.
    data().ClearNewChef(3);
    data().ClearNewChef(9);
    EXPECT_THAT(data().GetNewChefs(), ElementsAre(5, 3));
    EXPECT_EQ(EncryptedPrefs::GetArray<int>("_NEW_CHEFS"), data().GetNewChefs());
}

TEST_F(GameDataTest, StartingPlayDropsTheSavedGameOnlyWhenAsked) {
    GameData::SetGameData("a board");
    // The last argument alone decides whether the saved game goes; mode and stage are the same in
    // both calls.
    Game::SetMode(GameMode::Default, 12, false);
    EXPECT_EQ(GameData::GetGameData(), "a board");
    Game::SetMode(GameMode::Default, 12, true);
    EXPECT_EQ(Game::flags().skipStageId, 12);
    EXPECT_EQ(GameData::GetGameData(), "");
    EXPECT_EQ(host.preferences().GetString("_GAMEDATA"), "");
}

TEST_F(GameDataTest, OnlyANewBestScoreIsStoredAndSubmitted) {
    std::vector<int> submitted;
    StorageHooks::current().submitBestScore = [&](int score) { submitted.push_back(score); };
    data().IncrScore(800);
    data().SetScore(500);
    data().FlushInGameData(false);
    // One revive raises the price from 100 to 200, and ResetInGameData brings it back to 100.
    data().IncrReviveCount();
    EXPECT_EQ(Shown("PRICE_REVIVE"), "200");

    Game::flags().isStarted = true;
    data().ResetInGameData();
    data().IncrScore(800);
    data().UpdateBestScore();
    // Both rounds reach 800, but equalling the best is not a new best, so there is a single
    // submission.
    EXPECT_THAT(submitted, ElementsAre(800));
    EXPECT_EQ(GetInt("_SCORE_BEST"), 800);
    EXPECT_EQ(Shown("PRICE_REVIVE"), "100");
    EXPECT_FALSE(Game::isPlaying());
}

TEST_F(GameDataTest, ProgressIsClampedAndRecordsOnlyRise) {
    // The target is still 0 here, and the progress must come out as 0 without a division by zero.
    data().IncrUserLevelProgress(0);
    EXPECT_EQ(Shown("USER_LEVEL_PROGRESS"), "0");
    EXPECT_FALSE(data().IsFullChargedUserLevel());
    // 45 of 30 is held at 1. IncrUserLevel then starts level 4 with an empty count, so 10 of 40
    // gives 0.25 and the surplus of 15 is not carried over.
    data().SetUserLevel(3, 30, 45);
    EXPECT_EQ(Shown("USER_LEVEL_PROGRESS"), "1");
    EXPECT_TRUE(data().IsFullChargedUserLevel());
    data().IncrUserLevel(40);
    data().IncrUserLevelProgress(10);
    EXPECT_EQ(Shown("USER_LEVEL_NEXT") + " " + Shown("USER_LEVEL_PROGRESS"), "5 0.25");
    // With a target of 0 a positive count reads as 1 and the others as 0, yet none of them passes
    // for fully charged.
    for (const auto& [count, progress] : {std::pair(45, "1"), {0, "0"}, {-4, "0"}}) {
        data().SetUserLevel(3, 0, count);
        EXPECT_EQ(Shown("USER_LEVEL_PROGRESS"), progress) << count << " of 0";
        EXPECT_FALSE(data().IsFullChargedUserLevel());
    }

    EXPECT_EQ(data().GetLastClearedGoal(6), 5);
    data().SetLastClearedGoal(4);
    EXPECT_EQ(data().GetLastClearedGoal(8), 5);
    data().AddEarnedUnit(12);
    data().AddEarnedUnit(12);
    // The result is the highest level so far, so a later 3 still gives 12. The count kept for a
    // level goes up with repeats.
    EXPECT_EQ(data().AddEarnedUnit(3), 12);
    EXPECT_EQ(GetInt("_CNT_UNIT_12"), 2);
}

/// A stored number with a valid digest, and what the data reads it as.
struct StoredLimit {
    const char* key;
    int stored;
    // Reads through a getter, so a row covers the whole way from the store to the caller.
    int (*read)(const GameData&);
    int expected;

    // GoogleTest finds this function by its name and uses it to show a row as key and number
    // instead of raw bytes.
    friend void PrintTo(const StoredLimit& row, std::ostream* out) {
        *out << row.key << " " << row.stored;
    }
};

class StoredLimitTest : public GameDataTest, public testing::WithParamInterface<StoredLimit> {};

TEST_P(StoredLimitTest, ReadsAsTheNearestValidValueWithOneLine) {
    const StoredLimit& row = GetParam();
    SetInt(row.key, row.stored);
    EXPECT_EQ(row.read(data()), row.expected);
    EXPECT_THAT(log.TakeErrors(), SizeIs(row.stored == row.expected ? 0 : 1));
    EXPECT_EQ(GetInt(row.key), row.expected) << "a bounded value is stored, so logged once";
}

// The readers give the table one signature, although some getters need an argument, such as the 5
// that goes with the key _AD_VIEW_PROD_5.
int LevelMax(const GameData& data) {
    return data.GetEarnedUnitLevelMax();
}
int ClearedGoal(const GameData& data) {
    return data.GetLastClearedGoal();
}
int PlayedGoal(const GameData& data) {
    return data.GetLastPlayedGoal();
}
int UserLevel(const GameData& data) {
    return data.GetUserLevel();
}
int MergeCount(const GameData& data) {
    return data.GetMergeCount();
}
int ScoreBest(const GameData& data) {
    return data.GetScoreBest();
}
int Coins(const GameData& data) {
    return data.GetCoin();
}
int Bombs(const GameData& data) {
    return data.GetItem(bomb);
}
int SelectedChef(const GameData& data) {
    return data.GetSelectedChef();
}
int AdViews(const GameData& data) {
    return data.GetRewardAdViewCount(5);
}

// Rows sit on both sides of a limit and at the ends of int, where careless arithmetic would
// overflow. For goals -1 is valid and lower values become -1, but 0, 1 and 4 are raised to 5, so
// the valid range has a gap. Chef ids have no nearest neighbour: an unknown one such as 37 becomes
// 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredLimitTest,
    testing::ValuesIn(std::vector<StoredLimit>{
        {"_EARNED_UNIT_LEVEL_MAX", INT_MIN, LevelMax, 1},
        {"_EARNED_UNIT_LEVEL_MAX", 0, LevelMax, 1},
        {"_EARNED_UNIT_LEVEL_MAX", BLOCK_LEVEL_MAX, LevelMax, BLOCK_LEVEL_MAX},
        {"_EARNED_UNIT_LEVEL_MAX", BLOCK_LEVEL_MAX + 1, LevelMax, BLOCK_LEVEL_MAX},
        {"_EARNED_UNIT_LEVEL_MAX", INT_MAX, LevelMax, BLOCK_LEVEL_MAX},
        {"_LAST_CLEARED_GOAL", INT_MIN, ClearedGoal, -1},
        {"_LAST_CLEARED_GOAL", -2, ClearedGoal, -1},
        {"_LAST_CLEARED_GOAL", -1, ClearedGoal, -1},
        {"_LAST_CLEARED_GOAL", 0, ClearedGoal, 5},
        {"_LAST_CLEARED_GOAL", 4, ClearedGoal, 5},
        {"_LAST_CLEARED_GOAL", 5, ClearedGoal, 5},
        {"_LAST_CLEARED_GOAL", BLOCK_LEVEL_MAX, ClearedGoal, BLOCK_LEVEL_MAX},
        {"_LAST_CLEARED_GOAL", BLOCK_LEVEL_MAX + 1, ClearedGoal, BLOCK_LEVEL_MAX},
        {"_LAST_CLEARED_GOAL", INT_MAX, ClearedGoal, BLOCK_LEVEL_MAX},
        {"_LAST_PLAYED_GOAL", INT_MIN, PlayedGoal, -1},
        {"_LAST_PLAYED_GOAL", 1, PlayedGoal, 5},
        {"_LAST_PLAYED_GOAL", INT_MAX, PlayedGoal, BLOCK_LEVEL_MAX},
        {"_USER_LEVEL", INT_MIN, UserLevel, 1},
        {"_USER_LEVEL", -1, UserLevel, 1},
        {"_USER_LEVEL", 0, UserLevel, 1},
        {"_USER_LEVEL", INT_MAX, UserLevel, INT_MAX},
        {"_USER_LEVEL_COUNT", INT_MIN, MergeCount, 0},
        {"_USER_LEVEL_COUNT", -1, MergeCount, 0},
        {"_USER_LEVEL_COUNT", INT_MAX, MergeCount, INT_MAX},
        {"_SCORE_BEST", INT_MIN, ScoreBest, 0},
        {"_SCORE_BEST", -1, ScoreBest, 0},
        {"_SCORE_BEST", INT_MAX, ScoreBest, INT_MAX},
        {"_COIN", INT_MIN, Coins, 0},
        {"_COIN", -1, Coins, 0},
        {"_COIN", INT_MAX, Coins, INT_MAX},
        {"_ITEM_BOMB", INT_MIN, Bombs, 0},
        {"_ITEM_BOMB", INT_MAX, Bombs, INT_MAX},
        {"_SELECTED_CHEF", INT_MIN, SelectedChef, 0},
        {"_SELECTED_CHEF", -1, SelectedChef, 0},
        {"_SELECTED_CHEF", 37, SelectedChef, 0},
        {"_SELECTED_CHEF", INT_MAX, SelectedChef, 0},
        {"_AD_VIEW_PROD_5", INT_MIN, AdViews, 0},
        {"_AD_VIEW_PROD_5", -1, AdViews, 0},
        {"_AD_VIEW_PROD_5", INT_MAX, AdViews, INT_MAX},
    }));

TEST_F(GameDataTest, ChefsThatNoTableKnowsAreDropped) {
    // Four of the five ids are unknown and cost one log line each. The 3 that stays is also the
    // selected chef, since the default 0 is not in the list, and the shortened list is written
    // back.
    EncryptedPrefs::SetArray<int>("CHEFS", {INT_MIN, -1, 37, 3, INT_MAX});
    EXPECT_THAT(data().GetChefs(), ElementsAre(3));
    EXPECT_EQ(data().GetSelectedChef(), 3);
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));
    EXPECT_THAT(EncryptedPrefs::GetArray<int>("CHEFS"), ElementsAre(3));
}

TEST_F(GameDataTest, InterstitialsWaitForStagesAndForTime) {
    // Counting on from 7, the third stage makes 10, and only then is an ad due.
    SetInt("_WAIT_INTERSTITIAL_COUNT", 7);
    for (const bool due : {false, false, true}) {
        data().IncrInterstitialCount();
        EXPECT_EQ(data().CanShowInterstitial(false), due);
    }
    for (int round = 0; round < 2; ++round) {
        // One failure still allows another try; the second starts a pause of 90 seconds, of which
        // 89 are not enough. The next round begins just as the pause ends and shows that failures
        // are counted afresh.
        data().IncrInterstitialFailureCount(true, 0);
        EXPECT_TRUE(data().CanShowInterstitial(true));
        data().IncrInterstitialFailureCount(true, 0);
        host.AdvanceCalendar(89);
        EXPECT_FALSE(data().CanShowInterstitial(true));
        host.AdvanceCalendar(1);
    }
    // The stage count has begun again by now, so asking by stages gives no.
    EXPECT_FALSE(data().CanShowInterstitial(false));
}

TEST_F(GameDataTest, PausesBegunBefore2038HoldAfterIt) {
    using std::chrono::seconds;
    data().SetTutorialFlag(AnalyticHelper::TutorialTypes::first_clear_256);
    // From the first start the pauses run across the largest signed 32-bit second; the second
    // start lies beyond it. A stored time cut to 32 bits would break them.
    for (const int64_t start : {int64_t{INT32_MAX} - 30, int64_t{4102444000}}) {
        host.SetCalendar(std::chrono::system_clock::time_point(seconds(start)));
        data().ResetInterstitial(0);
        data().ResetReviewWaitCount();
        host.AdvanceCalendar(89);
        EXPECT_FALSE(data().CanShowInterstitial(true)) << start;
        host.AdvanceCalendar(1);
        EXPECT_TRUE(data().CanShowInterstitial(true)) << start;
        EXPECT_FALSE(data().CanShowReview(AnalyticHelper::ReviewLocations::ingame)) << start;
        // 90 seconds have passed already, so this makes 10800 in all, the length of the review
        // pause.
        host.AdvanceCalendar(10800 - 90);
        EXPECT_TRUE(data().CanShowReview(AnalyticHelper::ReviewLocations::ingame)) << start;
        // The review just granted used up this one-time flag; clearing it lets the next start ask
        // again.
        SetInt("_REVIEW_EX_FIRST_CLEAR_256", 0);
    }
}

TEST_F(GameDataTest, ReviewPromptsAreRare) {
    using enum AnalyticHelper::ReviewLocations;
    std::vector<int> levels;
    // Asks at levels 1 to 14 and stops on reaching 15 without asking there.
    for (; data().GetUserLevel() < 15; data().IncrUserLevel(30)) {
        if (data().CanShowReview(levelup)) levels.push_back(data().GetUserLevel());
    }
    EXPECT_THAT(levels, ElementsAre(5, 10));

    EXPECT_FALSE(data().CanShowReview(ingame));
    data().SetTutorialFlag(AnalyticHelper::TutorialTypes::first_clear_256);
    EXPECT_EQ(GetInt("_TUTORIAL__first_clear_256"), 1);
    // The tutorial flag alone is not enough: the wait of 10800 seconds has to pass as well. The
    // yes after it is given once, so the same question right afterwards gets a no.
    data().ResetReviewWaitCount();
    EXPECT_FALSE(data().CanShowReview(ingame));
    host.AdvanceCalendar(10800);
    EXPECT_TRUE(data().CanShowReview(ingame));
    EXPECT_FALSE(data().CanShowReview(ingame));
    // The level is now 15, next in the row after 5 and 10, so it is the confirmed review that
    // holds the prompt back.
    data().SetConfirmedReview();
    EXPECT_FALSE(data().CanShowReview(levelup));
}

TEST_F(GameDataTest, SwitchesReachTheirFacades) {
    bool useSfx = false;
    bool noAds = false;
    // The hooks go in before the first data() call, because making the data already reports both
    // switches through them.
    StorageHooks::current().setUseSFX = [&](bool on) { useSfx = on; };
    StorageHooks::current().setNoAdsPurchased = [&](bool on) { noAds = on; };
    GameSettings::instance().TEST_DISABLE_ADS = true;
    EXPECT_EQ(Shown("NO_ADS"), "True");
    EXPECT_TRUE(useSfx && noAds);

    AudioController& audio = AudioController::instance();
    audio.SetCategoryVolume("SFX", 0.7F);
    // Off means a volume of 0, a stored 0 and a call of the hook. Switching on again restores the
    // 0.7 that was set, not full volume.
    data().ToggleSFX();
    EXPECT_FALSE(useSfx || GetInt("_USE_SFX"));
    EXPECT_EQ(audio.CategoryVolume("SFX"), 0);
    data().ToggleSFX();
    EXPECT_EQ(audio.CategoryVolume("SFX"), 0.7F);
}

TEST_F(GameDataTest, LevelsHaveLabelsAndPictures) {
    // From level 2 on, a label is a power of two with a suffix that changes every ten levels: the
    // power is (level - 2) % 10 + 2 and the suffix number (level - 2) / 10. Level 52 gives power 2
    // and suffix 5, the first pair of letters, so 4AA. Level 6811 gives power 11 and suffix 680,
    // the last of the 676 pairs, so 2048ZZ. Beyond that the bare level is shown.
    const std::pair<int, const char*> labels[] = {
        {0, ""},       {1, "2"},    {2, "4"},    {11, "2048"},     {12, "4K"},      {21, "2048K"},
        {51, "2048T"}, {52, "4AA"}, {62, "4AB"}, {6811, "2048ZZ"}, {6812, "L:6812"}};
    for (const auto& [level, label] : labels)
        EXPECT_EQ(GameData::ConvertLevelToLabel(level), label);

    EXPECT_EQ(GameData::GetUnitSprite(60), "Crate_060");
    // The pictures start again after 60: level 61 takes (61 - 1) % 60 + 1 = 1.
    EXPECT_EQ(GameData::GetUnitTexture(UnitType::Block, 61)->name, "Crate_001");
    EXPECT_EQ(GameData::GetUnitTexture(UnitType::Shuffle, 1), nullptr);
    for (const int id : Constants::CHEF_IDS_WITH_DEFAULT)
        EXPECT_TRUE(GameData::GetChefThumbnail(id));
}

TEST(Constants, TablesAddUp) {
    using namespace Constants;
    // The expected sums are constants of their own, so whoever changes a weight has to change its
    // sum too.
    const auto sum = [](const RewardWeights& w) { return std::reduce(w.begin(), w.end()); };
    EXPECT_EQ(sum(CHEST_WEIGHTS), CHEST_WEIGHT_SUM);
    EXPECT_EQ(sum(MORE_CHEST_WEIGHTS), MORE_CHEST_WEIGHT_SUM);
    EXPECT_EQ(sum(LEVELUP_REWARD_WEIGHTS), LEVELUP_REWARD_WEIGHT_SUM);
    EXPECT_EQ(sum(MORE_LEVELUP_REWARD_WEIGHTS), MORE_LEVELUP_REWARD_WEIGHT_SUM);
    for (const auto& [level, coins] : {std::pair(5, 10), {6, 20}, {50, 100}}) {
        EXPECT_EQ(LEVELUP_COIN_REWARDS.at(level).amount, coins);
    }
    for (const auto& [goal, coins] : {std::pair(8, 10), {9, 20}, {17, 100}}) {
        EXPECT_EQ(CLEAR_REWARDS.at(goal).amount, coins);
    }
}

TEST_F(GameDataTest, CountersAreStoredUnderTheirHashes) {
    // The hashes are the keys in the stored text, so a different hash function would lose the
    // counters that players already have. Two equal parts give 0.
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash(""), 371857150);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("abc"), 1099313834);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("abc", "abc"), 0);

    EXPECT_EQ(achievements.Get("visit_daily"), 0);
    // -1 stands for a counter that does not exist, 0 for one that has not been raised yet.
    EXPECT_EQ(achievements.Get("unknown"), -1);
    achievements.Set("visit_daily", "", "", false, 3);
    achievements.Incr("gatcha", "GATCHA_COIN", "", false, 2);
    // With matchAll true no counter is found, so the count stays at 2 and one line is logged.
    achievements.Incr("gatcha", "GATCHA_COIN", "", true, 2);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("[TARVO::AchieveControl] Incr:: hashes.Count=0 , "
                                      "category=gatcha , action=GATCHA_COIN , name= , "
                                      "matchAll=True")));
    achievements.Flush();
    EXPECT_EQ(EncryptedPrefs::GetString("_ACHIEVE_STORE"), "|22319507:3|-1177098596:2");
}

TEST_F(GameDataTest, ABadPieceOfTheCountersCostsOnlyItself) {
    // The pieces `junk` and `3:x` are dropped with a log line each, the empty piece without one. A
    // later count for the same hash replaces the earlier, so 1 ends at 6, and the surplus 9 in the
    // last piece is ignored.
    EncryptedPrefs::SetString("_ACHIEVE_STORE", "|1:2|junk|3:x||4:5|1:6|7:8:9");
    achievements.Init();
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    achievements.Flush();
    EXPECT_EQ(EncryptedPrefs::GetString("_ACHIEVE_STORE"), "|1:6|4:5|7:8");
}

TEST_F(GameDataTest, AnAchievementGivesItsRewardOnce) {
    const AchieveProperty threeDays{1, AchieveCondition::GreaterOrEquals, 3};
    // Reward 7 is a chef and 1005 is decoration 5, so an offset of 1000 separates the kinds. The
    // item without conditions must not unlock by itself: its reward 9 does not show up below.
    AchieveSettings::instance().items = {
        {10, {threeDays}, 7}, {11, {threeDays}, 1005}, {12, {}, 9}};
    achievements.Init();
    AchieveHelper::Init();
    EXPECT_THAT(achievements.Set("visit_daily", "", "", false, 2, true), IsEmpty());
    EXPECT_EQ(AchieveHelper::GetAchieveStatus(7).ToString(), "R:7 , A:10 , 2/3 (0.6666667)");

    // The count goes from 2 to 3 and satisfies two items at once. GetNewUnlocked hands them over a
    // single time, and by then the chef is among the owned ones.
    achievements.Incr("visit_daily", "", "", false, 1);
    EXPECT_THAT(AchieveHelper::GetNewUnlocked(), ElementsAre(7, 1005));
    EXPECT_THAT(AchieveHelper::GetNewUnlocked(), IsEmpty());
    EXPECT_THAT(data().GetChefs(), ElementsAre(0, 7));
    EXPECT_THAT(AchieveHelper::GetUnlockedDecos(), ElementsAre(5));
}

}  // namespace
}  // namespace Tarvo
