/*
 * Puts the interface's own widgets into a test scene and checks what a player would notice: sprite
 * names, pixels, places, active objects and reported gestures. The fixture holds one sprite that
 * several tests hang their component on, and a count that completion callbacks raise. A test sets
 * its component up, lets frames or touches pass through the helpers of WidgetTest, and then
 * compares the resulting state.
 */
#include "engine/widgets/toggle.h"
#include "engine/widgets/tweeners/color_tweeners.h"
#include "support/widget_test.h"
#include "ui/util/ui_grid_reposition.h"
#include "ui/widgets/buttons/ui_button2.h"
#include "ui/widgets/buttons/ui_button_toggle_target.h"
#include "ui/widgets/buttons/ui_button_widget.h"
#include "ui/widgets/buttons/ui_toggle_activator.h"
#include "ui/widgets/fall_through_catcher.h"
#include "ui/widgets/layout/ui_grid_ex.h"
#include "ui/widgets/layout/ui_grid_item_base.h"
#include "ui/widgets/sprites/ui_round_sprite.h"
#include "ui/widgets/sprites/ui_sprite_flipbook.h"
#include "ui/widgets/sprites/ui_sprite_frame_animation.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class OwnWidgetsTest : public WidgetTest {
protected:
    OwnWidgetsTest() {
        // The initializer of `sprite` has run before this body, so the widget is there already.
        // The atlas comes first because the sprite takes its picture from it by name.
        RegisterAtlas({"run_2", "run_1", "run_3", "walk_1", "walk_2"});
        sprite.SetSprite("test", "run_1");
    }

    /// Adds a component beside the sprite, with its settings in place before it is created.
    template <class T>
    T& Add(const std::function<void(T&)>& fill) {
        sprite.object().SetActive(false);
        T& component = sprite.object().Add<T>();
        fill(component);
        sprite.object().SetActive(true);
        return component;
    }

    UISpriteFlipbook& AddFlipbook(const std::function<void(UISpriteFlipbook&)>& fill) {
        return Add<UISpriteFlipbook>([&](UISpriteFlipbook& book) {
            book.sprTarget = sprite;
            book.frames = {{"run_1", 0.1f}, {"run_2", 0.5f}, {"run_3", 0.1f}};
            book.onComplete.Add([this] { ++completions; });
            // The caller's part runs last, so it can replace the three frames set here.
            fill(book);
        });
    }

    SpriteWidget& sprite = AddWidget<SpriteWidget>(root, {0, 0}, {100, 100});
    int completions = 0;
};

TEST_F(OwnWidgetsTest, AFlipbookShowsEachFrameForItsOwnTime) {
    AddFlipbook([](UISpriteFlipbook& book) {
        book.useFrameDuration = true;
        book.speed = 2;
    });
    // At speed 2 the frames last 0.05, 0.25 and 0.05 s, a whole pass 0.35 s. The counts add up to
    // 2, 4, 17, 19 and 22 frames; at 1/60 s each that is 0.033, 0.067, 0.283, 0.317 and 0.367 s.
    // The last step is therefore in the second pass, with one completion behind it.
    const std::pair<int, const char*> steps[] = {
        {2, "run_1"}, {2, "run_2"}, {13, "run_2"}, {2, "run_3"}, {3, "run_1"}};
    for (const auto& [frames, shown] : steps) {
        RunFrames(frames);
        EXPECT_EQ(sprite.spriteName(), shown);
    }
    EXPECT_EQ(completions, 1);
    // The sprite was added at 100 by 100, so this size shows that the flipbook also fits the
    // widget to the picture.
    EXPECT_EQ(sprite.size, Vec2(20, 10));
}

TEST_F(OwnWidgetsTest, OnePassCompletesOnceHoweverLongTheFrame) {
    auto& book = AddFlipbook([](UISpriteFlipbook& once) {
        // Three pictures at 1000 a second are over in 3 ms, so the whole pass fits into a single
        // ordinary frame.
        once.fps = 1000;
        once.useLoop = false;
    });
    auto& other = AddWidget<SpriteWidget>(root, {0, 0}, {1, 1});
    other.SetSprite("test", "walk_1");
    auto& animation = other.object().Add<UISpriteFrameAnimation>();
    animation.namePrefix = "run_";
    animation.framesPerSecond = 1000;
    animation.loop = false;
    animation.onComplete.Add([this] { completions += 10; });

    RunFrames(2);
    // The flipbook adds 1 and the animation 10, so a second call from either would show up as 12
    // or 21.
    EXPECT_EQ(completions, 11);
    EXPECT_FALSE(book.isPlaying());
    EXPECT_EQ(sprite.spriteName(), "run_3");
    EXPECT_EQ(other.spriteName(), "run_3");
    // A finished animation is back at index 0 although its sprite keeps showing the last picture.
    EXPECT_EQ(animation.frameIndex(), 0);
}

TEST_F(OwnWidgetsTest, AFlipbookSurvivesSenselessSettings) {
    auto& book = AddFlipbook([](UISpriteFlipbook& instant) {
        instant.useFrameDuration = true;
        // Such frames use up no time, so a loop that only waits for the elapsed time to be spent
        // would never return from RunFrames.
        instant.frames = {{"run_1", 0}, {"run_2", -1}};
    });
    RunFrames();
    EXPECT_GT(completions, 0);
    book.SetAnimationSpeed(-1);
    RunFrames();
    // An index past the end stops at the last of the two frames.
    book.GotoAndStop(99);
    EXPECT_EQ(sprite.spriteName(), "run_2");

    book.SetAnimationSpeed(1);
    // No sprite of the atlas has this prefix, so the frames that follow and the jump to -1 have to
    // cope with an empty list.
    book.SetNamePrefix("nothing");
    RunFrames(20);
    book.GotoAndStop(-1);
    // A prefix that matches again starts from its first sprite, and the book plays on even though
    // GotoAndStop came just before.
    book.SetNamePrefix("walk");
    EXPECT_EQ(book.totalFrames(), 2);
    EXPECT_EQ(sprite.spriteName(), "walk_1");
    EXPECT_TRUE(book.isPlaying());
}

TEST_F(OwnWidgetsTest, ARoundSpriteLeavesItsCornersOut) {
    auto& rounded = AddWidget<UIRoundSprite>(root, {0, 300}, {300, 200});
    rounded.SetSprite("test", "run_1");
    // The widget spans x from -150 to 150 and y from 200 to 400. The first two points lie 10 units
    // inside opposite corners, the next two close to the middle of an edge. The last is in the
    // square of a corner but within its arc: for radius 100 the centre is (50, 300), and (60, 60)
    // away from it is a distance of about 85.
    const std::vector<Vec2> points{{-140, 390}, {140, 210}, {-145, 300}, {0, 395}, {110, 360}};
    EXPECT_EQ(Picture(points), "RRRRR");
    // The radius is held to half the shorter side, here 100, so 5000 gives the same picture and
    // the same segments.
    for (const float radius : {100.0f, 5000.0f}) {
        rounded.round = radius;
        EXPECT_EQ(Picture(points), "..RRR");
        EXPECT_EQ(rounded.segmentCount(), 20);
    }
}

TEST_F(OwnWidgetsTest, AGridOfUnequalCellsIsLaidOutAgainAfterItsFirstFrame) {
    struct Item : UIGridItemBase {
        // The width changes only once the first frame is under way, so a layout made before that
        // would still count this cell as 10 wide.
        void OnLateFrame() override { fixedWidth = 100; }
    };
    auto& grid = root.AddChild("grid").Add<UIGridEx>();
    auto& repositioner = grid.object().Add<UIGridReposition>();
    AddWidget<Widget>(grid.object(), {0, 0}, {10, 10}).object().Add<Item>();
    AddWidget<Widget>(grid.object(), {0, 0}, {60, 30});
    AddWidget<Widget>(grid.object(), {0, 0}, {80, 10});
    const auto places = [&grid] {
        std::vector<Vec2> all;
        for (SceneObject& cell : grid.object().children()) {
            all.emplace_back(cell.transform().localPosition());
        }
        return all;
    };
    RunFrames();
    // Each cell moves the next one on by its own width plus 20: 100 + 20 = 120, then 60 + 20 more
    // makes 200.
    EXPECT_THAT(places(), ElementsAre(Vec2(0, 0), Vec2(120, 0), Vec2(200, 0)));
    EXPECT_FALSE(repositioner.enabled());

    grid.arrangement = Grid::Arrangement::Vertical;
    grid.pivot = Pivot::Center;
    // No frame runs after this call, so a disabled repositioner must still lay the grid out at
    // once.
    repositioner.Reposition();
    // The heights 10 and 30 with the same gap of 20 give 0, -30 and -80; centring lifts all three
    // by half of 80.
    EXPECT_THAT(places(), ElementsAre(Vec2(0, 40), Vec2(0, 10), Vec2(0, -40)));
}

TEST_F(OwnWidgetsTest, StateButtonsShowTheObjectOfTheirState) {
    SceneObject& normal = root.AddChild("normal");
    SceneObject& disabled = root.AddChild("disabled");
    auto& button = Add<UIButtonWidget>([&](UIButtonWidget& four) {
        four.normalWidget = normal;
        four.disabledWidget = disabled;
    });
    const auto shown = [&] { return std::pair(normal.activeSelf(), disabled.activeSelf()); };
    // The pressed state has no object of its own here, so the normal one stays visible.
    Press({0, 0});
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    EXPECT_EQ(shown(), std::pair(true, false));
    button.SetIsEnabled(false);
    EXPECT_EQ(shown(), std::pair(false, true));
    // Both kinds of button would switch the same two objects, so the first has to go before the
    // second is added.
    button.DestroyNow();

    auto& two = Add<UIButton2>([&](UIButton2& added) {
        added.normalWidget = normal;
        added.disabledWidget = disabled;
    });
    two.SetIsEnabled(false);
    // While its object is off, the button must keep the disabled state and still switch its
    // objects when it is enabled again.
    two.object().SetActive(false);
    EXPECT_EQ(two.state(), ButtonState::Disabled);
    two.SetIsEnabled(true);
    EXPECT_EQ(shown(), std::pair(true, false));

    two.object().SetActive(true);
    Press({0, 0});
    auto& tween = TweenColor::Begin(two.object(), 1, Colors::BLACK);
    RunFrames(5);
    // Hiding the button in the middle of a press and a colour tween must leave neither behind: it
    // would otherwise come back pressed or half black.
    two.object().SetActive(false);
    EXPECT_EQ(two.state(), ButtonState::Normal);
    EXPECT_EQ(sprite.color, Colors::WHITE);
    EXPECT_FALSE(tween.enabled());
}

TEST_F(OwnWidgetsTest, ClicksSwitchTheLinkedObjects) {
    SceneObject& flipped = root.AddChild("flipped");
    SceneObject& on = root.AddChild("on");
    SceneObject& off = root.AddChild("off");
    sprite.object().Add<Button>();
    sprite.object().Add<Toggle>();
    sprite.object().Add<UIButtonToggleTarget>().target = flipped;
    auto& activator = sprite.object().Add<UIToggleActivator>();
    activator.activate = {on};
    activator.deactivate = {off};
    const auto shown = [&] {
        return std::vector{flipped.activeSelf(), on.activeSelf(), off.activeSelf()};
    };

    RunFrames();
    // The toggle starts off, and the activator has applied that state before any tap.
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
    Tap({0, 0});
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    // The tap still reaches the other component, so only `flipped` changes and the activator's two
    // objects stay as they were.
    activator.SetEnabled(false);
    Tap({0, 0});
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
}

TEST_F(OwnWidgetsTest, TheCatcherReportsDragsAndPinches) {
    FallThroughCatcher& catcher = FallThroughCatcher::instance();
    int drags = 0;
    int pinchEnds = 0;
    std::vector<float> ratios;
    catcher.onDrag.AddListener([&](Vec2) { ++drags; });
    catcher.onPinch.AddListener([&](float ratio) { ratios.push_back(ratio); });
    catcher.onPinchEnd.AddListener([&] { ++pinchEnds; });

    Press({0, 200});
    for (const float x : {30.0f, 60.0f, 90.0f}) Move({x, 200});
    // The first of the three moves only starts the drag and is not reported.
    EXPECT_EQ(drags, 2);

    Press({0, 200}, 1);
    // This brings the first finger onto the second. A pinch can't start at distance zero, since
    // its ratios would divide by it.
    Move({0, 200});
    EXPECT_FALSE(catcher.isRunningPinch()) << "both fingers are on one spot";
    Move({100, 200});
    Move({150, 200});
    // The pinch starts at a distance of 100 with ratio 1, and 150 / 100 gives 1.5.
    EXPECT_THAT(ratios, ElementsAre(1, FloatNear(1.5f, 1e-4f)));
    Release({0, 200}, 1);
    Release({150, 200});
    // Lifting the second finger ends the pinch, and lifting the first must not end it again. The
    // moves made with two fingers down have added no drags.
    EXPECT_EQ(pinchEnds, 1);
    EXPECT_EQ(drags, 2);
}

}  // namespace
}  // namespace Tarvo
