/*
 * Holds the player's progress: score, revives, guest id, user level, goals and earned units.
 * Init_Play restores the stored records and publishes their first values; later changes go through
 * setters that update a field and, for what is shown to the player, publish it with SetData. A
 * score gain raises only the in-game best, and FlushInGameData then carries that into the stored
 * best. Records of goals, units and scores go through RaiseTo or a comparison, so a lower result
 * does not pull them down.
 */
#include <algorithm>
#include <limits>

#include "core/numbers/math_util.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/bounded.h"
#include "storage/game/capped_sum.h"
#include "storage/game/game.h"
#include "storage/game/game_data.h"
#include "storage/hooks.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

/// Returns the record as it then stands.
int RaiseTo(SafeInt& record, int value) {
    // An equal or lower value leaves the record alone: with a record of 7, 5 gives 7 and 9 gives
    // 9.
    return value > record.Get() ? record.Reset(value) : record.Get();
}

/// count / total, clamped to 0..1. A count above a total of 0 is an infinite ratio, so full; 0 of 0
/// has no ratio and is empty.
float Progress(int count, int total) {
    // Settled before the division, because 0 / 0 is NaN and std::clamp would hand it on.
    if (total == 0) return count > 0 ? 1.0F : 0.0F;
    // The casts keep the fraction: 3 of 4 is 0.75, where integer division would give 0. A count of
    // 5 of 4 is held at 1.
    return std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.0F, 1.0F);
}

/// A goal record is -1 before any goal, and from then on at least the goal below the first.
void LoadGoalRecord(SafeInt& record, const std::string& key) {
    // The wide range comes first, so that -1, the mark for no goal yet, survives loading. Only a
    // real goal is then held to the narrower range: with initialGoalA at 5 the floor is 4, so a
    // stored 2 goes through Bounded.
    LoadBounded(record, -1, key, -1, BLOCK_LEVEL_MAX);
    const int first = GameSettings::instance().initialGoalA - 1;
    if (record.Get() == -1 || record.Get() >= first) return;
    record.Reset(Bounded(key, record.Get(), first, BLOCK_LEVEL_MAX));
}

// Level 12 gives "_CNT_UNIT_12". Counting and reading both build the key here, so they meet at the
// same entry.
std::string UnitCountKey(int level) {
    return Format("_CNT_UNIT_{0}", level);
}

}  // namespace

/// The records drive the goals, the level ranges and the collection book, so each is held to what
/// play can make of it.
void GameData::Init_Play() {
    constexpr int MOST = std::numeric_limits<int>::max();
    LoadGoalRecord(lastPlayedGoal_, "_LAST_PLAYED_GOAL");
    LoadGoalRecord(lastClearedGoal_, "_LAST_CLEARED_GOAL");
    LoadBounded(earnedUnitLevelMax_, 1, "_EARNED_UNIT_LEVEL_MAX", 1, BLOCK_LEVEL_MAX);
    LoadBounded(scoreBest_, 0, "_SCORE_BEST", 0, MOST);
    // Must follow the loading of the best score. Starting level with it means that UpdateBestScore
    // acts only once a game goes beyond it.
    inGameScoreBest_.Reset(GetScoreBest());
    LoadBounded(userLevel_, 1, "_USER_LEVEL", 1, MOST);
    LoadBounded(userLevelCount_, 0, "_USER_LEVEL_COUNT", 0, MOST);

    Publish(DataKey::SCORE_BEST, GetScoreBest());
    Publish(DataKey::SCORE_NOW, 0);
    Publish(DataKey::COIN_BEFORE, 0);
    Publish(DataKey::COIN_EARNED, 0);
    Publish(DataKey::USER_LEVEL_CURR, GetUserLevel());
    Publish(DataKey::USER_LEVEL_PROGRESS_C, GetMergeCount());
    // No total is loaded here, so the target and the ratio stay at 0 until SetUserLevel supplies
    // one.
    Publish(DataKey::USER_LEVEL_PROGRESS_T, 0);
    Publish(DataKey::USER_LEVEL_PROGRESS, 0.0F);
    // The stored level may be as high as int goes, where a plain + 1 would overflow.
    Publish(DataKey::USER_LEVEL_NEXT, CappedSum(GetUserLevel(), 1));
}

// Drops whatever the running game gained. An in-game best that has not been flushed falls back to
// the stored one, so FlushInGameData has to come first if it is to count.
void GameData::ResetInGameData() {
    inGameScoreBest_.Reset(GetScoreBest());
    SetData(DataKey::SCORE_NOW, inGameScore_.Reset(0));
    SetData(DataKey::COIN_EARNED, 0);
    ResetReviveCount(0);
    Game::isStarted = false;
    Game::willDie = false;
    Game::continuedByAd = false;
    Game::passInterstitial = false;
    Game::continueCount = 0;
}

// Lowering the score does not lower the in-game best: after 100 and then 40 the best is still at
// least 100.
void GameData::SetScore(int amount) {
    SetData(DataKey::SCORE_NOW, inGameScore_.Reset(amount));
    RaiseTo(inGameScoreBest_, amount);
}

void GameData::IncrScore(int amount) {
    SetScore(CappedSum(GetScore(), amount));
}

// With 500 stored and 620 reached, 620 is stored, published and submitted. A second call finds the
// two equal and returns, so the same best is not submitted twice.
void GameData::UpdateBestScore() {
    if (inGameScoreBest_.Get() <= GetScoreBest()) return;
    SetData(DataKey::SCORE_BEST, scoreBest_.Reset(inGameScoreBest_.Get()));
    StorageHooks::submitBestScore(GetScoreBest());
}

// The best score is settled first, so the achievement check runs with the new value in place.
void GameData::FlushInGameData(bool /*isClear*/) {
    UpdateBestScore();
    AchieveHelper::GetNewUnlocked();
}

void GameData::IncrReviveCount() {
    ResetReviveCount(CappedSum(GetReviveCount(), 1));
}

// The price depends on the count, so both change together and the count is set first.
void GameData::ResetReviveCount(int count) {
    reviveCount_.Reset(count);
    UpdateRevivePrice();
}

void GameData::UpdateRevivePrice() {
    SetData(DataKey::PRICE_REVIVE, GameSettings::instance().GetPriceRevive(GetReviveCount()));
}

// With guestMax at 20, 20 is kept, while 0 and 21 are replaced by a random draw.
void GameData::ResetGuestId(int id) {
    const int guestMax = GameSettings::instance().guestMax;
    guestId_ = id >= 1 && id <= guestMax ? id : MathUtil::RandomRange(1, guestMax);
}

// The total is set before the progress, because SetUserLevelProgress divides by it; the other
// order would publish a ratio against the previous level's total.
void GameData::SetUserLevel(int level, int total, int count) {
    SetData(DataKey::USER_LEVEL_CURR, userLevel_.Reset(level));
    SetData(DataKey::USER_LEVEL_NEXT, CappedSum(level, 1));
    SetData(DataKey::USER_LEVEL_PROGRESS_T, userLevelTotal_.Reset(total));
    SetUserLevelProgress(count);
}

// Only the ratio is clamped. With a total of 8, a count of 10 is published as 10 and its progress
// as 1.
void GameData::SetUserLevelProgress(int count) {
    SetData(DataKey::USER_LEVEL_PROGRESS_C, userLevelCount_.Reset(count));
    SetData(DataKey::USER_LEVEL_PROGRESS, Progress(count, userLevelTotal_.Get()));
}

void GameData::IncrUserLevelProgress(int amount) {
    SetUserLevelProgress(CappedSum(GetMergeCount(), amount));
}

// The count restarts at 0, so merges beyond the total are not carried over: 12 of 10 begins the
// next level at 0.
void GameData::IncrUserLevel(int total) {
    SetUserLevel(CappedSum(GetUserLevel(), 1), total, 0);
}

// A total of 0 does not count as full, so a level without a target cannot be completed.
bool GameData::IsFullChargedUserLevel() const {
    return userLevelTotal_.Get() > 0 && GetMergeCount() >= userLevelTotal_.Get();
}

// The current goal follows the argument either way, while the record only rises: 9 and then 7
// leaves 7 as current and the record at 9 or above.
void GameData::SetLastPlayedGoal(int goal) {
    currPlayingGoal_.Reset(goal);
    RaiseTo(lastPlayedGoal_, goal);
}

// Asking can write: a record still at -1 is set just below the initial goal, so 5 stores and
// returns 4. Once a goal is recorded, the argument no longer matters.
int GameData::GetLastClearedGoal(int initialGoal) {
    if (GetLastClearedGoal() == -1) lastClearedGoal_.Reset(initialGoal - 1);
    return GetLastClearedGoal();
}

void GameData::SetLastClearedGoal(int goal) {
    RaiseTo(lastClearedGoal_, goal);
}

// The first unit of a level reads as 0 and is stored as 1. The result is the highest level earned
// so far, not the count.
int GameData::AddEarnedUnit(int level) {
    EncryptedPrefs::SetInt(UnitCountKey(level), CappedSum(GetEarnedUnitCount(level), 1));
    return SetEarnedUnitLevelMax(level);
}

/// A level that was never made is not stored, so that the book leaves the store as it was.
int GameData::GetEarnedUnitCount(int level) const {
    // GetInt stores its default under a missing key, so HasKey has to be asked first.
    const std::string key = UnitCountKey(level);
    return EncryptedPrefs::HasKey(key) ? EncryptedPrefs::GetInt(key) : 0;
}

int GameData::SetEarnedUnitLevelMax(int level) {
    return RaiseTo(earnedUnitLevelMax_, level);
}

}  // namespace Tarvo
