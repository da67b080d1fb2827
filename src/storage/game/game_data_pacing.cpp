/*
 * Decides when an interstitial, a review prompt or a cross promotion may appear, and records the
 * things that happen once. Nearly all of this is read from the encrypted store and written back on
 * each call, not held in members. Interstitials and reviews share a pattern: the `Incr` methods
 * raise a wait count, the `CanShow` methods compare it with the settings and check a pause, and
 * the reset methods set the count and stamp the time from which the pause runs. The caller has to
 * do the resetting, as asking by the wait count changes nothing.
 */
#include <limits>

#include "core/time/time_util.h"
#include "storage/game/bounded.h"
#include "storage/game/capped_sum.h"
#include "storage/game/game_data.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/prefs/stored_time_stamp.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

using EncryptedPrefs::GetBool;
using EncryptedPrefs::GetInt;
using EncryptedPrefs::SetBool;
using EncryptedPrefs::SetInt;

constexpr std::string_view INTERSTITIAL_COUNT_KEY = "_WAIT_INTERSTITIAL_COUNT";
constexpr std::string_view INTERSTITIAL_TIME_KEY = "_INTERSTITIAL_VIEW_TIME";
constexpr std::string_view REVIEW_COUNT_KEY = "_REVIEW_COUNT";
constexpr std::string_view REVIEW_TIME_KEY = "_REVIEW_OPEN_TIME";
// Holds "Y" once confirmed, not a version.
constexpr std::string_view REVIEW_CONFIRMED_KEY = "_REVIEW_CONFIRMED_VERSION";
constexpr std::string_view REVIEW_INGAME_KEY = "_REVIEW_EX_FIRST_CLEAR_256";
// Holds the user level at which the level-up prompt was last granted.
constexpr std::string_view REVIEW_LEVEL_KEY = "_REVIEW_EX_LEVELUP";
constexpr std::string_view AGREEMENT_KEY = "_AGREEMENT_SHOW";
constexpr std::string_view FIRST_CLEAR_KEY = "_FIRST_CLEAR";
constexpr std::string_view SECOND_START_KEY = "_SECOND_START";

constexpr int LEVELS_BETWEEN_REVIEWS = 5;

std::string CrossPromotionKey(std::string_view location) {
    return Format("_CROSSPROMOTION_COUNT_{0}", location);
}

std::string AdViewKey(int productId) {
    return Format("_AD_VIEW_PROD_{0}", productId);
}

// The double underscore is part of the stored keys: the flag "intro" is kept under
// "_TUTORIAL__intro".
std::string TutorialKey(std::string_view flag) {
    return Format("_TUTORIAL__{0}", flag);
}

/// Whether fewer than `seconds` have passed since the time stamp under `key`.
bool IsWithinPause(std::string_view key, int seconds) {
    // Without a stamp, -1 comes back and there is no pause; a setting of 0 seconds or less turns
    // the pause off. With 60 seconds and a stamp of 1000, 1059 is still within it and 1060 is not.
    const int64_t since = EncryptedPrefs::GetTimeStamp(key, -1);
    return since >= 0 && seconds > 0 && TimeUtil::GetTimeStamp64() - since < seconds;
}

}  // namespace

void GameData::Init_Flag() {
    const GameSettings& settings = GameSettings::instance();
    noAds_.Init(false, "_NO_ADS", SafeData::SyncMode::Normal);
    // Written at every start, so the stages waited in an earlier session do not count, whereas the
    // time stamp of the last interstitial carries over.
    SetInt(INTERSTITIAL_COUNT_KEY, settings.interstitialInitialCount);
    Publish(DataKey::NO_ADS, noAds_.Get());
    if (settings.TEST_DISABLE_ADS) SetPurchasedNoAds();
}

int GameData::GetInterstitialCount() const {
    return GetInt(INTERSTITIAL_COUNT_KEY);
}

int GameData::IncrInterstitialCount() {
    return SetInt(INTERSTITIAL_COUNT_KEY, CappedSum(GetInterstitialCount(), 1));
}

void GameData::ResetInterstitial(int count) {
    // With `interstitialCount` at 3 and `count` at 1, two more stages have to be waited.
    SetInt(INTERSTITIAL_COUNT_KEY, count);
    EncryptedPrefs::SetTimeStamp(INTERSTITIAL_TIME_KEY, TimeUtil::GetTimeStamp64());
    interstitialFailureCount_.Reset(0);
}

void GameData::IncrInterstitialFailureCount(bool canReset, int count) {
    const int limit = GameSettings::instance().interstitialFailureCount;
    // A limit of 0 or less turns the counting off.
    if (limit <= 0) return;
    // `Incr` stands before `canReset`, so a failure counts even when no reset is allowed. Once the
    // limit is reached, the next failure that allows a reset makes it.
    if (interstitialFailureCount_.Incr(1) >= limit && canReset) ResetInterstitial(count);
}

bool GameData::CanShowInterstitial(bool ignoreCount) const {
    const GameSettings& settings = GameSettings::instance();
    // `ignoreCount` skips the wait count but not this pause. Whether ads were bought off is a
    // separate question, for `IsPurchasedNoAds`.
    if (IsWithinPause(INTERSTITIAL_TIME_KEY, settings.interstitialIgnoireTime)) return false;
    return ignoreCount || GetInterstitialCount() >= settings.interstitialCount;
}

bool GameData::IsConfirmedReview() const {
    return EncryptedPrefs::GetString(REVIEW_CONFIRMED_KEY) == "Y";
}

void GameData::SetConfirmedReview() {
    EncryptedPrefs::SetString(REVIEW_CONFIRMED_KEY, "Y");
}

int GameData::GetReviewWaitCount() const {
    // The initial count holds only until a count is stored. With `reviewCount` at 5 and an initial
    // count of 3, the first prompt takes 2 steps and those after a reset take 5.
    return GetInt(REVIEW_COUNT_KEY, GameSettings::instance().reviewInitialCount);
}

void GameData::IncrReviewWaitCount() {
    SetInt(REVIEW_COUNT_KEY, CappedSum(GetReviewWaitCount(), 1));
}

void GameData::ResetReviewWaitCount() {
    SetInt(REVIEW_COUNT_KEY, 0);
    EncryptedPrefs::SetTimeStamp(REVIEW_TIME_KEY, TimeUtil::GetTimeStamp64());
}

bool GameData::IsReviewPaused() const {
    // A confirmed review ends the prompts for good, while the time stamp only holds them back for
    // a while.
    return IsConfirmedReview() ||
           IsWithinPause(REVIEW_TIME_KEY, GameSettings::instance().reviewIgnoireTime);
}

bool GameData::CanShowReview() const {
    return !IsReviewPaused() && GetReviewWaitCount() >= GameSettings::instance().reviewCount;
}

bool GameData::CanShowReview(AnalyticHelper::ReviewLocations location) {
    if (IsReviewPaused()) return false;
    switch (location) {
        case AnalyticHelper::ReviewLocations::levelup:
            // Nothing stored reads as 0, so the first yes comes at level 5. The level itself is
            // stored, not a multiple of 5: a yes at level 7 puts the next at 12.
            if (GetUserLevel() < CappedSum(GetInt(REVIEW_LEVEL_KEY), LEVELS_BETWEEN_REVIEWS)) break;
            SetInt(REVIEW_LEVEL_KEY, GetUserLevel());
            return true;
        case AnalyticHelper::ReviewLocations::ingame:
            // Tested before the mark below is set, so that the single yes for this location is not
            // used up too early.
            if (!IsSetTutorialFlag(AnalyticHelper::TutorialTypes::first_clear_256)) break;
            if (GetInt(REVIEW_INGAME_KEY) != 0) break;
            SetInt(REVIEW_INGAME_KEY, 1);
            return true;
    }
    return false;
}

int GameData::GetCrossPromotionCount(std::string_view location) const {
    return GetInt(CrossPromotionKey(location), -1);
}

int GameData::IncrCrossPromotionCount(std::string_view location) {
    // A new location starts from -1, so its first count gives 0 and only the second gives the 1
    // that `CanShowCrossPromotion` needs. After a reset to 0, one count is enough.
    return SetInt(CrossPromotionKey(location), CappedSum(GetCrossPromotionCount(location), 1));
}

void GameData::ResetCrossPromotionCount(std::string_view location) {
    SetInt(CrossPromotionKey(location), 0);
}

bool GameData::CanShowCrossPromotion(std::string_view location) const {
    return GameSettings::instance().alwaysShowCrossPromotion ||
           GetCrossPromotionCount(location) > 0;
}

/// A count below 0 would hold back the product for as many videos, so it reads as 0.
int GameData::GetRewardAdViewCount(int id) const {
    const std::string key = AdViewKey(id);
    const int count = GetInt(key);
    // Although const, this corrects the store too: a count of -3 is written back as 0.
    return count < 0 ? SetInt(key, Bounded(key, count, 0, std::numeric_limits<int>::max())) : count;
}

int GameData::IncrRewardAdViewCount(int id) {
    return SetInt(AdViewKey(id), CappedSum(GetRewardAdViewCount(id), 1));
}

bool GameData::IsSetTutorialFlag(std::string_view flag) const {
    return GetBool(TutorialKey(flag));
}

bool GameData::IsSetTutorialFlag(AnalyticHelper::TutorialTypes step) const {
    // Goes by the step's name, so both overloads read the same flag.
    return IsSetTutorialFlag(NameOf(step));
}

void GameData::SetTutorialFlag(std::string_view flag) {
    SetBool(TutorialKey(flag), true);
}

void GameData::SetTutorialFlag(AnalyticHelper::TutorialTypes step) {
    SetTutorialFlag(NameOf(step));
}

bool GameData::IsAgreementShow() const {
    return GetBool(AGREEMENT_KEY);
}

void GameData::SetAgreementShow() {
    SetBool(AGREEMENT_KEY, true);
}

bool GameData::IsFirstClear() const {
    // True from the time the first clear has been recorded, not only during it.
    return GetBool(FIRST_CLEAR_KEY);
}

void GameData::SetFirstClearFlag() {
    SetBool(FIRST_CLEAR_KEY, true);
}

bool GameData::IsSecondStart() const {
    return GetBool(SECOND_START_KEY);
}

void GameData::SetSecondStartFlag() {
    SetBool(SECOND_START_KEY, true);
}

}  // namespace Tarvo
