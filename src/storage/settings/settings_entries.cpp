/*
 * Ties each name in `settings.json` to a field and states the values allowed for it. The type of
 * the field picks the overload of `Read`, and the numbers after it are the inclusive bounds.
 * Running through a list also teaches the reader which names exist, so a field without a line here
 * has its entry refused as unknown. The same lists serve the shipped file and an override; an
 * absent entry leaves the field as the layer below set it.
 */
#include "storage/settings/settings_entries.h"

#include "storage/game/constants.h"
#include "storage/prefs/aes_cipher.h"

namespace Tarvo {

// The `float` and list overloads have no default for the lower bound, so a line that gives none is
// for a `bool`, a text or an `int`, and such an `int` may take any value of its type.
void ReadEntries(SettingsReader& in, GameSettings& game) {
    constexpr int MAX_INITIAL_GOAL = 1000;

    in.Read("TEST_DISABLE_ADS", game.TEST_DISABLE_ADS);
    in.Read("TEST_FORCE_UPDATE_SECRET", game.TEST_FORCE_UPDATE_SECRET);
    in.Read("TEST_DISABLE_TUTORIAL", game.TEST_DISABLE_TUTORIAL);
    in.Read("TEST_DISABLE_READY", game.TEST_DISABLE_READY);
    in.Read("TEST_VIBRATION", game.TEST_VIBRATION);
    in.Read("TEST_ANDROID_RESTORE_FEEDBACK", game.TEST_ANDROID_RESTORE_FEEDBACK);
    in.Read("TEST_DRAW_COLLISION_GRID", game.TEST_DRAW_COLLISION_GRID);
    in.Read("FEATURE_X_CLEAR", game.FEATURE_X_CLEAR);
    in.Read("version", game.version);
    // The single bound is the lowest value allowed: 0 passes and -1 is refused.
    in.Read("buildNumber", game.buildNumber, 0);
    in.Read("iosTrackId", game.iosTrackId);
    in.Read("useDebugControls", game.useDebugControls);
    in.Read("disableSocial", game.disableSocial);
    in.Read("disableAgreement", game.disableAgreement);
    in.Read("useCrossPromotion", game.useCrossPromotion);
    // Read as a format and not as a mere text, so that a bad placeholder is refused on loading
    // instead of failing when the format is filled.
    in.ReadFormat("crossPromotionDataUri", game.crossPromotionDataUri);
    in.Read("useCrossPromotionTest", game.useCrossPromotionTest);
    in.ReadFormat("crossPromotionDataTestUri", game.crossPromotionDataTestUri);
    in.Read("alwaysShowCrossPromotion", game.alwaysShowCrossPromotion);
    in.Read("firstBannerDelay", game.firstBannerDelay, 0);
    in.Read("interstitialInitialCount", game.interstitialInitialCount);
    in.Read("interstitialFailureCount", game.interstitialFailureCount);
    in.Read("interstitialCount", game.interstitialCount);
    in.Read("interstitialIgnoireTime", game.interstitialIgnoireTime);
    in.Read("interstitialScore", game.interstitialScore);
    in.Read("reviewInitialCount", game.reviewInitialCount);
    in.Read("reviewCount", game.reviewCount);
    in.Read("reviewIgnoireTime", game.reviewIgnoireTime);
    in.Read("timeLimitSceneToTitle", game.timeLimitSceneToTitle, 0);
    in.Read("continueMaxCount", game.continueMaxCount, 0);
    in.Read("continueMinScore", game.continueMinScore);
    in.Read("priceRevive", game.priceRevive, 0);
    in.Read("reviveMax", game.reviveMax, 0);
    in.Read("priceStageSkip1", game.priceStageSkip1, 0);
    in.Read("priceStageSkip2", game.priceStageSkip2, 0);
    in.Read("skippedGoalMin", game.skippedGoalMin, 0);
    // The upper bound is itself allowed, so `Constants::CHEF_COUNT` passes and one more is
    // refused.
    in.Read("initialChefs", game.initialChefs, 0, Constants::CHEF_COUNT);
    in.Read("initialItemBomb", game.initialItemBomb, 0);
    in.Read("initialItemLevelUp", game.initialItemLevelUp, 0);
    in.Read("initialItemShuffle", game.initialItemShuffle, 0);
    in.Read("shopAdRewardAmount", game.shopAdRewardAmount, 0);
    // Both goals must lie from 2 to 1000, so 1 and 1001 are refused.
    in.Read("initialGoalA", game.initialGoalA, 2, MAX_INITIAL_GOAL);
    in.Read("initialGoalB", game.initialGoalB, 2, MAX_INITIAL_GOAL);
    in.Read("unitSpriteLimit", game.unitSpriteLimit, 0);
    in.Read("guestMax", game.guestMax, 1);

    // Compares the fields and not the entries, so it must come after both have been read. An
    // override that gives only one of the two is thereby checked against the other from the
    // shipped file. With three prices a `reviveMax` of 3 passes and 4 is refused. The error names
    // "reviveMax" even when it was the list that became shorter.
    in.Require(game.reviveMax <= std::ssize(game.priceRevive), "reviveMax",
               "at most the number of prices in \"priceRevive\"");
}

void ReadEntries(SettingsReader& in, ServiceSettings& services) {
    // The lengths come from the cipher's own constants, so a key or vector of another size is
    // refused on loading, before it gets to the cipher.
    in.ReadBytes("cipherKey", services.cipherKey, AesCipher::KEY_SIZE);
    in.ReadBytes("cipherIv", services.cipherIv, AesCipher::BLOCK_SIZE);
    in.Read("analyticsApiKey", services.analyticsApiKey);
    in.Read("adAppId", services.adAppId);
    in.Read("adUnitBanner", services.adUnitBanner);
    in.Read("adUnitInterstitial", services.adUnitInterstitial);
    in.Read("adUnitVideo", services.adUnitVideo);
    in.Read("adUnitTestVideo", services.adUnitTestVideo);
    in.Read("leaderboardScoreId", services.leaderboardScoreId);
    in.Read("storePageUrl", services.storePageUrl);
    in.Read("contactUrl", services.contactUrl);
    in.Read("moreGamesUrl", services.moreGamesUrl);
    in.Read("debugReportUrl", services.debugReportUrl);
    in.Read("debugReportGameId", services.debugReportGameId);
}

}  // namespace Tarvo
