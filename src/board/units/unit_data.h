#pragma once

#include <string_view>

#include "storage/game/unit_type.h"

namespace Tarvo {

/// A unit while it is off the board: in the queue, in a saved game, or on its way to the next
/// stage. Columns count from the left and rows from the top.
struct UnitData {
    UnitType type = UnitType::Block;
    int level = 0;
    int x = 0;
    int y = 0;

    bool operator==(const UnitData&) const = default;
};

constexpr std::string_view NameOf(UnitType type) {
    switch (type) {
        case UnitType::Block: return "Block";
        case UnitType::Coin: return "Coin";
        case UnitType::Chest: return "Chest";
        case UnitType::Bomb: return "Bomb";
        case UnitType::Shuffle: return "Shuffle";
        case UnitType::LevelUpTop: return "LevelUpTop";
        case UnitType::DoubleScore: return "DoubleScore";
        case UnitType::LevelUp: return "LevelUp";
    }
    return "";
}

}  // namespace Tarvo
