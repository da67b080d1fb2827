/*
 * Gives the panel names as shared constants, and NamesPanel tells a real name from a setting that
 * means no panel. The names are plain strings that PanelTemplates::Find compares exactly, so a
 * changed spelling here must also be changed in the template rows and in any setting that holds
 * it.
 */
#pragma once

#include <string_view>

/// The names by which panels are pushed.
namespace Tarvo::PanelType {

/// No panel.
inline constexpr const char* UNKNOWN = "UNKNOWN";
/// A scene's own root panel.
inline constexpr const char* STATIC = "STATIC";

// The names from here on are lower case, so none can be confused with UNKNOWN or STATIC. Each must
// stay unique, since a template look-up returns the first row with a matching name.
inline constexpr const char* AD_VIDEO = "ad_video";
inline constexpr const char* AD_INTERSTITIAL = "ad_interstitial";
inline constexpr const char* AGREEMENT = "agreement";
inline constexpr const char* PRIVACY_POLICY = "privacy_policy";
inline constexpr const char* SOCIAL_LOGIN = "social_login";
inline constexpr const char* REVIEW = "review";
inline constexpr const char* ATTEND = "attend";
inline constexpr const char* REWARD_ATTEND = "reward_attend";
inline constexpr const char* NEED_COIN = "need_coin";
inline constexpr const char* CONFIRM_BUY = "confirm_buy";
inline constexpr const char* OPTION = "option";
inline constexpr const char* PAUSE = "pause";
inline constexpr const char* GAME = "game";
inline constexpr const char* GAME_OVER = "game_over";
inline constexpr const char* CONFIRM_RESTART = "confirm_restart";
inline constexpr const char* STAGE_CLEAR = "stage_clear";
inline constexpr const char* LEVEL_UP_ODD = "level_up_odd";
inline constexpr const char* LEVEL_UP_EVEN = "level_up_even";
inline constexpr const char* SHOP = "shop";
inline constexpr const char* REWARD_CHEF = "reward_chef";
inline constexpr const char* REWARD_COIN = "reward_coin";
inline constexpr const char* REWARD_CHEST = "reward_chest";
inline constexpr const char* REWARD_CHEST_MORE = "reward_chest_more";
inline constexpr const char* REWARD_LEVELUP_CHEST = "reward_levelup_chest";
inline constexpr const char* REWARD_LEVELUP_CHEST_MORE = "reward_levelup_chest_more";
inline constexpr const char* STAGE_START = "stage_start";
inline constexpr const char* BOOK = "book";
inline constexpr const char* SELECT_STAGE = "select_stage";
inline constexpr const char* ITEM_BUY = "item_buy";
inline constexpr const char* ITEM_USE = "item_use";
inline constexpr const char* RESUME = "resume";
inline constexpr const char* TUTORIAL = "tutorial";
inline constexpr const char* COMPLETE_BUY_ITEM = "complete_buy_item";

/// The screens of the local game service.
inline constexpr const char* LEADERBOARD = "leaderboard";
inline constexpr const char* ACHIEVEMENTS = "achievements";

/// False for the two ways in which a setting says "no panel".
constexpr bool NamesPanel(std::string_view name) {
    // The string_view makes this compare characters, not pointers. "" and "UNKNOWN" give false;
    // "shop" gives true, and so do "STATIC" and a lower-case "unknown". It does not check that a
    // template exists for the name.
    return !name.empty() && name != UNKNOWN;
}

}  // namespace Tarvo::PanelType
