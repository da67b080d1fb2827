#include "board/rules/game_status.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/number_text.h"
#include "core/text/strings.h"

namespace Tarvo {
namespace {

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

/// Far beyond any stage or level of real play, and far from overflowing a sum or a score.
constexpr int HIGHEST_COUNT = 1'000'000;

std::string UnitText(const UnitData& unit) {
    return fmt::format("{};{}:{}:{}", static_cast<int>(unit.type), unit.level, unit.x, unit.y);
}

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
    if (parts.size() < count) throw FormatError(fmt::format("\"{}\" has too few parts", text));
    for (std::string& part : parts) part = std::string(Strings::Trim(part));
    return parts;
}

std::vector<std::string> Entries(std::string_view list) {
    std::vector<std::string> entries = SplitAtLeast(0, list, ",");
    std::erase(entries, "");
    return entries;
}

int Checked(std::string_view what, int value, int lowest, int highest = HIGHEST_COUNT) {
    if (value >= lowest && value <= highest) return value;
    throw FormatError(fmt::format("{} {} is out of range", what, value));
}

UnitData ParseKind(std::string_view typeText, std::string_view levelText) {
    const auto type = static_cast<UnitType>(Parse<int>(typeText));
    switch (type) {
        case UnitType::Block: return {type, Checked("block level", Parse<int>(levelText), 1)};
        case UnitType::Coin:
        case UnitType::Chest:
        case UnitType::Bomb:
        case UnitType::LevelUp:
        case UnitType::LevelUpTop: return {type, Checked("level", Parse<int>(levelText), 0)};
        default: throw FormatError(fmt::format("{} is no kind of unit", typeText));
    }
}

UnitData ParseCurrent(std::string_view text) {
    const std::vector<std::string> halves = SplitAtLeast(2, text, ";");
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
    return fmt::format(
        "style?|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", status.stage, status.goal, status.mergeCount,
        status.userLevel, status.score, status.current ? UnitText(*status.current) : "",
        ListText(status.units, UnitText), status.goalUnit ? UnitText(*status.goalUnit) : "",
        ListText(status.queue, QueueText), status.guestId.value_or(0), status.reviveCount);
}

GameStatus ParseGameStatus(std::string_view text, BoardSize size) {
    const std::vector<std::string> fields = SplitAtLeast(QUEUE + 1, text, "|");
    GameStatus status{
        .stage = Checked("stage", Parse<int>(fields[STAGE]), 1),
        .goal = Parse<int>(fields[GOAL]),
        .mergeCount = Parse<int>(fields[MERGE_COUNT]),
        .userLevel = Parse<int>(fields[USER_LEVEL]),
        .score = Checked("score", Parse<int>(fields[SCORE]), 0, std::numeric_limits<int>::max()),
        .units = ParseRemainUnits(Entries(fields[UNITS]), size),
        .queue = ParseQueue(fields[QUEUE]),
    };
    if (!fields[CURRENT].empty()) status.current = ParseCurrent(fields[CURRENT]);
    if (!fields[GOAL_UNIT].empty()) status.goalUnit = UnitData{UnitType::Block, status.goal};
    if (fields.size() > GUEST) status.guestId = Parse<int>(fields[GUEST]);
    if (fields.size() > REVIVES) {
        status.reviveCount = Checked("revive count", Parse<int>(fields[REVIVES]), 0);
    }
    return status;
}

UnitData ParseUnit(std::string_view text) {
    const std::vector<std::string> halves = SplitAtLeast(2, text, ";");
    const std::vector<std::string> numbers = SplitAtLeast(3, halves[1], ":");
    UnitData unit = ParseKind(halves[0], numbers[0]);
    unit.x = Parse<int>(numbers[1]);
    unit.y = Parse<int>(numbers[2]);
    return unit;
}

std::vector<UnitData> ParseRemainUnits(const std::vector<std::string>& texts, BoardSize size) {
    std::vector<UnitData> units;
    for (const std::string& text : texts) {
        units.push_back(ParseUnit(text));
        Checked("column", units.back().x, 0, size.cols - 1);
        Checked("row", units.back().y, 0, size.rows);
    }
    if (std::ranges::count(units, size.rows, &UnitData::y) > 0) {
        std::erase_if(units, [](const UnitData& unit) { return unit.y == 0; });
        for (UnitData& unit : units) --unit.y;
    }
    return Compact(std::move(units), size);
}

int HighestBlockLevel(const GameStatus& status) {
    int highest = 0;
    const auto consider = [&](const UnitData& unit) {
        if (unit.type == UnitType::Block) highest = std::max(highest, unit.level);
    };
    std::ranges::for_each(status.units, consider);
    std::ranges::for_each(status.queue, consider);
    if (status.current) consider(*status.current);
    return highest;
}

}  // namespace Tarvo
