/*
 * Keeps what the player owns: coins and items as stocks, chefs as lists of ids. A change to a
 * stock goes either to the amount held, which is published, or to its queue, which `ApplyQueue`
 * later moves into the amount held. Coins differ from items in that a change to them also
 * refreshes the chef price and CAN_BUY_UNIT, so they have their own paths beside the item methods.
 * The chef lists are members that are written to the store whenever they change.
 */
#include <algorithm>
#include <limits>

#include "core/collections/list_extension.h"
#include "core/device/engine_util.h"
#include "engine/base/log.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/bounded.h"
#include "storage/game/capped_sum.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

using enum ProductItemType;
using enum SafeData::SyncMode;

constexpr std::string_view CHEFS_KEY = "CHEFS";
constexpr std::string_view NEW_CHEFS_KEY = "_NEW_CHEFS";

/// The owned chefs, without ids that no chef has: those are logged and dropped from the store.
std::vector<int> LoadChefs(const std::vector<int>& initialChefs) {
    const std::vector<int> stored = EncryptedPrefs::GetArray(CHEFS_KEY, initialChefs);
    std::vector<int> chefs;
    chefs.reserve(stored.size());
    for (const int id : stored) {
        if (ListExtension::Has(Constants::CHEF_IDS_WITH_DEFAULT, id)) {
            chefs.push_back(id);
        } else {
            Log::Error("{} holds {}, which is no chef, and drops it", CHEFS_KEY, id);
        }
    }
    // The loop can only drop ids, so equal sizes mean that nothing was dropped and the store needs
    // no write.
    return chefs.size() == stored.size() ? chefs : EncryptedPrefs::SetArray(CHEFS_KEY, chefs);
}

}  // namespace

void GameData::Init_Money() {
    AddStock(coin, DataKey::COIN, "_COIN", 0);
    // Whether a chef can be bought is left to the next change: the chefs are not loaded yet.
    if (ApplyQueue(stocks_.at(coin))) ResetChefUnlockPrice();
}

void GameData::Init_Item() {
    const GameSettings& settings = GameSettings::instance();
    AddStock(bomb, DataKey::ITEM_BOMB, "_ITEM_BOMB", settings.initialItemBomb);
    // These two keys are crossed in every player's store, so they have to stay crossed.
    AddStock(levelUp, DataKey::ITEM_LEVEL_UP, "_ITEM_SHUFFLE", settings.initialItemLevelUp);
    AddStock(shuffle, DataKey::ITEM_SHUFFLE, "_ITEM_LEVEL_UP", settings.initialItemShuffle);
    AddStock(doubleScore, DataKey::ITEM_DOUBLE_SCORE, "_ITEM_DOUBLE_SCORE", 0);
    // Coins are left out here, as Init_Money has already applied theirs.
    ApplyItemQueue();
}

void GameData::AddStock(ProductItemType type, const char* dataKey, const std::string& key,
                        int initial) {
    // A stock is never spent below 0; a queue may be, and stays so until a grant covers it.
    Stock& stock = stocks_[type] = {dataKey, SafeInt(), SafeInt(0, key + "_QUEUE", Normal)};
    // Loaded in place, inside the map's own entry, after the assignment above has replaced that
    // entry as a whole.
    LoadBounded(stock.held, initial, key, 0, std::numeric_limits<int>::max());
    Publish(dataKey, stock.held.Get());
}

bool GameData::IncrItem(ProductItemType type, int amount, bool addToQueue) {
    const auto found = stocks_.find(type);
    if (found == stocks_.end()) return false;
    Stock& stock = found->second;
    // The amount held decides alone, wherever the change goes: with 3 held and 10 in the queue, -5
    // gives -2 and is refused.
    if (amount < 0 && CappedSum(stock.held.Get(), amount) < 0) return false;

    SafeInt& target = addToQueue ? stock.queue : stock.held;
    target.Reset(CappedSum(target.Get(), amount));
    // A queued amount is not published, so the screens go on showing the old stock until the queue
    // is applied.
    if (!addToQueue) SetData(stock.dataKey, stock.held.Get());
    // Comes after the new amount is set, because the check reads the coins held.
    if (type == coin) CheckHasBuyableChef();
    return true;
}

bool GameData::IncrCoin(int amount, bool addToQueue) {
    return IncrItem(coin, amount, addToQueue);
}

bool GameData::IncrItemBomb(int amount, bool addToQueue) {
    return IncrItem(bomb, amount, addToQueue);
}

bool GameData::IncrItemLevelUp(int amount, bool addToQueue) {
    return IncrItem(levelUp, amount, addToQueue);
}

bool GameData::IncrItemShuffle(int amount, bool addToQueue) {
    return IncrItem(shuffle, amount, addToQueue);
}

bool GameData::IncrItemDoubleScore(int amount, bool addToQueue) {
    return IncrItem(doubleScore, amount, addToQueue);
}

int GameData::GetCoin() const {
    return stocks_.at(coin).held.Get();
}

bool GameData::IsItem(ProductItemType type) const {
    return type != coin && stocks_.contains(type);
}

int GameData::GetItem(ProductItemType type) const {
    return IsItem(type) ? stocks_.at(type).held.Get() : 0;
}

// With 3 held and 2 in the queue this is 5. A queue below 0 counts against the stock: 3 held and
// -1 queued give 2.
int GameData::GetOwned(ProductItemType type) const {
    const auto found = stocks_.find(type);
    return found == stocks_.end() ? 0
                                  : CappedSum(found->second.held.Get(), found->second.queue.Get());
}

int GameData::SetItem(ProductItemType type, int amount) {
    return IsItem(type) ? stocks_.at(type).held.Reset(amount) : 0;
}

bool GameData::UseItem(ProductItemType type) {
    // The type is tested first, so coins cannot be spent this way; `IncrItem` then refuses the -1
    // when none is held.
    return IsItem(type) && IncrItem(type, -1);
}

bool GameData::CanBuy(Money price) const {
    // Coins need no network, and a price of 0 coins can be paid with none. A price of type none
    // can never be bought, online or not.
    if (price.type == MoneyType::coin) return CanBuy(price.amount);
    return price.type != MoneyType::none && EngineUtil::CanUseInternet();
}

bool GameData::DecrMoney(Money price) {
    // Turned into a negative grant, so that `IncrItem` refuses what the coins do not cover: a
    // price of 150 with 100 held gives -50, returns false and takes nothing.
    return price.type == MoneyType::coin && IncrCoin(-price.amount);
}

bool GameData::IncrMoney(Money price, bool addToQueue) {
    return price.type == MoneyType::coin && IncrCoin(price.amount, addToQueue);
}

void GameData::ApplyRewardQueue() {
    ApplyItemQueue();
    ApplyMoneyQueue();
}

void GameData::ApplyItemQueue() {
    for (auto& [type, stock] : stocks_) {
        // Coins are skipped because their queue also calls for the chef check, which
        // `ApplyMoneyQueue` makes.
        if (IsItem(type)) ApplyQueue(stock);
    }
}

void GameData::ApplyMoneyQueue() {
    if (ApplyQueue(stocks_.at(coin))) CheckHasBuyableChef();
}

bool GameData::ApplyQueue(Stock& stock) {
    // A queue below 0 is left as it is, to be made up by later grants: at -2, a grant of 5 brings
    // it to 3, and only those 3 reach the stock.
    if (stock.queue.Get() <= 0) return false;
    // The stock is raised before the queue is emptied. The other way round, the amount would be
    // gone before it was added.
    stock.held.Reset(CappedSum(stock.held.Get(), stock.queue.Get()));
    stock.queue.Reset(0);
    SetData(stock.dataKey, stock.held.Get());
    return true;
}

void GameData::Init_Unit() {
    const std::vector<int>& initialChefs = GameSettings::instance().initialChefs;
    // The chefs come first, since the default and the check of the selected chef both read this
    // list.
    chefs_ = LoadChefs(initialChefs);
    // A damaged list reads as empty, and the kitchen cannot do without a chef.
    if (chefs_.empty()) chefs_ = EncryptedPrefs::SetArray(CHEFS_KEY, initialChefs);
    // `at` throws on an empty list, so the settings have to name at least one initial chef.
    selectedChef_.Init(chefs_.at(0), "_SELECTED_CHEF", Normal);
    if (!IsUnlockedChef(GetSelectedChef())) {
        Log::Error("_SELECTED_CHEF {} is not an owned chef, read as {}", GetSelectedChef(),
                   chefs_.at(0));
        SetSelectedChef(chefs_.at(0));
    }
    newChefs_ = EncryptedPrefs::GetArray<int>(NEW_CHEFS_KEY);
    // Stays false, even if the coins would do, until `CheckHasBuyableChef` works out the real
    // value.
    Publish(DataKey::CAN_BUY_UNIT, false);
}

bool GameData::IsUnlockedChef(int id) const {
    return ListExtension::Has(chefs_, id);
}

void GameData::AddChef(int id) {
    // A chef already owned is not added again, nor marked as unseen again. Neither the price nor
    // CAN_BUY_UNIT is refreshed here; that takes a call of `CheckHasBuyableChef`.
    if (IsUnlockedChef(id)) return;
    chefs_.push_back(id);
    newChefs_.push_back(id);
    EncryptedPrefs::SetArray(CHEFS_KEY, chefs_);
    EncryptedPrefs::SetArray(NEW_CHEFS_KEY, newChefs_);
}

void GameData::ClearNewChefs() {
    newChefs_.clear();
    EncryptedPrefs::SetArray(NEW_CHEFS_KEY, newChefs_);
}

void GameData::ClearNewChef(int id) {
    const auto found = std::ranges::find(newChefs_, id);
    if (found == newChefs_.end()) return;
    newChefs_.erase(found);
    EncryptedPrefs::SetArray(NEW_CHEFS_KEY, newChefs_);
}

bool GameData::HasBuyableChef() const {
    return !std::ranges::all_of(Constants::CHEF_IDS, [this](int id) { return IsUnlockedChef(id); });
}

void GameData::ResetChefUnlockPrice() {
    // The number of draws picks the price, not the number of chefs owned. The clamp gives the
    // first price at 0 draws and keeps the one at CHEF_COUNT - 1 for every draw after that.
    const int drawn = AchieveControl::instance().Get(AchieveHelper::CHEF_DRAWS);
    SetData(DataKey::PRICE_CHEF_UNLOCK,
            Constants::CHEF_PRICES[std::clamp(drawn, 0, Constants::CHEF_COUNT - 1)]);
}

int GameData::GetChefUnlockPrice() const {
    return GetData(DataKey::PRICE_CHEF_UNLOCK)->Value().Get<int>();
}

bool GameData::CheckHasBuyableChef() {
    // The price has to be refreshed first, because `GetChefUnlockPrice` reads back the published
    // value.
    ResetChefUnlockPrice();
    const bool canBuy = HasBuyableChef() && CanBuy(GetChefUnlockPrice());
    SetData(DataKey::CAN_BUY_UNIT, canBuy);
    return canBuy;
}

}  // namespace Tarvo
