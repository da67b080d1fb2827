/*
 * Names the published values in one place, so that the code that publishes, changes and reads them
 * agrees on the text. A key gets its first value in one of the `Init` steps of `GameData`, and
 * later changes go through `SetData`. These are not the keys of the store: coins are published as
 * COIN but kept under _COIN.
 */
#pragma once

/// The keys that `GameData` publishes. The switches, NO_ADS and CAN_BUY_UNIT are bools,
/// USER_LEVEL_PROGRESS is a float from 0 to 1, and the rest are ints.
namespace Tarvo::DataKey {

inline constexpr char SETTING_USE_SFX[] = "SETTING_USE_SFX";
inline constexpr char SETTING_USE_BGM[] = "SETTING_USE_BGM";
inline constexpr char SETTING_USE_VIBRATE[] = "SETTING_USE_VIBRATE";
inline constexpr char NO_ADS[] = "NO_ADS";
// 0 until `ResetChefUnlockPrice` first sets it from the number of draws.
inline constexpr char PRICE_CHEF_UNLOCK[] = "PRICE_CHEF_UNLOCK";
inline constexpr char COIN[] = "COIN";
inline constexpr char ITEM_BOMB[] = "ITEM_BOMB";
inline constexpr char ITEM_LEVEL_UP[] = "ITEM_LEVEL_UP";
inline constexpr char ITEM_SHUFFLE[] = "ITEM_SHUFFLE";
inline constexpr char ITEM_DOUBLE_SCORE[] = "ITEM_DOUBLE_SCORE";
// About chefs, not blocks: true when one is still to be gained and the coins held cover
// PRICE_CHEF_UNLOCK.
inline constexpr char CAN_BUY_UNIT[] = "CAN_BUY_UNIT";
inline constexpr char SCORE_BEST[] = "SCORE_BEST";
inline constexpr char SCORE_NOW[] = "SCORE_NOW";
inline constexpr char COIN_BEFORE[] = "COIN_BEFORE";
inline constexpr char COIN_EARNED[] = "COIN_EARNED";
inline constexpr char USER_LEVEL_CURR[] = "USER_LEVEL_CURR";
inline constexpr char USER_LEVEL_PROGRESS_C[] = "USER_LEVEL_PROGRESS_C";
inline constexpr char USER_LEVEL_PROGRESS_T[] = "USER_LEVEL_PROGRESS_T";
inline constexpr char USER_LEVEL_PROGRESS[] = "USER_LEVEL_PROGRESS";
inline constexpr char USER_LEVEL_NEXT[] = "USER_LEVEL_NEXT";
inline constexpr char SHOP_AD_REWARD_AMOUNT[] = "SHOP_AD_REWARD_AMOUNT";
inline constexpr char PRICE_REVIVE[] = "PRICE_REVIVE";
inline constexpr char PRICE_STAGE_SKIP_1[] = "PRICE_STAGE_SKIP_1";
inline constexpr char PRICE_STAGE_SKIP_2[] = "PRICE_STAGE_SKIP_2";

}  // namespace Tarvo::DataKey
