#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/gravity.h"

namespace Tarvo {

/// A run as it is saved, in the order of the text's fields:
///
///     style?|1|6|0|1|1|0;2:2:0|0;2:2:6||0:2|13|0
struct GameStatus {
    int stage = 1;
    /// These three are for whoever reads the text; a restore takes them from the player's data.
    int goal = 0;
    int mergeCount = 0;
    int userLevel = 0;
    int score = 0;
    /// The falling unit. A restore serves it anew, so its cell is not read.
    std::optional<UnitData> current{};
    std::vector<UnitData> units{};
    /// Present when the stage has been won. Nothing but that is read.
    std::optional<UnitData> goalUnit{};
    /// Head first, without cells.
    std::vector<UnitData> queue{};
    /// Older texts have none.
    std::optional<int> guestId{};
    int reviveCount = 0;

    bool operator==(const GameStatus&) const = default;
};

std::string ToText(const GameStatus& status);

/// Reads and checks the whole text, and compacts the resting units. Throws `FormatError` for a
/// missing field, a bad number, a kind that no board has and a cell off the board. A number beyond
/// what play can make (a stage or a level past the last label, a coin past `COIN_LEVEL_MAX`, a
/// score or a revive count below 0) reads as the nearest that it can, with one line in the log.
GameStatus ParseGameStatus(std::string_view text, BoardSize size);

/// The text of one unit, "type;level:column:row", as saved games and units write it.
std::string UnitText(const UnitData& unit);

/// Reads a unit's text. Throws and bounds as above, but leaves the cell unchecked.
UnitData ParseUnit(std::string_view text);
/// The same for a unit of a known kind, from the rest of its text: "level:column:row".
UnitData ParseUnit(UnitType type, std::string_view levelAndCell);

/// The resting units, compacted and from the bottom row up. Those of a board with one more row are
/// moved up by one.
std::vector<UnitData> ParseRemainUnits(const std::vector<std::string>& texts, BoardSize size);

/// Holds the blocks that a restore would bring into play to `highest`, as `ParseGameStatus` holds
/// its numbers.
void BoundBlockLevels(GameStatus& status, int highest);

}  // namespace Tarvo
