#include <algorithm>

#include "core/numbers/math_util.h"
#include "storage/achievements/achieve_helper.h"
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
    return value > record.Get() ? record.Reset(value) : record.Get();
}

std::string UnitCountKey(int level) {
    return Format("_CNT_UNIT_{0}", level);
}

}  // namespace

void GameData::Init_Play() {
    using enum SafeData::SyncMode;
    lastPlayedGoal_.Init(-1, "_LAST_PLAYED_GOAL", Normal);
    lastClearedGoal_.Init(-1, "_LAST_CLEARED_GOAL", Normal);
    earnedUnitLevelMax_.Init(1, "_EARNED_UNIT_LEVEL_MAX", Normal);
    scoreBest_.Init(0, "_SCORE_BEST", Normal);
    inGameScoreBest_.Reset(GetScoreBest());
    userLevel_.Init(1, "_USER_LEVEL", Normal);
    userLevelCount_.Init(0, "_USER_LEVEL_COUNT", Normal);

    Publish(DataKey::SCORE_BEST, GetScoreBest());
    Publish(DataKey::SCORE_NOW, 0);
    Publish(DataKey::COIN_BEFORE, 0);
    Publish(DataKey::COIN_EARNED, 0);
    Publish(DataKey::USER_LEVEL_CURR, GetUserLevel());
    Publish(DataKey::USER_LEVEL_PROGRESS_C, GetMergeCount());
    Publish(DataKey::USER_LEVEL_PROGRESS_T, 0);
    Publish(DataKey::USER_LEVEL_PROGRESS, 0.0F);
    Publish(DataKey::USER_LEVEL_NEXT, CappedSum(GetUserLevel(), 1));
}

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

void GameData::SetScore(int amount) {
    SetData(DataKey::SCORE_NOW, inGameScore_.Reset(amount));
    RaiseTo(inGameScoreBest_, amount);
}

void GameData::IncrScore(int amount) {
    SetScore(CappedSum(GetScore(), amount));
}

void GameData::UpdateBestScore() {
    if (inGameScoreBest_.Get() <= GetScoreBest()) return;
    SetData(DataKey::SCORE_BEST, scoreBest_.Reset(inGameScoreBest_.Get()));
    StorageHooks::submitBestScore(GetScoreBest());
}

void GameData::FlushInGameData(bool /*isClear*/) {
    UpdateBestScore();
    AchieveHelper::GetNewUnlocked();
}

void GameData::IncrReviveCount() {
    ResetReviveCount(CappedSum(GetReviveCount(), 1));
}

void GameData::ResetReviveCount(int count) {
    reviveCount_.Reset(count);
    UpdateRevivePrice();
}

void GameData::UpdateRevivePrice() {
    SetData(DataKey::PRICE_REVIVE, GameSettings::instance().GetPriceRevive(GetReviveCount()));
}

void GameData::ResetGuestId(int id) {
    const int guestMax = GameSettings::instance().guestMax;
    guestId_ = id >= 1 && id <= guestMax ? id : MathUtil::RandomRange(1, guestMax);
}

void GameData::SetUserLevel(int level, int total, int count) {
    SetData(DataKey::USER_LEVEL_CURR, userLevel_.Reset(level));
    SetData(DataKey::USER_LEVEL_NEXT, CappedSum(level, 1));
    SetData(DataKey::USER_LEVEL_PROGRESS_T, userLevelTotal_.Reset(total));
    SetUserLevelProgress(count);
}

void GameData::SetUserLevelProgress(int count) {
    SetData(DataKey::USER_LEVEL_PROGRESS_C, userLevelCount_.Reset(count));
    const int total = userLevelTotal_.Get();
    const float ratio = total == 0 ? 0 : static_cast<float>(count) / static_cast<float>(total);
    SetData(DataKey::USER_LEVEL_PROGRESS, std::clamp(ratio, 0.0F, 1.0F));
}

void GameData::IncrUserLevelProgress(int amount) {
    SetUserLevelProgress(CappedSum(GetMergeCount(), amount));
}

void GameData::IncrUserLevel(int total) {
    SetUserLevel(CappedSum(GetUserLevel(), 1), total, 0);
}

bool GameData::IsFullChargedUserLevel() const {
    return userLevelTotal_.Get() > 0 && GetMergeCount() >= userLevelTotal_.Get();
}

void GameData::SetLastPlayedGoal(int goal) {
    currPlayingGoal_.Reset(goal);
    RaiseTo(lastPlayedGoal_, goal);
}

int GameData::GetLastClearedGoal(int initialGoal) {
    if (GetLastClearedGoal() == -1) lastClearedGoal_.Reset(initialGoal - 1);
    return GetLastClearedGoal();
}

void GameData::SetLastClearedGoal(int goal) {
    RaiseTo(lastClearedGoal_, goal);
}

int GameData::AddEarnedUnit(int level) {
    EncryptedPrefs::SetInt(UnitCountKey(level), CappedSum(GetEarnedUnitCount(level), 1));
    return SetEarnedUnitLevelMax(level);
}

int GameData::GetEarnedUnitCount(int level) const {
    return EncryptedPrefs::GetInt(UnitCountKey(level));
}

int GameData::SetEarnedUnitLevelMax(int level) {
    return RaiseTo(earnedUnitLevelMax_, level);
}

}  // namespace Tarvo
