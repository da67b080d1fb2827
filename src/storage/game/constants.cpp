/*
 * Fills the tables of rewards, prices and directions. The lists and maps are built at program
 * start in the order written here, so an initializer in another file must not read them. The
 * analytics and ad options are functions instead and read `ServiceSettings` at each call. Three
 * reward tables share the same rows and differ only in the weights that the header pairs with
 * them.
 */
#include "storage/game/constants.h"

#include <algorithm>

#include "core/collections/list_util.h"
#include "storage/settings/service_settings.h"

namespace Tarvo::Constants {
namespace {

using enum ProductItemType;

// The order of the rows matters, as each is paired by position with a weight in the header. The
// fifth row, 100 coins, has 20 chances in 63 by `MORE_CHEST_WEIGHTS` but 10 in 47 by
// `MORE_LEVELUP_REWARD_WEIGHTS`.
constexpr RewardTable RICH_REWARDS = {{{bomb, 2},
                                       {shuffle, 2},
                                       {bomb, 1},
                                       {shuffle, 1},
                                       {coin, 100},
                                       {coin, 150},
                                       {coin, 200},
                                       {coin, 300}}};

std::map<int, ChestProduct> CoinsByLevel(int levelMax, int (*coinsFor)(int level)) {
    std::map<int, ChestProduct> rewards;
    // Keys run from 1 to `levelMax` inclusive; there is no entry for 0 or for anything above, so a
    // caller has to bound the level first.
    for (int level = 1; level <= levelMax; ++level) rewards[level] = {coin, coinsFor(level)};
    return rewards;
}

Quat Turn(float degrees) {
    return RotationFromEuler({0, degrees, 0});
}

}  // namespace

std::map<std::string, std::string> ANALYTIC_OPTIONS() {
    return {{"API_KEY", ServiceSettings::instance().analyticsApiKey}};
}

std::map<std::string, std::string> AD_OPTIONS() {
    const ServiceSettings& settings = ServiceSettings::instance();
    return {{"APP_ID", settings.adAppId},
            {"BANNER", settings.adUnitBanner},
            {"INTERSTITIAL", settings.adUnitInterstitial},
            {"VIDEO", settings.adUnitVideo},
            {"TEST_VIDEO", settings.adUnitTestVideo}};
}

const std::vector<int> CHEF_IDS = ListUtil::NumericList(CHEF_COUNT, 1);
// One longer than `CHEF_IDS`, to take in chef 0.
const std::vector<int> CHEF_IDS_WITH_DEFAULT = ListUtil::NumericList(CHEF_COUNT + 1);
// One price for each chef that can be gained, rising by 100 from 100 to 3600.
const std::vector<int> CHEF_PRICES = ListUtil::NumericList(CHEF_COUNT, 100, 100);

// Paired by position with `CHEST_WEIGHTS`: the 20 coins in the third row have 20 chances in 63. A
// row moved or added here needs the same change there.
const RewardTable CHESTS = {{{bomb, 1},
                             {shuffle, 1},
                             {coin, 20},
                             {coin, 30},
                             {coin, 50},
                             {coin, 100},
                             {coin, 150},
                             {coin, 200}}};
const RewardTable MORE_CHESTS = RICH_REWARDS;
const RewardTable LEVELUP_REWARDS = RICH_REWARDS;
const RewardTable MORE_LEVELUP_REWARDS = RICH_REWARDS;

// The integer division groups the levels by five: levels 1 to 5 give 10 coins, level 6 gives 20
// and level 50 gives 100.
const std::map<int, ChestProduct> LEVELUP_COIN_REWARDS =
    CoinsByLevel(LEVELUP_COIN_REWARD_LEVEL_MAX, [](int level) { return 10 * ((level + 4) / 5); });
// Goals 1 to 8 give 10 coins, as `max` keeps the factor at 1 or more; goal 9 gives 20 and goal 17
// gives 100.
const std::map<int, ChestProduct> CLEAR_REWARDS =
    CoinsByLevel(CLEAR_REWARD_LEVEL_MAX, [](int goal) { return 10 * std::max(goal - 7, 1); });

// Each row has the item, its product id, the number of pieces and the price. Larger packs cost
// less a piece: a bomb is 100 coins alone and 75 in the pack of ten.
const std::vector<ProductInfo> ITEM_PRODUCTS = {
    {bomb, 11, 1, {MoneyType::coin, 100}},    {bomb, 12, 3, {MoneyType::coin, 250}},
    {bomb, 13, 10, {MoneyType::coin, 750}},   {shuffle, 21, 1, {MoneyType::coin, 200}},
    {shuffle, 22, 3, {MoneyType::coin, 500}}, {shuffle, 23, 10, {MoneyType::coin, 1500}},
};

// The keys must cover 1 to `ATTEND_DAYS`, so a change to that number needs rows here too. A day
// can give several rewards, as day 7 does.
const std::map<int, std::vector<ChestProduct>> ATTEND_REWARDS = {
    {1, {{coin, 200}}},
    {2, {{bomb, 1}}},
    {3, {{coin, 300}}},
    {4, {{shuffle, 1}}},
    {5, {{coin, 500}}},
    {6, {{bomb, 2}}},
    {7, {{shuffle, 3}, {bomb, 3}}},
};

const std::vector<int> THEME_IDS = ListUtil::NumericList(THEME_COUNT, 1);
const std::vector<int> THEME_IDS_WITH_DEFAULT = ListUtil::NumericList(THEME_COUNT + 1);
const std::vector<int> THEME_PRICES = ListUtil::NumericList(THEME_COUNT, 200, 200);

const Vec3 V0(0);
const Vec3 V1(1);

const Quat R0 = Turn(0);
const Quat ROT45 = Turn(45);
const Quat ROT45_NEG = Turn(-45);
// Shares its index with `DIRECTIONS`, so both must keep the same order: index 1 is the turn by 90
// degrees, which takes forward (0, 0, 1) to right (1, 0, 0).
const std::array<Quat, 4> ROTATIONS = {Turn(0), Turn(90), Turn(180), Turn(270)};
const std::array<Vec3, 4> DIRECTIONS = {{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};

}  // namespace Tarvo::Constants
