#pragma once

/// The words that analytics receives, spelled as they are sent. A button's action is a word of the
/// screen that has the button.
namespace Tarvo::AnalyticHelper {

namespace EventNames {
inline constexpr const char* AD_CLICK = "AD_CLICK";
inline constexpr const char* AD_OPEN = "AD_OPEN";
inline constexpr const char* AD_END = "AD_END";
inline constexpr const char* VIDEO_CLICK = "VIDEO_CLICK";
inline constexpr const char* VIDEO_OPEN = "VIDEO_OPEN";
inline constexpr const char* VIDEO_SHOW = "VIDEO_SHOW";
inline constexpr const char* CROSSPROMOTION_VIEW = "CROSSPROMOTION_VIEW";
inline constexpr const char* CROSSPROMOTION_CLICK = "CROSSPROMOTION_CLICK";
inline constexpr const char* AGREEMENT_ACTION = "AGREEMENT_ACTION";
inline constexpr const char* ATTEND_ACTION = "ATTEND_ACTION";
inline constexpr const char* REVIEW_ACTION = "REVIEW_ACTION";
inline constexpr const char* TITLE_ACTION = "TITLE_ACTION";
inline constexpr const char* OPTION_ACTION = "OPTION_ACTION";
inline constexpr const char* SHOP_ACTION = "SHOP_ACTION";
inline constexpr const char* TUTORIAL_START = "TUTORIAL_START";
inline constexpr const char* TUTORIAL_END = "TUTORIAL_END";
inline constexpr const char* INGAME_ACTION = "INGAME_ACTION";
inline constexpr const char* PAUSE_ACTION = "PAUSE_ACTION";
inline constexpr const char* RESULT_ACTION = "RESULT_ACTION";
inline constexpr const char* STAGE_START = "STAGE_START";
inline constexpr const char* STAGE_CONTINUE = "STAGE_CONTINUE";
inline constexpr const char* STAGE_RESULT_FAIL_ACTION = "STAGE_RESULT_FAIL_ACTION";
inline constexpr const char* STAGE_RESULT_CLEAR_ACTION = "STAGE_RESULT_CLEAR_ACTION";
inline constexpr const char* STAGE_FAIL = "STAGE_FAIL";
inline constexpr const char* STAGE_CLEAR = "STAGE_CLEAR";
inline constexpr const char* CHEST_GET = "CHEST_GET";
inline constexpr const char* LEVELUP_EVEN = "LEVELUP_EVEN";
inline constexpr const char* LEVELUP_ODD = "LEVELUP_ODD";
}  // namespace EventNames

// A location's name is the word that it sends.
// NOLINTBEGIN(readability-identifier-naming)
namespace RewardAdLocations {
inline constexpr const char* attend = "attend";
inline constexpr const char* shop = "shop";
inline constexpr const char* ingame = "ingame";
inline constexpr const char* revive = "revive";
inline constexpr const char* reward = "reward";
inline constexpr const char* chest = "chest";
inline constexpr const char* levelup_even = "levelup_even";
inline constexpr const char* levelup_odd = "levelup_odd";
inline constexpr const char* buy_bomb = "buy_bomb";
inline constexpr const char* buy_levelup = "buy_levelup";
inline constexpr const char* buy_shuffle = "buy_shuffle";
inline constexpr const char* buy_doubleScore = "buy_doubleScore";
inline constexpr const char* stage = "stage";
}  // namespace RewardAdLocations

namespace InterstitialAdLocations {
inline constexpr const char* pause = "pause";
inline constexpr const char* result = "result";
inline constexpr const char* levelup_even = "levelup_even";
inline constexpr const char* levelup_odd = "levelup_odd";
}  // namespace InterstitialAdLocations

namespace CrossPromotionLocations {
inline constexpr const char* title = "title";
inline constexpr const char* result = "result";
inline constexpr const char* ingame = "ingame";
}  // namespace CrossPromotionLocations

namespace BuyLocations {
inline constexpr const char* title = "title";
inline constexpr const char* shop = "shop";
inline constexpr const char* ingame = "ingame";
inline constexpr const char* result = "result";
inline constexpr const char* levelup = "levelup";
inline constexpr const char* chest = "chest";
}  // namespace BuyLocations

namespace ContinueTypes {
inline constexpr const char* coin = "coin";
inline constexpr const char* ad = "ad";
}  // namespace ContinueTypes
// NOLINTEND(readability-identifier-naming)

}  // namespace Tarvo::AnalyticHelper
