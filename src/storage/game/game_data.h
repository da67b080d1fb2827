#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/context/data_context.h"
#include "storage/game/data_key.h"
#include "storage/game/economy_types.h"
#include "storage/game/milestones.h"
#include "storage/game/unit_type.h"
#include "storage/prefs/safe_values.h"

namespace Tarvo {

struct Sprite;

/// The player's whole state. What outlives the process is stored at each change, so there is
/// nothing to save at a pause or a quit; what the screens show is published under a `DataKey`.
class GameData : public DataContextOf<GameData> {
public:
    // The saved game, whose text is the game screen's business.

    /// Empty when there is none, or none that deciphers.
    static std::string GetGameData();
    static void SetGameData(const std::string& text);
    static void ClearGameData();

    // Coins and items. A reward goes into a queue at once, so that it cannot be lost, and into the
    // stock that the player sees when its dialog has shown it, or else at the next start.

    /// Changes nothing and returns false for a spending beyond the stock, and for a type that is
    /// not stocked.
    bool IncrItem(ProductItemType type, int amount, bool addToQueue = false);
    bool IncrCoin(int amount, bool addToQueue = false);
    bool IncrItemBomb(int amount, bool addToQueue = false);
    bool IncrItemLevelUp(int amount, bool addToQueue = false);
    bool IncrItemShuffle(int amount, bool addToQueue = false);
    bool IncrItemDoubleScore(int amount, bool addToQueue = false);

    int GetCoin() const;
    /// These four are for items only: to them, coins are a type that is not stocked.
    int GetItem(ProductItemType type) const;
    /// The stock of any stocked type, coins too, with what waits in its queue.
    int GetOwned(ProductItemType type) const;
    /// Publishes nothing.
    int SetItem(ProductItemType type, int amount);
    bool HasItem(ProductItemType type) const { return GetItem(type) > 0; }
    bool UseItem(ProductItemType type);

    /// A price in ads or cash needs only a network.
    bool CanBuy(Money price) const;
    bool CanBuy(int amount) const { return GetCoin() >= amount; }
    /// Both are false for a price that is not in coins.
    bool DecrMoney(Money price);
    bool IncrMoney(Money price, bool addToQueue = false);

    void ApplyRewardQueue();
    void ApplyItemQueue();
    void ApplyMoneyQueue();

    // Chefs.

    /// The owned chefs in the order gained, and those of them not yet seen in the shop.
    const std::vector<int>& GetChefs() const { return chefs_; }
    const std::vector<int>& GetNewChefs() const { return newChefs_; }
    bool IsUnlockedChef(int id) const;
    void AddChef(int id);
    void ClearNewChefs();
    /// Takes the first of that chef off the unseen ones.
    void ClearNewChef(int id);
    int GetSelectedChef() const { return selectedChef_.Get(); }
    int SetSelectedChef(int id) { return selectedChef_.Reset(id); }

    /// Whether any chef is still to be gained.
    bool HasBuyableChef() const;
    void ResetChefUnlockPrice();
    int GetChefUnlockPrice() const;
    /// Publishes the price, and whether the player can draw a chef now, which it returns.
    bool CheckHasBuyableChef();

    // The run.

    void ResetInGameData();
    int GetScore() const { return inGameScore_.Get(); }
    void SetScore(int amount);
    void IncrScore(int amount);
    int GetScoreBest() const { return scoreBest_.Get(); }
    /// Stores and submits the run's best score if it beats the stored one.
    void UpdateBestScore();
    /// Ends a run: updates the best score and hands out the chefs that achievements have earned.
    void FlushInGameData(bool isClear);

    int GetReviveCount() const { return reviveCount_.Get(); }
    void IncrReviveCount();
    void ResetReviveCount(int count);
    void UpdateRevivePrice();

    int guestId() const { return guestId_; }
    /// Draws a guest when `id` names none.
    void ResetGuestId(int id);

    // The user level, which takes `total` merges and rises only when it is told to.

    int GetUserLevel() const { return userLevel_.Get(); }
    int GetMergeCount() const { return userLevelCount_.Get(); }
    void SetUserLevel(int level, int total, int count);
    void SetUserLevelProgress(int count);
    void IncrUserLevelProgress(int amount);
    void IncrUserLevel(int total);
    bool IsFullChargedUserLevel() const;

    // Goals and block levels. The stored ones are records: they are only ever raised.

    int GetCurrPlayingGoal() const { return currPlayingGoal_.Get(); }
    int GetLastPlayedGoal() const { return lastPlayedGoal_.Get(); }
    void SetLastPlayedGoal(int goal);
    /// -1 before any.
    int GetLastClearedGoal() const { return lastClearedGoal_.Get(); }
    /// Before any, stores and returns the goal below `initialGoal`.
    int GetLastClearedGoal(int initialGoal);
    void SetLastClearedGoal(int goal);

    /// Counts one more block of that level for the collection book; returns the highest level.
    int AddEarnedUnit(int level);
    int GetEarnedUnitCount(int level) const;
    int GetEarnedUnitLevelMax() const { return earnedUnitLevelMax_.Get(); }
    int SetEarnedUnitLevelMax(int level);

    // The pacing of ads and prompts.

    int GetInterstitialCount() const;
    int IncrInterstitialCount();
    /// Begins the pause before the next interstitial, with `count` stages already waited.
    void ResetInterstitial(int count);
    void IncrInterstitialFailureCount(bool canReset, int count);
    bool CanShowInterstitial(bool ignoreCount) const;

    bool IsConfirmedReview() const;
    void SetConfirmedReview();
    int GetReviewWaitCount() const;
    void IncrReviewWaitCount();
    void ResetReviewWaitCount();
    /// By the wait count.
    bool CanShowReview() const;
    /// A yes is used up: the caller has to show the prompt.
    bool CanShowReview(AnalyticHelper::ReviewLocations location);

    /// -1 for a location that has never counted.
    int GetCrossPromotionCount(std::string_view location) const;
    int IncrCrossPromotionCount(std::string_view location);
    void ResetCrossPromotionCount(std::string_view location);
    bool CanShowCrossPromotion(std::string_view location) const;

    /// The videos watched towards a product.
    int GetRewardAdViewCount(int id) const;
    int IncrRewardAdViewCount(int id);

    // Things that happen once.

    bool IsSetTutorialFlag(std::string_view flag) const;
    bool IsSetTutorialFlag(AnalyticHelper::TutorialTypes step) const;
    void SetTutorialFlag(std::string_view flag);
    void SetTutorialFlag(AnalyticHelper::TutorialTypes step);
    bool IsAgreementShow() const;
    void SetAgreementShow();
    bool IsFirstClear() const;
    void SetFirstClearFlag();
    bool IsSecondStart() const;
    void SetSecondStartFlag();

    // The player's switches.

    void ToggleSFX();
    void ToggleBGM();
    void ToggleVIBRATE();
    void UpdateSound();
    void UpdateVibrate();
    bool useVibrate() const { return useVibrate_.Get(); }

    bool IsPurchasedNoAds() const { return noAds_.Get(); }
    void ToggleNoAds(bool on);
    void SetPurchasedNoAds() { ToggleNoAds(true); }

    // Pictures and labels. A picture that is missing is logged and null.

    /// Null, without a log line, for the kinds that have no picture.
    static std::shared_ptr<const Sprite> GetUnitTexture(UnitType type, int level);
    static std::shared_ptr<const Sprite> GetChefThumbnail(int id);
    static std::string GetUnitSprite(int level);
    static std::string GetIngameChefSpriteName(int id);
    static std::string GetIngameGuestSpriteName(int id);
    static std::string GetGuestSpriteName(int id);
    /// 2 to the power of the level, shortened: "2048", "4K", "4AA". Empty below level 1.
    static std::string ConvertLevelToLabel(int level);

private:
    friend DataContextOf;

    /// What the player holds of one thing, and what is on its way.
    struct Stock {
        const char* dataKey;
        SafeInt held;
        SafeInt queue;
    };

    GameData() = default;

    /// The start-up steps, in their order: each publishes its keys as it makes their values.
    void Init() override;
    void Init_Setting();
    void Init_Flag();
    void Init_Product();
    void Init_Money();
    void Init_Item();
    void Init_Unit();
    void Init_Play();

    void Publish(std::string_view dataKey, const DataValue& initialValue);
    void AddStock(ProductItemType type, const char* dataKey, const std::string& key, int initial);
    bool IsItem(ProductItemType type) const;
    /// Returns whether the queue held anything.
    bool ApplyQueue(Stock& stock);
    bool IsReviewPaused() const;

    std::map<ProductItemType, Stock> stocks_;

    std::vector<int> chefs_;
    std::vector<int> newChefs_;
    SafeInt selectedChef_;

    SafeInt scoreBest_;
    SafeInt inGameScoreBest_;
    SafeInt inGameScore_;
    SafeInt reviveCount_;
    int guestId_ = 0;

    SafeInt userLevel_;
    SafeInt userLevelCount_;
    SafeInt userLevelTotal_;

    SafeInt currPlayingGoal_;
    SafeInt lastPlayedGoal_;
    SafeInt lastClearedGoal_;
    SafeInt earnedUnitLevelMax_;

    SafeBool noAds_;
    SafeInt interstitialFailureCount_;

    SafeBool useSfx_;
    SafeBool useBgm_;
    SafeBool useVibrate_;
    /// The categories' volumes from before they were first muted.
    std::optional<float> sfxVolume_;
    std::optional<float> bgmVolume_;
};

}  // namespace Tarvo
