/*
 * Tests units on the real kitchen board, first their own text, growth, falls and pooling, then
 * what `GameModel` answers about the cells around them. A unit is kept twice, as an object with a
 * height and as a hash in `model.grids`, and `Place` sets both. Falling changes the height, while
 * the grid follows only if someone listens, which is what `Follow` is for. Height 0 is row 6, so a
 * unit placed in row 0 starts at height 6.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "board/units/unit_kinds.h"
#include "engine/draw/renderers/sorting_group.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "kitchen_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UnitTest : public KitchenTest {
protected:
    /// Keeps the unit's cell up with its fall, as the game screen does, and counts its reports.
    UnitBase& Follow(UnitBase& unit) {
        unit.onDropped().AddListener([this](UnitBase& fallen) {
            ++rowsPassed;
            // The old cell has to be emptied before `SetGridPos` changes the coordinates that lead
            // to it; otherwise the unit would stay behind in the grid as a second obstacle.
            model.grids[fallen.y()][fallen.x()] = 0;
            fallen.SetGridPos(fallen.x(), env.GetGridY(HeightOf(fallen), false));
            model.grids[fallen.y()][fallen.x()] = fallen.hash();
        });
        unit.onDropFinished().AddListener([this](UnitBase&) { ++landings; });
        return unit;
    }

    static float HeightOf(const UnitBase& unit) { return unit.transform().localPosition().y; }

    int rowsPassed = 0;
    int landings = 0;
};

TEST_F(UnitTest, WritesAndReadsItsText) {
    UnitBase& block = Place(2, 0, 3);
    EXPECT_EQ(block.GetSerializedData(), "0;3:2:0");
    // With true the text holds the next level, 4 for a block of 3, and the block itself stays as
    // it is.
    EXPECT_EQ(block.GetSerializedData(true), "0;4:2:0");
    EXPECT_EQ(PlaceCoin(4, 6).GetSerializedData(), "-11;1:4:6");

    // The text read here has no type in front, unlike the one written.
    block.SetSerializedData("7:1:5", model);
    EXPECT_EQ(block.GetSerializedData(), "0;7:1:5");
    EXPECT_EQ(block.hash(), 3);
    for (const char* damaged : {"", "7:1", "7:1:x"}) {
        EXPECT_ANY_THROW(block.SetSerializedData(damaged, model)) << damaged;
    }
}

TEST_F(UnitTest, BlocksGrowUpToTheLimitAndCoinsWithoutOne) {
    auto& block = static_cast<UnitBlock&>(Place(0, 6, 9));
    auto& coin = static_cast<UnitCoin&>(Place(1, 6, 2, UnitType::Coin));
    coin.IncrLevel(5, -1);
    // 9 + 3 would be 12, but the limit of 10 holds, and 2 to the 10th is 1024. The coin's -1 sets
    // no limit.
    block.IncrLevel(3, 10);
    EXPECT_EQ(block.lblLevel->text, "1024");
    EXPECT_EQ(block.sprFace->sprite->name, "Crate_010");
    EXPECT_EQ(coin.lblLevel->text, "+9");
    // The block grew after the coin, and the later action has the higher id.
    EXPECT_GT(block.actionId(), coin.actionId());
}

TEST_F(UnitTest, ABlockFallsARowASecondAndACoinAllTheWayAtOnce) {
    Follow(PlaceCoin(0, 0)).Drop(true);
    RunSeconds(0.5);
    // The coin lands without reporting the rows on its way.
    EXPECT_EQ(std::pair(rowsPassed, landings), std::pair(0, 1));

    UnitBase& block = Follow(Place(2, 0));
    block.Drop(true);
    RunSeconds(2.5);
    // 2.5 s at a row a second take the block from height 6 to 3.5.
    EXPECT_NEAR(HeightOf(block), 3.5, 0.05);
    RunSeconds(4);
    // Six rows passed are the block's alone; the two landings include the coin's.
    EXPECT_EQ(std::pair(rowsPassed, landings), std::pair(6, 2));
    EXPECT_EQ(HeightOf(block), 0);
    EXPECT_FALSE(block.isMoving());
}

TEST_F(UnitTest, AForcedDropReportsEachPrizeInItsWayOnce) {
    std::vector<int> rows;
    const auto note = [&](UnitBase& prize) { rows.push_back(prize.y()); };
    PlaceCoin(1, 6);
    PlaceCoin(2, 6);
    Place(2, 5, 1, UnitType::Chest);
    PlaceCoin(2, 4);
    UnitBase& block = Place(2, 0);
    block.onHitCoin().AddListener(note);
    block.onHitChest().AddListener(note);
    // The target is a height, so 0 means the bottom row. The prizes of column 2 are reported from
    // the top down, and the coin in column 1 is not in the way.
    block.ForceDropTo({2, 0, 0}, {});
    RunSeconds(0.3);
    EXPECT_THAT(rows, ElementsAre(4, 5, 6));
}

TEST_F(UnitTest, AKeptBlockStandsStillAndGoesOnFromWhereItWas) {
    UnitBase& block = Follow(Place(2, 0));
    model.currUnit = block;
    block.Shoot(false);
    // Keeps the block twice in one fall, once just after the start and once well on its way.
    for (const double secondsBefore : {0.1, 1.5}) {
        RunSeconds(secondsBefore);
        const float height = HeightOf(block);
        model.SetKeepedUnit();
        // An unpaused block would sink two rows in this time. While kept, it is also missing from
        // the model, until `ExitItemMode` puts it back.
        RunSeconds(2);
        EXPECT_FALSE(model.GetUnit(2, block.y()));
        model.ExitItemMode(true, true);
        EXPECT_NEAR(HeightOf(block), height, 0.02) << secondsBefore;
        EXPECT_EQ(model.GetUnit(2, block.y()).get(), &block);
    }
    RunSeconds(5);
    EXPECT_EQ(landings, 1);
}

TEST_F(UnitTest, APausedCoinLandsOnWhatCameIntoItsColumnMeanwhile) {
    UnitBase& coin = Follow(PlaceCoin(0, 0));
    coin.Drop(true);
    RunFrames(5);
    coin.PauseTween();
    Place(0, 6);
    coin.ResumeTween();
    RunSeconds(1);
    // The landing place has to be worked out again on resuming: height 0 was free when the coin
    // set off but now holds a block.
    EXPECT_EQ(HeightOf(coin), 1);
    EXPECT_EQ(landings, 1);
}

TEST_F(UnitTest, AReleasedUnitReportsNothingAndComesBackInShape) {
    UnitBase& block = Follow(Place(2, 0));
    block.ToggleCover(true);
    block.Drop(true);
    block.PlayAnim(UnitBase::ANIM_STATE_MERGE_OUT, [] { ADD_FAILURE() << "called back"; });
    RunFrames(1);
    block.Release();
    RunSeconds(2);

    // Takes the unit into use again by hand, as a pool would.
    block.object().SetActive(true);
    block.Init(1, model, 2, 0);
    block.Drop(true);
    RunSeconds(1.5);
    // In 1.5 s the block passes at least one row, so a count of 0 shows that the release dropped
    // the listeners added by `Follow`.
    EXPECT_EQ(rowsPassed, 0);
    EXPECT_FALSE(block.widCover->activeSelf());
    EXPECT_FALSE(block.object().FindChild("Body/Look/Flash")->activeSelf());
    EXPECT_EQ(block.object().FindChild("Body/Look")->transform().localScale(), Vec3(1));
}

using ModelTest = KitchenTest;

TEST_F(ModelTest, PrizesStopOnlyThoseWhoCannotCollectThem) {
    PlaceCoin(2, 6);
    Place(3, 6);
    // 99 is the hash of no unit here, so nothing in the column is overlooked. With true a coin
    // does not stop the fall, and column 2 is open down to row 6.
    EXPECT_EQ(model.GetBottom(1, 0, 99, true), 6);
    EXPECT_EQ(model.GetBottom(2, 0, 99, true), 6);
    EXPECT_EQ(model.GetBottom(2, 0, 99, false), 5);
    EXPECT_EQ(model.GetBottom(3, 0, 99, true), 5);
    EXPECT_EQ(model.GetBottom(3, 6, 99, false), 5);
    // Given its own hash, the block does not stand in its own way; the line above, without it,
    // stops at 5.
    EXPECT_EQ(model.GetBottom(3, 6, model.GetCell(3, 6), false), 6);
    // Off the board a cell reads -1, which differs from the 0 of an empty one.
    EXPECT_EQ(model.GetCell(5, 0), -1);
    EXPECT_EQ(model.GetCell(0, 7), -1);
}

TEST_F(ModelTest, DragLimitsFollowTheRowThatTheUnitIsEntering) {
    Place(0, 1);
    PlaceCoin(1, 1);
    // A unit in row 0 is entering row 1, where columns 3 and 2 are free. With true the coin in
    // column 1 may be collected, which makes three; the block in column 0 ends it.
    EXPECT_EQ(model.GetLeftSpace(4, 0, false), 2);
    EXPECT_EQ(model.GetLeftSpace(4, 0, true), 3);

    Place(4, 4);
    UnitBase& block = Place(2, 3);
    EXPECT_EQ(model.GetRightLimit(block, true), 4);
    // At 2.9 the block has begun to enter row 4, where column 4 is taken, so the limit drops from
    // 4 to 3.
    block.transform().SetLocalPosition({2, 2.9F, 0});
    EXPECT_EQ(model.GetRightLimit(block, true), 3);
    EXPECT_EQ(model.GetLeftLimit(block, true), 0);
}

TEST_F(ModelTest, FindsAColumnToEnterUntilThereIsNone) {
    for (const int x : {0, 1, 2}) PlaceCoin(x, 1);
    Place(3, 2);
    EXPECT_EQ(model.GetEmptyCol(3, false), 3);
    EXPECT_EQ(model.GetEmptyColForItem(false), 4);

    PlaceCoin(4, 1);
    // The coin in row 1 closes the wanted column 2, and column 3 is the only one left with that
    // row free.
    EXPECT_EQ(model.GetEmptyCol(2, false), 3);
    EXPECT_EQ(model.GetEmptyColForItem(false), 3);
    EXPECT_EQ(model.GetEmptyColForItem(true), -1);
    EXPECT_FALSE(model.CheckDead());
    EXPECT_TRUE(model.isDanger);

    Place(3, 1);
    EXPECT_EQ(model.GetEmptyCol(2, false), -1);
    // The last open column is now closed in row 1, which turns danger into the end of the game.
    EXPECT_TRUE(model.CheckDead());
}

TEST_F(ModelTest, NeighborhoodsHoldTheBlocksOfTheirShapeRowByRow) {
    for (int y = 0; y < 7; ++y) {
        // Fills the 35 cells, with a coin right above the middle block to show that the smaller
        // shapes leave coins out.
        for (int x = 0; x < 5; ++x) x == 2 && y == 2 ? PlaceCoin(x, y) : Place(x, y);
    }
    const UnitBase& middle = *model.GetUnit(2, 3);
    using Shape = std::function<bool(int, int)>;
    const std::pair<int, Shape> shapes[] = {
        {1, [](int dx, int dy) { return std::abs(dx) + std::abs(dy) == 1; }},
        {2, [](int dx, int dy) { return std::abs(dx) + std::abs(dy) <= 2; }},
        {3, [](int dx, int dy) {
             // A square of five by five with a tip three steps out on each side. The tips left and
             // right fall off the board, which leaves rows 0 and 6 of column 2.
             return std::max(std::abs(dx), std::abs(dy)) <= 2 ||
                    (std::abs(dx) + std::abs(dy) == 3 && (dx == 0 || dy == 0));
         }}};
    for (const auto& [distance, isInShape] : shapes) {
        std::vector<std::pair<int, int>> expected;
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 5; ++x) {
                const bool isOwnOrCoin = x == 2 && (y == 3 || y == 2);
                if (!isOwnOrCoin && isInShape(x - 2, y - 3)) expected.emplace_back(x, y);
            }
        }
        std::vector<std::pair<int, int>> found;
        for (const auto& unit : model.GetAroundUnit(middle, distance)) {
            found.emplace_back(unit->x(), unit->y());
        }
        EXPECT_EQ(found, expected) << distance;
    }
    // Distance 4 takes the whole board but the middle, coin included: 35 - 1 = 34.
    EXPECT_EQ(model.GetAroundUnit(middle, 4).size(), 34u);
}

TEST_F(ModelTest, RenumbersActionsFromTheLatestAndDrawsTheTopUnitLast) {
    UnitBase& a = Place(1, 6);
    UnitBase& b = Place(0, 6);
    UnitBase& c = Place(0, 5);
    a.SetActionId(9, false);
    b.SetActionId(4, false);
    c.SetActionId(7, false);
    model.CalcActionIds();
    // The latest action, 9, becomes 0, then 7 becomes 1 and 4 becomes 2.
    EXPECT_THAT((std::array{a.actionId(), b.actionId(), c.actionId()}), ElementsAre(0, 2, 1));

    // `b` is named as the top unit, so it gets the highest order although it lies in the bottom
    // row.
    model.ReorderUnits(b, true);
    EXPECT_EQ(b.actionId(), 4);
    EXPECT_THAT((std::array{c.sortingGroup->sortingOrder, a.sortingGroup->sortingOrder,
                            b.sortingGroup->sortingOrder}),
                ElementsAre(1, 2, 3));
}

TEST_F(ModelTest, EmptyingKeepsTheBlocksButForOneGoal) {
    UnitBase& goal = Place(0, 6, 6);
    PlaceCoin(1, 6);
    Place(2, 6, 6);
    Place(3, 6, 3);
    std::vector<int> columns;
    for (const UnitData& kept : model.RemoveUnits(6)) columns.push_back(kept.x);
    // One of the two blocks at goal level 6 is used up, the one in column 0. The other is kept
    // with the 3, and the coin is dropped.
    EXPECT_THAT(columns, ElementsAre(2, 3));
    EXPECT_THAT(model.units, IsEmpty());
    // Kept blocks leave the board as well; they live on only as the returned data.
    EXPECT_EQ(model.GetCell(2, 6), 0);
    EXPECT_FALSE(goal.object().activeSelf());
}

TEST_F(ModelTest, ItemsNeedRestingBlocks) {
    model.SetKeepedUnit();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("keepedUnit is NULL")));

    // Neither the current unit nor the coin counts as a resting block, so the first round starts
    // from zero.
    model.currUnit = Place(2, 0);
    PlaceCoin(0, 6);
    for (const int resting : {0, 1, 2}) {
        EXPECT_EQ(model.CanUseItem(ProductItemType::bomb), resting >= 1);
        EXPECT_EQ(model.CanUseItem(ProductItemType::levelUp), resting >= 1);
        EXPECT_EQ(model.CanUseItem(ProductItemType::shuffle), resting >= 2);
        EXPECT_FALSE(model.CanUseItem(ProductItemType::doubleScore));
        // Added after the checks, so that the next round finds one more block, in the column
        // beside the last.
        Place(resting + 1, 6);
    }
}

}  // namespace
}  // namespace Tarvo
