#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "scene/camera/pixel_units.h"
#include "storage/game/economy_types.h"

/// The fixed tables of the economy.
namespace Tarvo::Constants {

/// What the analytics and ad services are started with; the values come from the settings.
std::map<std::string, std::string> ANALYTIC_OPTIONS();
std::map<std::string, std::string> AD_OPTIONS();

/// The chefs that can be gained; chef 0 is everybody's from the start.
inline constexpr int CHEF_COUNT = 36;
extern const std::vector<int> CHEF_IDS;
extern const std::vector<int> CHEF_IDS_WITH_DEFAULT;
/// The price of the next chef, by the number drawn so far.
extern const std::vector<int> CHEF_PRICES;

/// A reward is the row that `MathUtil::RandomChoice` picks by the table's weights and their sum.
using RewardTable = std::array<ChestProduct, 8>;
using RewardWeights = std::array<int, 8>;

/// A chest collected on the board.
extern const RewardTable CHESTS;
inline constexpr RewardWeights CHEST_WEIGHTS = {5, 4, 20, 15, 10, 5, 3, 1};
inline constexpr int CHEST_WEIGHT_SUM = 63;

/// The video that a chest offers.
extern const RewardTable MORE_CHESTS;
inline constexpr RewardWeights MORE_CHEST_WEIGHTS = {5, 3, 10, 8, 20, 10, 5, 2};
inline constexpr int MORE_CHEST_WEIGHT_SUM = 63;

/// An odd user level.
extern const RewardTable LEVELUP_REWARDS;
inline constexpr RewardWeights LEVELUP_REWARD_WEIGHTS = MORE_CHEST_WEIGHTS;
inline constexpr int LEVELUP_REWARD_WEIGHT_SUM = 63;

/// The video that an odd user level offers.
extern const RewardTable MORE_LEVELUP_REWARDS;
inline constexpr RewardWeights MORE_LEVELUP_REWARD_WEIGHTS = {5, 3, 7, 4, 10, 8, 6, 4};
inline constexpr int MORE_LEVELUP_REWARD_WEIGHT_SUM = 47;

/// Coins by user level and by cleared goal, from 1 to the bound; higher ones get the last.
inline constexpr int LEVELUP_COIN_REWARD_LEVEL_MAX = 50;
extern const std::map<int, ChestProduct> LEVELUP_COIN_REWARDS;
inline constexpr int CLEAR_REWARD_LEVEL_MAX = 17;
extern const std::map<int, ChestProduct> CLEAR_REWARDS;

extern const std::vector<ProductInfo> ITEM_PRODUCTS;

inline constexpr int ATTEND_DAYS = 7;
/// The rewards of each day, from 1.
extern const std::map<int, std::vector<ChestProduct>> ATTEND_REWARDS;

inline constexpr int THEME_COUNT = 10;
extern const std::vector<int> THEME_IDS;
extern const std::vector<int> THEME_IDS_WITH_DEFAULT;
extern const std::vector<int> THEME_PRICES;

inline constexpr int VIEW_SIZE = 900;
extern const Vec3 V0;
extern const Vec3 V1;

/// Turns about the vertical axis: none, an eighth either way, and the four quarters.
extern const Quat R0;
extern const Quat ROT45;
extern const Quat ROT45_NEG;
extern const std::array<Quat, 4> ROTATIONS;
/// Where each of `ROTATIONS` faces: forward, right, back and left.
extern const std::array<Vec3, 4> DIRECTIONS;

}  // namespace Tarvo::Constants
