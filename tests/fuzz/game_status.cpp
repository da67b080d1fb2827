// The saved run's status text, which the game screen reads whole before anything live changes.

#include "board/rules/game_status.h"

#include <string_view>

#include "core/text/format_error.h"
#include "fuzz/fuzz_target.h"

namespace {

using namespace Tarvo;
using namespace Tarvo::Fuzz;

constexpr BoardSize BOARD{};

/// The units rest where a restore can place them: on the board, one to a cell, each on the floor
/// or on another unit.
void RequireRestingUnits(const std::vector<UnitData>& units) {
    for (const UnitData& unit : units) {
        Require(unit.x >= 0 && unit.x < BOARD.cols && unit.y >= 0 && unit.y < BOARD.rows);
        const auto inCell = [&](int y) {
            return std::ranges::count_if(
                units, [&](const UnitData& other) { return other.x == unit.x && other.y == y; });
        };
        Require(inCell(unit.y) == 1);
        Require(unit.y == BOARD.rows - 1 || inCell(unit.y + 1) == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = TextOf(data, size);
    GameStatus status;
    try {
        status = ParseGameStatus(text, BOARD);
    } catch (const FormatError&) {
        return 0;
    }
    RequireRestingUnits(status.units);
    constexpr int GOAL = 9;
    BoundBlockLevels(status, GOAL);
    for (const UnitData& unit : status.units) {
        Require(unit.type != UnitType::Block || (unit.level >= 1 && unit.level <= GOAL));
    }

    // What was read is written as the game writes it, and reads back as the same run. A text
    // without a guest is written with guest 0.
    GameStatus again = ParseGameStatus(ToText(status), BOARD);
    Require(again.guestId == status.guestId.value_or(0));
    again.guestId = status.guestId;
    Require(again == status);
    return 0;
}
