/*
 * Exercises sliders, scroll bars, grids and scroll views through simulated fingers and a mouse
 * wheel. Widgets are laid out around the centre of the screen, with y pointing up, so values can
 * be worked out from the positions pressed. The scroll tests share a list of twenty rows and count
 * clicks and stops, since a gesture must end up as either a click or a scroll.
 */
#include "engine/widgets/bars/scroll_bar.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout/grid.h"
#include "engine/widgets/scrolling/center_on_child.h"
#include "engine/widgets/scrolling/drag_area.h"
#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/sprite_widget.h"
#include "support/widget_test.h"

namespace Tarvo {
namespace {

using BarTest = WidgetTest;

TEST_F(BarTest, ASliderFillsUpToTheFinger) {
    RegisterAtlas({"white"});
    auto& fill = AddWidget<SpriteWidget>(root, {0, 0}, {400, 40});
    fill.SetSprite("test", "white");
    auto& slider = fill.object().Add<Slider>();
    slider.foreground = fill;
    slider.thumb = root.AddChild("thumb");

    // The bar reaches from -200 to 200, so -100 lies a quarter of the way along.
    Press({-100, 0});
    EXPECT_NEAR(slider.value(), 0.25, 0.01);
    EXPECT_NEAR(slider.thumb->transform().position().x, -100, 2);
    // A letter stands for a point where the fill is seen, a dot for one where it isn't.
    EXPECT_EQ(Picture({{-150, 0}, {-50, 0}}), "R.");
    // Off the bar on both axes: the finger keeps its hold, and the value stops at 1.
    Move({300, 200});
    EXPECT_EQ(slider.value(), 1);

    slider.direction = BarDirection::RightToLeft;
    // Counted from the right edge: (200 - 100) / 400 = 0.25, which fills only x from 100 to 200.
    Release({100, 0});
    EXPECT_EQ(Picture({{50, 0}, {150, 0}}), ".R");
    // Not a number fails every comparison, so a plain clamp could let it through.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(BarTest, AScrollBarsHandleDoesNotJumpUnderTheFinger) {
    auto& track = AddWidget<Widget>(root, {0, 0}, {40, 400});
    auto& bar = track.object().Add<ScrollBar>();
    bar.background = track;
    bar.foreground = AddWidget<SpriteWidget>(track.object(), {0, 0}, {40, 40});
    bar.barSize = 0.25f;
    bar.SetValue(0);
    // A quarter of the track's 400 is 100, and value 0 puts the handle at the top, from y = 100 to
    // 200.
    EXPECT_EQ(bar.foreground->WorldBounds(), (Rect{-20, 100, 40, 100}));

    // 40 below the handle's centre, yet the value stays: the grip point is kept.
    Press({0, 110});
    EXPECT_NEAR(bar.value(), 0, 0.001);
    // 150 down, out of the 300 that the handle can travel in the track (400 - 100).
    Move({0, -40});
    EXPECT_NEAR(bar.value(), 0.5, 0.01);
}

using GridTest = WidgetTest;

TEST_F(GridTest, PlacesActiveChildrenRoundItsPivot) {
    auto& grid = root.AddChild("grid").Add<Grid>();
    grid.cellSize = {100, 60};
    grid.maxPerLine = 2;
    grid.pivot = Pivot::Center;
    // The inactive child takes no cell, so "b" is second in the first line and "c" opens the next.
    for (const char* name : {"a", "hidden", "b", "c"}) grid.object().AddChild(name);
    grid.object().FindChild("hidden")->SetActive(false);
    const auto placeOf = [&grid](const char* name) {
        return Vec2(grid.object().FindChild(name)->transform().localPosition());
    };
    RunFrames();
    EXPECT_EQ(placeOf("b"), Vec2(50, 30));
    EXPECT_EQ(placeOf("c"), Vec2(-50, -30));

    grid.arrangement = Grid::Arrangement::Vertical;
    grid.animateSmoothly = true;
    grid.Reposition();
    RunFrames(2);
    // The change of arrangement sends "b" from x = 50 to -50; after two frames it is still on its
    // way.
    EXPECT_GT(placeOf("b").x, -50);
    RunSeconds(1);
    EXPECT_EQ(placeOf("b"), Vec2(-50, -30));
}

/// Twenty buttons, 100 apart, in a view that is 400 high and wider than they are.
class ScrollViewTest : public WidgetTest {
protected:
    // The view and its rows exist by now, as member initialisers run before this body. The frame
    // lets the view settle before a test touches it.
    ScrollViewTest() {
        for (int row = 0; row < 20; ++row) {
            AddWidget<Widget>(rows, {0, -100 * row}, {200, 100})
                .object()
                .Add<Button>()
                .onClick.Add([this] { ++clicks; });
        }
        view.onStoppedMoving.Add([this] { ++stops; });
        RunFrames();
    }

    /// Drags upwards by `step` in each of ten frames, and keeps the finger down.
    Vec2 Drag(Vec2 from, float step) {
        Press(from);
        for (int i = 0; i < 10; ++i) Move(from += Vec2(0, step));
        return from;
    }

    ScrollView& view = AddPanel(root, 1, {-200, -200, 400, 400}).object().Add<ScrollView>();
    SceneObject& rows = view.object().AddChild("rows");
    int clicks = 0;
    int stops = 0;
};

TEST_F(ScrollViewTest, ContentFollowsADragFromAButtonAGapOrADragArea) {
    EXPECT_EQ(view.offset(), 0);
    auto& frame = AddWidget<Widget>(root, {300, 0}, {100, 400});
    frame.object().Add<DragArea>().scrollView = view;
    float expected = 0;
    // The buttons reach to x = 100 and the view to 200, so 150 is a gap; 300 lies on the drag area
    // beside the view.
    for (const float x : {0, 150, 300}) {
        const Vec2 end = Drag({x, -100}, 15);
        // Resting before the release takes away the speed, so that no fling adds to the 150.
        RunSeconds(0.3);
        Release(end);
        RunSeconds(0.5);
        EXPECT_NEAR(view.offset(), expected += 150, 3) << x;
    }
    // The content has moved, the window on it has not.
    EXPECT_NEAR(view.panel().WorldBounds().y, -200, 0.01);
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(clicks, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilATapCatchesItWithoutClicking) {
    Release(Drag({0, -150}, 30));
    RunFrames(10);
    const float caught = view.offset();
    // The finger covered 300; the rest is coasting.
    EXPECT_GT(caught, 450);
    Tap({0, 0});
    RunSeconds(1);
    EXPECT_NEAR(view.offset(), caught, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, BothEndsResistAndSpringBack) {
    const Vec2 end = Drag({0, 150}, -30);
    // The finger went 300 past the start, but the content follows only part of the way.
    EXPECT_THAT(view.offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-160)));
    Release(end);
    RunSeconds(1);
    EXPECT_NEAR(view.offset(), 0, 0.01);

    view.ScrollTo(1000);
    // 1000 + 500 is short of the end, and the fling carries it over. It comes to rest at 1600, the
    // 2000 of the rows less the 400 of the view.
    Release(Drag({0, -190}, 50));
    RunSeconds(2);
    EXPECT_NEAR(view.offset(), 1600, 0.01);
    EXPECT_EQ(stops, 2);
}

TEST_F(ScrollViewTest, ADragOutlivesThePressedRow) {
    const Vec2 end = Drag({0, -150}, 15);
    // With the first row at the top, from y = 100 to 200, the fourth covers -200 to -100 and so
    // lies under the press at -150.
    rows.children()[3].DestroyNow();
    Release(end);
    RunSeconds(3);
    EXPECT_FALSE(view.isDragging());
    EXPECT_EQ(stops, 1);
}

TEST_F(ScrollViewTest, WheelNotchesAddUpAndStopAtTheEnd) {
    const auto turn = [this](float notches) {
        host.input().TurnWheel(notches);
        RunFrames();
    };
    // The wheel acts on what is under the mouse, so the pointer is placed over the view first.
    Move({0, 0}, MOUSE_POINTER);
    turn(-1);
    // Comes while the first notch is still gliding, and must add to its target, not to the place
    // reached so far.
    turn(-2);
    RunSeconds(1);
    EXPECT_NEAR(view.offset(), 3 * view.wheelStep, 0.01);
    turn(50);
    RunSeconds(1);
    EXPECT_NEAR(view.offset(), 0, 0.01);
}

TEST_F(ScrollViewTest, CentringEndsAFlingOnAChild) {
    Ref<SceneObject> centered;
    rows.Add<CenterOnChild>().onCenter = [&centered](SceneObject& child) { centered = child; };
    Release(Drag({0, -150}, 17));
    RunSeconds(2);
    // The drag alone gives 170, so the fling was not cut short to reach the nearest child.
    EXPECT_GT(view.offset(), 300);
    EXPECT_NEAR(centered->transform().position().y, 0, 0.01);
}

}  // namespace
}  // namespace Tarvo
