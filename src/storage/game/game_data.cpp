/*
 * Starts up the player's state and keeps the text of the saved game, encrypted, under a single
 * key.
 */
#include "storage/game/game_data.h"

#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

constexpr std::string_view GAME_DATA_KEY = "_GAMEDATA";

}  // namespace

void GameData::Init() {
    Init_Setting();
    Init_Flag();
    // Has to come before Init_Money, whose waiting coins may already set the chef price that is
    // published here.
    Init_Product();
    Init_Money();
    Init_Item();
    Init_Unit();
    Init_Play();

    const GameSettings& settings = GameSettings::instance();
    Publish(DataKey::SHOP_AD_REWARD_AMOUNT, settings.shopAdRewardAmount);
    Publish(DataKey::PRICE_REVIVE, 0);
    Publish(DataKey::PRICE_STAGE_SKIP_1, settings.priceStageSkip1);
    Publish(DataKey::PRICE_STAGE_SKIP_2, settings.priceStageSkip2);
}

void GameData::Init_Product() {
    Publish(DataKey::PRICE_CHEF_UNLOCK, 0);
}

void GameData::Publish(std::string_view dataKey, const DataValue& initialValue) {
    AddData(dataKey, std::make_shared<PropertyData>(initialValue));
}

std::string GameData::GetGameData() {
    return SafeData::Get(GAME_DATA_KEY, std::string(), SafeData::SyncMode::Encrypt);
}

void GameData::SetGameData(const std::string& text) {
    SafeData::Set(GAME_DATA_KEY, text, SafeData::SyncMode::Encrypt);
}

void GameData::ClearGameData() {
    // The key stays and holds an empty text, which `GetGameData` returns just as it does when
    // nothing was ever saved.
    SetGameData({});
}

}  // namespace Tarvo
