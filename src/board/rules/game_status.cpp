/*
 * Turns a run into one line of text and back. Fields are split at "|", list entries at "," and the
 * parts of a unit at ";" and ":", and each level reads through the bounds of its kind. Structural
 * errors throw, while numbers that are merely too large or small are bounded. The resting units
 * are compacted last, once their cells are known to be on the board.
 */
#include "board/rules/game_status.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "board/rules/merge_score.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "storage/game/bounded.h"

namespace Tarvo {
namespace {

// These are indexes into the split text, so their order must match the arguments in `ToText`. The
// fields up to `QUEUE` are required and those after it optional, which is why a new field belongs
// at the end.
enum Field {
    MARKER,
    STAGE,
    GOAL,
    MERGE_COUNT,
    USER_LEVEL,
    SCORE,
    CURRENT,
    UNITS,
    GOAL_UNIT,
    QUEUE,
    GUEST,
    REVIVES,
};

std::string QueueText(const UnitData& unit) {
    return fmt::format("{}:{}", static_cast<int>(unit.type), unit.level);
}

std::string ListText(const std::vector<UnitData>& units, std::string (*textOf)(const UnitData&)) {
    std::string text;
    for (const UnitData& unit : units) text.append(text.empty() ? "" : ",").append(textOf(unit));
    return text;
}

std::vector<std::string> SplitAtLeast(std::size_t count, std::string_view text,
                                      std::string_view separator) {
    std::vector<std::string> parts = Strings::Split(text, separator);
    // Only too few parts is an error; callers ignore any beyond those they index.
    if (parts.size() < count) throw FormatError(fmt::format("\"{}\" has too few parts", text));
    for (std::string& part : parts) part = std::string(Strings::Trim(part));
    return parts;
}

std::vector<std::string> Entries(std::string_view list) {
    std::vector<std::string> entries = SplitAtLeast(0, list, ",");
    // Blank entries go, so an empty field gives an empty list instead of an entry that fails to
    // parse.
    std::erase(entries, "");
    return entries;
}

void CheckCell(std::string_view what, int value, int highest) {
    if (value < 0 || value > highest) {
        throw FormatError(fmt::format("{} {} is out of range", what, value));
    }
}

UnitType ParseType(std::string_view text) {
    // The cast takes any number; it is the switch that turns away those that name no kind.
    const auto type = static_cast<UnitType>(Parse<int>(text));
    switch (type) {
        case UnitType::Block:
        case UnitType::Coin:
        case UnitType::Chest:
        case UnitType::Bomb:
        case UnitType::LevelUp:
        case UnitType::LevelUpTop: return type;
        default: throw FormatError(fmt::format("{} is no kind of unit", text));
    }
}

/// A block's level stays within the levels that have a label, a coin's within what it may pay, and
/// the other kinds are only ever of level 1.
int BoundLevel(UnitType type, int level) {
    switch (type) {
        case UnitType::Block: return Bounded("block level", level, 1, BLOCK_LEVEL_MAX);
        case UnitType::Coin: return Bounded("coin level", level, 0, COIN_LEVEL_MAX);
        default: return Bounded("level", level, 0, 1);
    }
}

UnitData ParseKind(std::string_view typeText, std::string_view levelText) {
    const UnitType type = ParseType(typeText);
    return {type, BoundLevel(type, Parse<int>(levelText))};
}

UnitData ParseCurrent(std::string_view text) {
    const std::vector<std::string> halves = SplitAtLeast(2, text, ";");
    // Of "0;2:2:0" this reads kind 0 and level 2 and leaves the cell at its default, so "0;2"
    // would do as well.
    return ParseKind(halves[0], SplitAtLeast(1, halves[1], ":")[0]);
}

std::vector<UnitData> ParseQueue(std::string_view text) {
    std::vector<UnitData> queue;
    for (const std::string& entry : Entries(text)) {
        const std::vector<std::string> parts = SplitAtLeast(2, entry, ":");
        queue.push_back(ParseKind(parts[0], parts[1]));
    }
    return queue;
}

}  // namespace

std::string ToText(const GameStatus& status) {
    // Absent units become empty fields, which the parser reads as absent again. An absent guest is
    // written as 0 and comes back as 0, not as none.
    return fmt::format(
        "style?|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", status.stage, status.goal, status.mergeCount,
        status.userLevel, status.score, status.current ? UnitText(*status.current) : "",
        ListText(status.units, UnitText), status.goalUnit ? UnitText(*status.goalUnit) : "",
        ListText(status.queue, QueueText), status.guestId.value_or(0), status.reviveCount);
}

GameStatus ParseGameStatus(std::string_view text, BoardSize size) {
    // Ten fields, from the marker to the queue, must be there before any is indexed.
    const std::vector<std::string> fields = SplitAtLeast(QUEUE + 1, text, "|");
    GameStatus status{
        .stage = Bounded("stage", Parse<int>(fields[STAGE]), 1, BLOCK_LEVEL_MAX),
        .goal = Parse<int>(fields[GOAL]),
        .mergeCount = Parse<int>(fields[MERGE_COUNT]),
        .userLevel = Parse<int>(fields[USER_LEVEL]),
        .score = Bounded("score", Parse<int>(fields[SCORE]), 0, std::numeric_limits<int>::max()),
        .units = ParseRemainUnits(Entries(fields[UNITS]), size),
        .queue = ParseQueue(fields[QUEUE]),
    };
    if (!fields[CURRENT].empty()) status.current = ParseCurrent(fields[CURRENT]);
    // Whatever the field holds, the unit is built from the goal; only its presence counts.
    if (!fields[GOAL_UNIT].empty()) status.goalUnit = UnitData{UnitType::Block, status.goal};
    if (fields.size() > GUEST) status.guestId = Parse<int>(fields[GUEST]);
    if (fields.size() > REVIVES) {
        status.reviveCount = Bounded("revive count", Parse<int>(fields[REVIVES]), 0,
                                     std::numeric_limits<int>::max());
    }
    return status;
}

std::string UnitText(const UnitData& unit) {
    return fmt::format("{};{}:{}:{}", static_cast<int>(unit.type), unit.level, unit.x, unit.y);
}

UnitData ParseUnit(std::string_view text) {
    const std::vector<std::string> halves = SplitAtLeast(2, text, ";");
    return ParseUnit(ParseType(halves[0]), halves[1]);
}

UnitData ParseUnit(UnitType type, std::string_view levelAndCell) {
    const std::vector<std::string> numbers = SplitAtLeast(3, levelAndCell, ":");
    return {type, BoundLevel(type, Parse<int>(numbers[0])), Parse<int>(numbers[1]),
            Parse<int>(numbers[2])};
}

std::vector<UnitData> ParseRemainUnits(const std::vector<std::string>& texts, BoardSize size) {
    std::vector<UnitData> units;
    for (const std::string& text : texts) {
        units.push_back(ParseUnit(text));
        // Columns are checked here because `Compact` looks them up with `at`, which would throw
        // `std::out_of_range` instead of a `FormatError`.
        CheckCell("column", units.back().x, size.cols - 1);
        // One row too many is let through on purpose for the shift below.
        CheckCell("row", units.back().y, size.rows);
    }
    // With 7 rows, a unit in row 7 shows that the text comes from a board of 8. Everything then
    // moves up by one, 7 to 6, and units in row 0 are dropped first, as they would end up in row
    // -1.
    if (std::ranges::count(units, size.rows, &UnitData::y) > 0) {
        std::erase_if(units, [](const UnitData& unit) { return unit.y == 0; });
        for (UnitData& unit : units) --unit.y;
    }
    return Compact(std::move(units), size);
}

void BoundBlockLevels(GameStatus& status, int highest) {
    const auto bound = [highest](UnitData& unit) {
        // Other kinds keep their level, as `highest` is a limit for blocks alone.
        if (unit.type == UnitType::Block)
            unit.level = Bounded("block level", unit.level, 1, highest);
    };
    std::ranges::for_each(status.units, bound);
    std::ranges::for_each(status.queue, bound);
    if (status.current) bound(*status.current);
}

}  // namespace Tarvo
