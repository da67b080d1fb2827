/*
 * Builds small looping scenes out of crates, a lit column and a hand, and leaves them switched off
 * for the tutorial to show. A scene first places its objects by board cell and then hands a
 * looping clip to its root, which finds them by name path, so names and paths have to change
 * together. Positions are set in design units, while the clips count in cells. The scenes with a
 * tap share one clip, which the merging scene extends with its own tracks.
 */
#include "content/board/tutorial_demos.h"

#include "board/environment/game_environment.h"
#include "content/board/layout.h"
#include "content/theme/world_builder.h"

namespace Tarvo {
namespace {

using namespace KitchenLayout;

constexpr int MIDDLE = COLUMNS / 2;
constexpr int FLOOR = ROWS - 1;
constexpr int START_ROW = 1;
// Height of the waiting crate for the clips, where 0 is the lowest row: row 1 of 7 lies 7 - 1 - 1
// = 5 cells up.
constexpr float START_Y = InCells(CellAt(MIDDLE, START_ROW).y);

/// The column that the player steers, with its light, the falling crate and the hand in it.
constexpr char COLUMN[] = "Column";
// These paths have to match the names that `AddColumn` gives, or the tracks find nothing to move.
constexpr char CRATE[] = "Column/Crate";
constexpr char HAND[] = "Column/Hand";
constexpr char TOUCH[] = "Column/particle_ring";

void PlaceCrate(const WorldBuilder& parent, std::string name, int level, int column, int row) {
    parent.Group(std::move(name), CellAt(column, row)).Crate(level);
}

void AddColumn(const WorldBuilder& demo, int level) {
    const WorldBuilder column = demo.Group(COLUMN);
    column.Shape("rounded", Colors::WHITE.WithAlpha(0.14F), PLAY_AREA.center(),
                 {CELL - 4, PLAY_AREA.height - 4});
    PlaceCrate(column, "Crate", level, MIDDLE, START_ROW);
    const Vec2 finger = CellAt(MIDDLE, 3);
    // Starts fully transparent, so it stays unseen in the scene on moving, whose clip has no track
    // for it.
    column.Shape("particle_ring", Colors::WHITE.WithAlpha(0), finger);
    // The group sits at the fingertip and the picture hangs off it, so scaling the group presses
    // the hand towards the point it touches.
    column.Group("Hand", finger).Sprite("hand", {16, -66});
}

/// The hand taps at `time`, and the crate drops to a height of `landingY` cells.
AnimationClip TapAndDrop(float time, float landingY) {
    // With `time` at 0.8 the crate lands at 1.02 and the hand is gone at 1.32. The hand fades in
    // until 0.2, so a tap has to come later than that.
    const float landed = time + 0.22F;
    return AnimationClip("demo", WrapMode::Loop)
        .Scale(HAND, {{time - 0.3F, 1.15F},
                      {time, 0.88F, Ease::InQuad},
                      {time + 0.25F, 1.15F, Ease::OutQuad}})
        .Fade(HAND + std::string("/hand"),
              {{0, 0}, {0.2F, 1}, {landed + 0.1F, 1}, {landed + 0.3F, 0}})
        .Scale(TOUCH, {{time, 0.3F}, {time + 0.35F, 1.2F, Ease::OutQuad}})
        .Fade(TOUCH, {{time, 0}, {time, 1}, {time + 0.35F, 0}})
        .MoveY(CRATE, {{0, START_Y}, {time, START_Y - 0.3F}, {landed, landingY, Ease::InQuad}})
        .Stretch(CRATE, {{0, {0, 0}},
                         {0.2F, {1, 1}, Ease::OutBack},
                         {landed, {1, 1}},
                         {landed + 0.06F, {1.14F, 0.82F}},
                         {landed + 0.22F, {1, 1}, Ease::OutBack}});
}

// Only the column's x is animated, which takes the light, crate and hand along. It swings one cell
// either way, short of the arrows two cells out, and ends at 0 where it began, so the loop has no
// jump.
void BuildMoving(const WorldBuilder& demo) {
    for (const float side : {-1.0F, 1.0F}) {
        demo.Sprite(side < 0 ? "icon_left" : "icon_right",
                    CellAt(MIDDLE, 3) + Vec2(side * 2 * CELL, 0));
    }
    AddColumn(demo, TUTORIAL_CRATE_LEVEL);
    PlayWhileActive(demo.object(), AnimationClip("demo", WrapMode::Loop)
                                       .MoveX(COLUMN, {{0.3F, 0},
                                                       {0.8F, -1, Ease::InOutCubic},
                                                       {1.2F, -1},
                                                       {2, 1, Ease::InOutCubic},
                                                       {2.4F, 1},
                                                       {2.9F, 0, Ease::InOutCubic}}));
}

// The neighbours are of levels 3 and 2 and the falling crate of level 1, so nothing here calls for
// a merge. The last key falls at 1.32, and the landed crate then rests until 2.
void BuildDropping(const WorldBuilder& demo) {
    PlaceCrate(demo, "Left", 3, MIDDLE - 1, FLOOR);
    PlaceCrate(demo, "Right", 2, MIDDLE + 1, FLOOR);
    AddColumn(demo, TUTORIAL_CRATE_LEVEL);
    PlayWhileActive(demo.object(), TapAndDrop(0.8F, 0).LastUntil(2));
}

/// A 2 lands beside a 2 and makes a 4, which then takes the 4 on its other side.
void BuildMerging(const WorldBuilder& demo) {
    constexpr float FIRST = 1.45F;
    constexpr float SECOND = 2.2F;
    constexpr float PULL = 0.2F;
    PlaceCrate(demo, "Left", 1, MIDDLE - 1, FLOOR);
    PlaceCrate(demo, "Right", 2, MIDDLE + 1, FLOOR);
    AddColumn(demo, 1);
    // Both results wait hidden in the cell where the crate lands, and the clip swaps them in.
    PlaceCrate(demo, "Four", 2, MIDDLE, FLOOR);
    PlaceCrate(demo, "Eight", 3, MIDDLE, FLOOR);

    const auto pop = [](float time) {
        return Curve<float>{
            {time, 0.9F}, {time + 0.1F, 1.35F, Ease::OutQuad}, {time + 0.3F, 1, Ease::InOutSine}};
    };
    // The crate lands at 0.92. The left one is pulled in from 1.25 to 1.45, where it and the
    // fallen crate give way to the 4; the right one follows from 2.0 to 2.2, where the 8 replaces
    // the 4. The `Activate` keys at 0 put the opening state back on each round.
    PlayWhileActive(demo.object(),
                    TapAndDrop(0.7F, 0)
                        .MoveX("Left", {{FIRST - PULL, -1}, {FIRST, 0, Ease::InQuad}})
                        .Activate("Left", {{0, true}, {FIRST, false}})
                        .Activate(CRATE, {{0, true}, {FIRST, false}})
                        .Activate("Four", {{0, false}, {FIRST, true}, {SECOND, false}})
                        .Scale("Four", pop(FIRST))
                        .MoveX("Right", {{SECOND - PULL, 1}, {SECOND, 0, Ease::InQuad}})
                        .Activate("Right", {{0, true}, {SECOND, false}})
                        .Activate("Eight", {{0, false}, {SECOND, true}})
                        .Scale("Eight", pop(SECOND))
                        .LastUntil(3.4F));
}

}  // namespace

// Appends in the order moving, dropping, merging, so a scene's place in `env.tutorials` is what
// tells it apart.
void BuildTutorialDemos(const WorldBuilder& kitchen, GameEnvironment& env) {
    for (const auto build : {BuildMoving, BuildDropping, BuildMerging}) {
        const WorldBuilder demo = kitchen.Layer("Tutorial");
        build(demo);
        demo.object().SetActive(false);
        env.tutorials.emplace_back(demo.object());
    }
}

}  // namespace Tarvo
