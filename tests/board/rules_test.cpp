/*
 * Checks the board's rules as plain functions on unit lists, without a scene. The first tests
 * cover falling, merging, goals and the choice of the next block, the later ones what is carried
 * over and the status text. Rows count downwards, with row 6 at the bottom, and unit lists run
 * from the bottom row up and from left to right. `RulesTest` keeps the engine around them, whose
 * log shows which numbers had to be bounded.
 */
#include <map>

#include "board/rules/carried_units.h"
#include "board/rules/game_status.h"
#include "board/rules/merge_order.h"
#include "board/rules/next_block.h"
#include "core/text/format_error.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr BoardSize BOARD;

constexpr UnitData Block(int level, int x = 0, int y = 0) {
    return {UnitType::Block, level, x, y};
}

constexpr UnitData Coin(int level, int x = 0, int y = 0) {
    return {UnitType::Coin, level, x, y};
}

std::vector<int> LevelsOf(const std::vector<UnitData>& units) {
    std::vector<int> levels;
    levels.reserve(units.size());
    for (const UnitData& unit : units) levels.push_back(unit.level);
    return levels;
}

using RulesTest = EngineTest;

TEST_F(RulesTest, GravityClosesEveryGapFromTheBottomUp) {
    const std::vector units{Block(1, 0, 1), Coin(2, 0, 4), Block(3, 2, 6), Block(4, 2, 4)};
    // In column 0 the coin falls first, from 4 to 6, so the block above it lands on 5. The falls
    // are ordered by starting row, lowest first, so the one from row 1 comes last.
    EXPECT_THAT(PlanFalls(units, BOARD), ElementsAre(Fall{0, 4, 6}, Fall{2, 4, 5}, Fall{0, 1, 5}));
    EXPECT_THAT(Compact(units, BOARD),
                ElementsAre(Coin(2, 0, 6), Block(3, 2, 6), Block(1, 0, 5), Block(4, 2, 5)));
}

TEST_F(RulesTest, OnlyABlockWithTwoIdleEqualsBesideOrBelowItHasPriority) {
    const MergeCandidate block{Block(3, 2, 5)};
    const MergeCandidate left{Block(3, 1, 5)};
    // The left neighbour is one idle equal already, so the result depends on whether `other`
    // counts as the second.
    const auto withLeftAnd = [&](MergeCandidate other) {
        return HasMergePriority(block, std::vector{block, left, other});
    };
    EXPECT_TRUE(withLeftAnd({Block(3, 3, 5)}));
    EXPECT_TRUE(withLeftAnd({Block(3, 2, 6)}));
    EXPECT_FALSE(withLeftAnd({Block(3, 2, 4)})) << "above";
    EXPECT_FALSE(withLeftAnd({Block(3, 3, 6)})) << "diagonal";
    EXPECT_FALSE(withLeftAnd({Block(4, 2, 6)}));
    EXPECT_FALSE(withLeftAnd({Coin(3, 2, 6)}));
    EXPECT_FALSE(withLeftAnd({Block(3, 2, 6), true})) << "busy";
}

TEST_F(RulesTest, GoalsAndLevelRangesFollowTheStageAndTheBestGoal) {
    // The goal fits the smaller of 8 + stage - 1 and the best goal + 1: stage 1 after 5 gives 6,
    // stage 3 after 20 gives 10. `StageOfGoal` goes the other way, from 12 to stage 5.
    EXPECT_EQ(GoalLevel(1, 5, 8), 6);
    EXPECT_EQ(GoalLevel(1, 20, 8), 8);
    EXPECT_EQ(GoalLevel(3, 20, 8), 10);
    EXPECT_EQ(StageOfGoal(12, 20, 8), 5);
    EXPECT_EQ(StageOfGoal(7, 20, 8), 1) << "no stage asks for it";
    // Adding 1 to `INT_MAX` would overflow, which is undefined for an int, so the extremes have to
    // come out bounded.
    EXPECT_EQ(GoalLevel(1, INT_MAX, 8), 8);
    EXPECT_EQ(GoalLevel(INT_MAX, INT_MAX, 8), BLOCK_LEVEL_MAX);
    EXPECT_EQ(StageOfGoal(INT_MAX, INT_MAX, 8), 1);

    EXPECT_EQ(UnitLevelRange(1, 13, {}), (LevelRange{1, 4}));
    EXPECT_EQ(UnitLevelRange(3, 10, {}), (LevelRange{1, 4}));
    EXPECT_EQ(UnitLevelRange(4, 11, {}), (LevelRange{1, 5}));
    EXPECT_EQ(UnitLevelRange(5, 13, {}), (LevelRange{3, 7}));
    // The reward is one level above the range but stays below the goal: {2, 6} gives 7 under goal
    // 12, while {1, 4} gives 4 and not 5 under goal 5.
    EXPECT_EQ(RewardBlockLevel(12, {2, 6}), 7);
    EXPECT_EQ(RewardBlockLevel(5, {1, 4}), 4);
}

TEST_F(RulesTest, ACrowdedBoardFavorsTheLowestBlockOfEachColumn) {
    const std::vector units{Coin(2, 0, 6), Block(3, 0, 5), Block(4, 0, 4), Block(1, 1, 6)};
    // Weights stand for the levels of the range in order. The lowest blocks are 3 in column 0, as
    // the coin below it is passed over, and 1 in column 1; the 4 higher up gains nothing.
    EXPECT_THAT(NextBlockWeights(11, {1, 4}, units), ElementsAre(150, 100, 150, 100));
    // The extra weight shrinks as the goal rises: 50 at goal 11, 49 at 12 and 30 at 40.
    EXPECT_THAT(NextBlockWeights(12, {2, 4}, units), ElementsAre(100, 149, 100));
    EXPECT_THAT(NextBlockWeights(40, {3, 4}, units), ElementsAre(130, 100));
    // Goal 5 leaves out level 4, so only three weights remain.
    EXPECT_THAT(NextBlockWeights(5, {1, 4}, units), ElementsAre(150, 100, 150));
}

TEST_F(RulesTest, TheDrawIsEvenBelowThirtyBlocksAndWeightedFromThere) {
    std::vector<UnitData> resting;
    resting.reserve(29);
    // Fills rows 6 to 2 and four cells of row 1 with level 2. That makes 29 resting blocks, and a
    // falling one brings the total to thirty.
    for (int i = 0; i < 29; ++i) resting.push_back(Block(2, i % 5, 6 - i / 5));
    const auto draws = [&](bool isBlockFalling) {
        std::map<int, int> counts;
        for (int i = 0; i < 7000; ++i) {
            ++counts[DrawNextBlockLevel(5, {1, 4}, resting, isBlockFalling)];
        }
        EXPECT_EQ(counts.size(), 3U) << "levels 1 to 3, two below the goal";
        return counts;
    };
    // An even draw gives 7000 / 3 = 2333. Weights of 100, 150 and 100 give level 2 a share of 150
    // / 350, or 3000. The tolerance of 200 is almost five standard deviations, so chance hardly
    // ever breaks it.
    EXPECT_NEAR(draws(false)[2], 2333, 200);
    EXPECT_NEAR(draws(true)[2], 3000, 200);
}

TEST_F(RulesTest, CarriedBlocksKeepTheirCompactedShapeAndTheirLevels) {
    const auto dealt = Redeal({Block(1, 0, 2), Block(2, 0, 4), Block(3, 4, 1)}, BOARD);
    std::vector<std::pair<int, int>> cells;
    cells.reserve(dealt.size());
    for (const UnitData& unit : dealt) cells.emplace_back(unit.x, unit.y);
    EXPECT_THAT(cells, ElementsAre(std::pair(0, 6), std::pair(4, 6), std::pair(0, 5)));
    // The levels may be dealt to other cells than before, so only the set of them is compared.
    EXPECT_THAT(LevelsOf(dealt), UnorderedElementsAre(1, 2, 3));
}

TEST_F(RulesTest, AReviveDropsTheLowestThreeInTenRoundedDown) {
    std::vector<UnitData> blocks;
    for (const int level : {5, 1, 4, 2, 3, 2, 6}) blocks.push_back(Block(level));
    // Three tenths of seven is 2.1, so two blocks go: the 1 and one of the two 2s. The rest come
    // back in rising order.
    EXPECT_THAT(LevelsOf(WithoutLowest(blocks, 0.3F)), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_EQ(WithoutLowest(std::vector(10, Block(1)), 0.3F).size(), 7U);
}

TEST_F(RulesTest, TheStatusTextIsWrittenAndReadFieldByField) {
    GameStatus status{.stage = 3,
                      .goal = 9,
                      .mergeCount = 12,
                      .userLevel = 4,
                      .score = 3480,
                      .current = Coin(1, 4, 0),
                      .units = {Block(2, 2, 6), {UnitType::LevelUpTop, 1, 2, 5}},
                      .queue = {{UnitType::Chest, 1}, Block(3)},
                      .guestId = 13,
                      .reviveCount = 2};
    // A unit on the board is written as type;level:x:y and a queued one as type:level. Here 0 is a
    // block, -11 a coin, -12 a chest and -15 a `LevelUpTop`.
    const std::string text = "style?|3|9|12|4|3480|-11;1:4:0|0;2:2:6,-15;1:2:5||-12:1,0:3|13|2";
    EXPECT_EQ(ToText(status), text);
    // Reading does not keep the cell of the current unit: the coin written at 4:0 comes back at
    // 0:0.
    status.current = Coin(1);
    EXPECT_EQ(ParseGameStatus(text, BOARD), status);
}

TEST_F(RulesTest, OlderAndLooserStatusTextsAreRead) {
    // Spaces and empty entries are skipped and row 7 is accepted. Closing the gaps then moves the
    // blocks of column 0 to rows 6 and 5, and the block in row 0 is left out.
    const GameStatus old = ParseGameStatus("x|1|6|0|1|7| | 0;1:0:7 ,, 0;2:0:3,0;3:1:0 | | ", BOARD);
    EXPECT_THAT(old.units, ElementsAre(Block(1, 0, 6), Block(2, 0, 5)));
    EXPECT_FALSE(old.current || old.goalUnit || old.guestId);
    // The revive count may be missing, and a word in the ninth field does no harm.
    EXPECT_EQ(ParseGameStatus("x|1|6|0|1|7|||won||9", BOARD).guestId, 9);
    // Two blocks claim the same cell, and only one is kept.
    EXPECT_EQ(ParseGameStatus("x|1|6|0|1|7||0;1:0:6,0;2:0:6||", BOARD).units.size(), 1U);
}

TEST_F(RulesTest, ADamagedStatusTextIsRefused) {
    // The cases include too few fields, text in place of a number, a missing or surplus coordinate
    // part, cells off the board and unknown unit types. Row 8 is refused although row 7 is read.
    for (const char* text : {
             "nonsense",
             "style?|1|6|0|1|1|||",
             "style?|1|six|0|1|1||||",
             "style?|1|6|0|1|1|0|||",
             "style?|1|6|0|1|1||0;2:2||",
             "style?|1|6|0|1|1||0;2:5:6||",
             "style?|1|6|0|1|1||0;2:2:8||",
             "style?|1|6|0|1|1||0;2:2:-1||",
             "style?|1|6|0|1|1||-14;1:2:6||",
             "style?|1|6|0|1|1||||7:1",
             "style?|1|6|0|1|1|||||13|x",
         }) {
        EXPECT_THROW(ParseGameStatus(text, BOARD), FormatError) << text;
    }
}

TEST_F(RulesTest, NumbersBeyondPlayReadAsTheNearestWithOneLine) {
    const auto stage = [](const GameStatus& status) { return status.stage; };
    const auto score = [](const GameStatus& status) { return status.score; };
    const auto resting = [](const GameStatus& status) { return status.units.at(0).level; };
    const auto current = [](const GameStatus& status) { return status.current->level; };
    const auto queued = [](const GameStatus& status) { return status.queue.at(0).level; };
    const auto revives = [](const GameStatus& status) { return status.reviveCount; };
    // Lambdas without captures convert to plain function pointers, which lets a row name the field
    // it reads. The rows sit on both sides of a limit: stage 6811 passes silently, while 6812
    // becomes 6811 and logs one line.
    const struct {
        const char* text;
        int (*read)(const GameStatus&);
        int expected;
        bool isBounded;
    } rows[] = {
        {"style?|-2147483648|6|0|1|1||||", stage, 1, true},
        {"style?|0|6|0|1|1||||", stage, 1, true},
        {"style?|6811|6|0|1|1||||", stage, 6811, false},
        {"style?|6812|6|0|1|1||||", stage, 6811, true},
        {"style?|2147483647|6|0|1|1||||", stage, 6811, true},
        {"style?|1|6|0|1|-2147483648||||", score, 0, true},
        {"style?|1|6|0|1|-1||||", score, 0, true},
        {"style?|1|6|0|1|2147483647||||", score, 2147483647, false},
        {"style?|1|6|0|1|1||0;-2147483648:2:6||", resting, 1, true},
        {"style?|1|6|0|1|1||0;0:2:6||", resting, 1, true},
        {"style?|1|6|0|1|1||0;6812:2:6||", resting, 6811, true},
        {"style?|1|6|0|1|1|0;2147483647:2:0|||", current, 6811, true},
        {"style?|1|6|0|1|1||||-11:-1", queued, 0, true},
        {"style?|1|6|0|1|1||||-11:998", queued, 998, false},
        {"style?|1|6|0|1|1||||-11:999", queued, 998, true},
        {"style?|1|6|0|1|1||||-11:1000000", queued, 998, true},
        {"style?|1|6|0|1|1||||-11:2147483647", queued, 998, true},
        {"style?|1|6|0|1|1||||-12:2", queued, 1, true},
        {"style?|1|6|0|1|1|||||13|-2147483648", revives, 0, true},
        {"style?|1|6|0|1|1|||||13|-1", revives, 0, true},
        {"style?|1|6|0|1|1|||||13|2147483647", revives, 2147483647, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.read(ParseGameStatus(row.text, BOARD)), row.expected) << row.text;
        // Taking the errors also empties the log, so a row is not charged with the lines of the
        // one before.
        EXPECT_EQ(log.TakeErrors().size(), row.isBounded ? 1U : 0U) << row.text;
    }

    GameStatus status =
        ParseGameStatus("style?|1|6|0|1|1|0;9:2:0|0;7:0:6|0;6:1:6|0:8,-11:5", BOARD);
    // Levels 9, 7 and 8 come down to 5. The queued coin is at 5 already and stays as it is.
    BoundBlockLevels(status, 5);
    EXPECT_EQ(status.current->level, 5);
    EXPECT_EQ(status.units.at(0).level, 5);
    EXPECT_THAT(LevelsOf(status.queue), ElementsAre(5, 5));
    EXPECT_EQ(log.TakeErrors().size(), 3U);
}

}  // namespace
}  // namespace Tarvo
