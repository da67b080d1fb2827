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
/// missing field, a bad number, and a kind, level or cell that no board has.
GameStatus ParseGameStatus(std::string_view text, BoardSize size);

/// Reads "type;level:column:row". Throws as above, but leaves the cell unchecked.
UnitData ParseUnit(std::string_view text);

/// The resting units, compacted and from the bottom row up. Those of a board with one more row are
/// moved up by one.
std::vector<UnitData> ParseRemainUnits(const std::vector<std::string>& texts, BoardSize size);

/// The level of the highest block that a restore would bring into play; 0 without any.
int HighestBlockLevel(const GameStatus& status);

}  // namespace Tarvo
