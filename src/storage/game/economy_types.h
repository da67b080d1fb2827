#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tarvo {

enum class MoneyType { none, ad, cash, coin };

/// A price. One in ads counts rewarded videos, and an amount of 0 asks for a single one.
struct Money {
    MoneyType type = MoneyType::none;
    int amount = 0;

    static const Money NOT_AVAILABLE;
    static const Money DEFAULT_PRICE_AD;
    static const Money DEFAULT_PRICE_CASH;
    static const Money DEFAULT_PRICE_COIN;

    bool operator==(const Money&) const = default;
};

inline constexpr Money Money::NOT_AVAILABLE{MoneyType::none, 0};
inline constexpr Money Money::DEFAULT_PRICE_AD{MoneyType::ad, 0};
inline constexpr Money Money::DEFAULT_PRICE_CASH{MoneyType::cash, 0};
inline constexpr Money Money::DEFAULT_PRICE_COIN{MoneyType::coin, 0};

/// What can be sold or granted. Those from `coin` to `doubleScore` are kept in stock.
enum class ProductItemType {
    unit,
    revive,
    reward,
    coin,
    bomb,
    levelUp,
    shuffle,
    doubleScore,
    levelUpTop,
    stage,
    chef,
    theme,
};

constexpr std::string_view NameOf(MoneyType type) {
    constexpr std::array NAMES = {"none", "ad", "cash", "coin"};
    return NAMES.at(static_cast<size_t>(type));
}

constexpr std::string_view NameOf(ProductItemType type) {
    constexpr std::array NAMES = {"unit",       "revive",  "reward",  "coin",
                                  "bomb",       "levelUp", "shuffle", "doubleScore",
                                  "levelUpTop", "stage",   "chef",    "theme"};
    return NAMES.at(static_cast<size_t>(type));
}

/// Something on offer, with its price.
struct ProductInfo {
    ProductItemType type = ProductItemType::unit;
    int id = 0;
    int amount = 0;
    Money price;

    std::string ToString() const { return std::string(NameOf(type)); }
};

/// One reward.
struct ChestProduct {
    ProductItemType type = ProductItemType::unit;
    int amount = 0;

    bool operator==(const ChestProduct&) const = default;
};

}  // namespace Tarvo
