#pragma once

#include <string>
#include <vector>

namespace Tarvo {

class Atlas;

/// The game's tuning values and development switches, read from `settings.json`. Times are in
/// seconds.
struct GameSettings {
    static GameSettings& instance();

    /// Turns the no-ads switch on at start.
    bool TEST_DISABLE_ADS = false;
    bool TEST_FORCE_UPDATE_SECRET = false;
    bool TEST_DISABLE_TUTORIAL = false;
    bool TEST_DISABLE_READY = false;
    bool TEST_VIBRATION = false;
    bool TEST_ANDROID_RESTORE_FEEDBACK = false;
    bool TEST_DRAW_COLLISION_GRID = false;
    /// Skips the animation of a cleared stage.
    bool FEATURE_X_CLEAR = false;

    std::string version = "1";
    int buildNumber = 1;
    std::string iosTrackId;
    bool useDebugControls = false;
    /// Skips the game service's sign-in check.
    bool disableSocial = false;
    /// Skips the consent dialog and takes consent as given.
    bool disableAgreement = false;

    bool useCrossPromotion = true;
    /// A format such as "https://example.com/common-m{0}.json"; empty for no catalogue.
    std::string crossPromotionDataUri;
    bool useCrossPromotionTest = false;
    std::string crossPromotionDataTestUri;
    bool alwaysShowCrossPromotion = true;

    int firstBannerDelay = 60;
    /// The count of cleared stages that each start begins with.
    int interstitialInitialCount = -1;
    /// Failed interstitials after which the pacing resets; never for 0 or less.
    int interstitialFailureCount = 2;
    /// Cleared stages that an interstitial waits for.
    int interstitialCount = 2;
    /// The pause after an interstitial.
    int interstitialIgnoireTime = 90;
    int interstitialScore = 10;

    int reviewInitialCount = 1;
    int reviewCount = 3;
    /// The pause after a review prompt.
    int reviewIgnoireTime = 10800;

    float timeLimitSceneToTitle = 600;
    int continueMaxCount = 1;
    int continueMinScore = 10;

    std::vector<int> priceRevive = {100, 200, 500, 1000};
    /// Revives offered in one run; at most as many as there are prices.
    int reviveMax = 4;
    int priceStageSkip1 = 200;
    int priceStageSkip2 = 300;
    /// The stage selection opens once the last cleared goal is above this.
    int skippedGoalMin = 9;

    std::vector<int> initialChefs = {0};
    int initialItemBomb = 0;
    int initialItemLevelUp = 0;
    int initialItemShuffle = 0;
    int shopAdRewardAmount = 150;

    /// The first goal level.
    int initialGoalA = 6;
    /// The highest goal level of the first stage; it rises by one with each stage.
    int initialGoalB = 8;

    /// The number of block pictures; higher levels use them over again. 0 for no limit.
    int unitSpriteLimit = 60;
    int guestMax = 15;

    const Atlas& chefAtlas() const;
    const Atlas& guestAtlas() const;
    const Atlas& gameAtlas() const;

    /// Today's address of the cross-promotion catalogue; empty when there is none.
    std::string crossPromotionDataUrl() const;

    /// The price of a revive after `index` of them were bought in the run.
    int GetPriceRevive(int index) const;
};

}  // namespace Tarvo
