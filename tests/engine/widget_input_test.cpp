/*
 * Checks how touches, mouse and keys find their widget and what the widget makes of them. Tests
 * place boxes and buttons in design units, simulate pointers through the fixture and compare the
 * events that an EventRecorder wrote down, or the number of clicks. Which object is hit depends on
 * panel, depth, clipping and visibility, and the later tests on buttons and the survey build on
 * those rules.
 */
#include "engine/widgets/widget_input.h"

#include "engine/input/gestures.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/widget_survey.h"
#include "support/widget_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down events as words, so that one list shows both their kind and their order. Drag
// movements are summed up instead, as their number depends on the frames.
class EventRecorder : public Component, public IWidgetEvents {
public:
    // Empties the list as well, so a check sees only what has happened since the one before.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

    Vec2 dragged{0, 0};

private:
    void OnPress(bool pressed) override { events_.emplace_back(pressed ? "press" : "release"); }
    void OnClick() override { events_.emplace_back("click"); }
    void OnDoubleClick() override { events_.emplace_back("double"); }
    void OnHover(bool isOver) override { events_.emplace_back(isOver ? "enter" : "leave"); }
    void OnTooltip(bool show) override { events_.emplace_back(show ? "tip" : "no tip"); }
    void OnScroll(float) override { events_.emplace_back("scroll"); }
    void OnDragStart() override { events_.emplace_back("drag start"); }
    void OnDrag(Vec2 delta) override { dragged += delta; }
    void OnDragEnd() override { events_.emplace_back("drag end"); }
    void OnDrop(SceneObject&) override { events_.emplace_back("drop"); }

    std::vector<std::string> events_;
};

class WidgetInputTest : public WidgetTest {
protected:
    // The box is centered on its position and reaches 50 units to each side.
    static EventRecorder& AddBox(SceneObject& parent, Vec2 position, int depth = 0) {
        SceneObject& object = AddWidget<Widget>(parent, position, {100, 100}, depth).object();
        object.Add<TouchBox>();
        return object.Add<EventRecorder>();
    }

    Button& AddButton(SceneObject& parent, Vec2 position) {
        auto& button = AddWidget<SpriteWidget>(parent, position, {100, 100}).object().Add<Button>();
        // One counter serves all buttons of a test, so tests with several must read it between
        // steps.
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    // Hit tests work in screen pixels, while the tests think in design units.
    static SceneObject* At(Vec2 point) {
        return WidgetInput::ObjectAt(WidgetRoot::WorldToScreen(point));
    }

    int clicks = 0;
};

TEST_F(WidgetInputTest, TheTopmostVisibleBoxIsHit) {
    // The clip region runs from -20 to 20 on both axes, so a point at 30 misses the panel although
    // the box in it reaches 50.
    WidgetPanel& upper = AddPanel(root, 5, {-20, -20, 40, 40});
    SceneObject& inUpperPanel = AddBox(upper.object(), {0, 0}, -9).object();
    SceneObject& deeper = AddBox(root, {0, 0}, 2).object();
    SceneObject& earlier = AddBox(root, {0, 0}, 1).object();
    SceneObject& later = AddBox(root, {0, 0}, 1).object();

    // The panel's order counts before depth: -9 in the upper panel beats 2 in the root.
    EXPECT_EQ(At({0, 0}), &inUpperPanel);
    EXPECT_EQ(At({30, 0}), &deeper) << "outside the upper panel's clip region";
    upper.SetAlpha(0);
    EXPECT_EQ(At({0, 0}), &deeper);
    deeper.transform().SetLocalScale(0);
    // At equal depth the box created later lies on top.
    EXPECT_EQ(At({0, 0}), &later);
    later.SetActive(false);
    EXPECT_EQ(At({0, 0}), &earlier);
    EXPECT_EQ(At({60, 0}), nullptr);
    // Padding widens the box from 50 to 65, which now takes in the point at 60 that just missed.
    earlier.Get<TouchBox>()->padding = 15;
    EXPECT_EQ(At({60, 0}), &earlier);
}

TEST_F(WidgetInputTest, APressOnAWidgetIsNoGestureButOneBesideItIs) {
    int gestures = 0;
    Gestures::onTouchStart().Add([&gestures](const Gesture&) { ++gestures; });
    EventRecorder& box = AddBox(root, {0, 0});
    auto& fallThrough = SceneObject::Create("catcher").Add<EventRecorder>();
    // Receives the events of presses that hit no widget. Such a press still counts as a gesture,
    // as the last check shows.
    WidgetInput::SetFallThrough(&fallThrough.object());

    Tap({0, 0});
    Tap({0, 0});
    EXPECT_THAT(box.Take(),
                ElementsAre("press", "release", "click", "press", "release", "click", "double"));
    EXPECT_EQ(gestures, 0);
    EXPECT_THAT(fallThrough.Take(), IsEmpty());

    Tap({200, 0});
    EXPECT_THAT(fallThrough.Take(), ElementsAre("press", "release", "click"));
    EXPECT_EQ(gestures, 1);
}

TEST_F(WidgetInputTest, ADragReportsItsWholeWayAndDropsOnItsTarget) {
    EventRecorder& source = AddBox(root, {0, 0});
    EventRecorder& target = AddBox(root, {200, 0});
    Press({0, 0});
    // Five units are too few to begin a drag, so only the press is reported. They are not lost:
    // the sum at the end covers the full 200.
    Move({5, 0});
    EXPECT_THAT(source.Take(), ElementsAre("press"));
    Move({100, 0});
    // Hiding the source must not break off the drag; it still gets its end and its release.
    source.object().SetActive(false);
    Move({200, 0});
    Release({200, 0});

    EXPECT_THAT(source.Take(), ElementsAre("drag start", "drag end", "release"));
    EXPECT_NEAR(source.dragged.x, 200 * Screen::density(), 0.01);
    EXPECT_THAT(target.Take(), ElementsAre("drop"));
}

TEST_F(WidgetInputTest, TheMouseHoversRestsAndScrolls) {
    EventRecorder& box = AddBox(root, {0, 0});
    Move({0, 0}, MOUSE_POINTER);
    RunSeconds(1.1);
    host.input().TurnWheel(1);
    RunFrames();
    Move({200, 0}, MOUSE_POINTER);
    // The tooltip comes after the pointer has rested for about a second, and is taken back before
    // the leave is reported.
    EXPECT_THAT(box.Take(), ElementsAre("enter", "tip", "scroll", "no tip", "leave"));
}

TEST_F(WidgetInputTest, OnlyAPressThatEndsOnTheButtonClicks) {
    AddButton(root, {0, 0});
    AddButton(AddPanel(root, 1, {100, -100, 200, 200}).object(), {200, 0});
    // Returns the clicks of this one slide and sets the counter back for the next.
    const auto slide = [this](Vec2 from, Vec2 to) {
        Press(from);
        Move(to);
        Release(to);
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(slide({0, 0}, {30, 0}), 1);
    EXPECT_EQ(slide({0, 0}, {70, 0}), 0);
    // Inside the clipped panel a slip of 5 units still clicks. One of 30 does not, though it ends
    // on the button, while the same distance clicked on the button outside the panel.
    EXPECT_EQ(slide({200, 0}, {205, 0}), 1);
    EXPECT_EQ(slide({200, 0}, {230, 0}), 0) << "that scrolls a list";

    Press({0, 0});
    host.input().Cancel(WidgetRoot::WorldToScreen({0, 0}));
    Release({0, 0});
    Press({0, 0});
    // Lies above the button when the finger lifts, so the release no longer lands where the press
    // did.
    AddBox(root, {0, 0}, 9);
    Release({0, 0});
    EXPECT_EQ(clicks, 0) << "canceled, then covered meanwhile";
}

TEST_F(WidgetInputTest, AButtonMayDestroyItselfInItsClick) {
    const Ref<Button> button = AddButton(root, {0, 0});
    // A second receiver on the same object, which is destroyed along with the button while the
    // click is being handled.
    button->object().Add<EventRecorder>();
    // The counter from AddButton was added first, so the one click is counted before the object
    // goes. The second tap finds nothing.
    button->onClick.Add([button] { button->object().DestroyNow(); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, AButtonShowsItsStateAndIsDeafWhileDisabled) {
    RegisterAtlas({"up", "down", "off", "new"});
    EventRecorder& behind = AddBox(root, {0, 0}, -1);
    Button& button = AddButton(root, {0, 0});
    auto& sprite = *button.object().Get<SpriteWidget>();
    sprite.SetSprite("test", "up");
    button.pressed.sprite = "down";
    button.disabled.sprite = "off";

    Press({0, 0});
    RunSeconds(0.2);
    EXPECT_EQ(sprite.spriteName(), "down");
    EXPECT_EQ(sprite.highlight, button.pressed.highlight);
    // The release comes while the button is inactive. It must not be stuck in its pressed look
    // when it returns, nor count a click.
    button.object().SetActive(false);
    Release({0, 0});
    button.object().SetActive(true);
    EXPECT_EQ(sprite.spriteName(), "up");
    EXPECT_EQ(sprite.highlight, WidgetRect::Highlight{});

    button.SetIsEnabled(false);
    // The new sprite is only remembered for now: the button keeps showing "off" until it is
    // enabled again.
    button.SetNormalSprite("new");
    Tap({0, 0});
    EXPECT_EQ(sprite.spriteName(), "off");
    EXPECT_EQ(clicks, 0);
    // A disabled button still swallows the tap instead of letting it through to the box behind.
    EXPECT_THAT(behind.Take(), IsEmpty());
    button.SetIsEnabled(true);
    EXPECT_EQ(sprite.spriteName(), "new");
}

TEST_F(WidgetInputTest, AToggleReportsItsStartAndEachChange) {
    auto& toggle = AddWidget<Widget>(root, {0, 0}, {100, 100}).object().Add<Toggle>();
    toggle.onMark = toggle.object().AddChild("tick");
    std::vector<bool> values;
    toggle.onChange.Add([&] { values.push_back(toggle.value()); });
    toggle.SetValue(true);
    RunFrames();
    // Repeating the value reports nothing, so the list holds one true from the start and one false
    // from the tap.
    toggle.SetValue(true);
    Tap({0, 0});
    EXPECT_THAT(values, ElementsAre(true, false));
    EXPECT_FALSE(toggle.onMark->activeSelf());
}

TEST_F(WidgetInputTest, TypingGoesToTheSelectedField) {
    auto& label = AddWidget<LabelWidget>(root, {0, 0}, {100, 100});
    auto& field = label.object().Add<TextInput>();
    field.label = label;
    field.SetDefaultText("Name");
    field.onSubmit.Add([this] { ++clicks; });

    WidgetInput::Type("lost");
    EXPECT_EQ(label.text(), "Name");
    Tap({0, 0});
    WidgetInput::Type("aé語");
    // Takes away a whole character, although 語 is three bytes long in UTF-8. The default text was
    // only a hint and is not part of what was typed.
    WidgetInput::PressKey(KeyCode::Backspace);
    WidgetInput::PressKey(KeyCode::Return);
    EXPECT_EQ(label.text(), "aé");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, TheSurveyListsWhatCanBeSeenAndTapped) {
    SceneObject& list = AddPanel(root, 1, {100, -100, 200, 200}).object();
    // Spans 60 to 160 in height while the list is cut off at 100. Its center at 110 is hidden, so
    // the survey has to name a point in the visible strip, and the hit test below confirms it.
    Button& halfHidden = AddButton(list, {200, 110});
    // The other three are left out for one reason each: this one is clipped away, the next is
    // disabled and the last is covered by the box.
    AddButton(list, {200, 300});
    AddButton(root, {-200, 0}).SetIsEnabled(false);
    AddButton(root, {0, 0});
    AddBox(root, {0, 0}, 1);

    const auto targets = WidgetSurvey::ReachableButtons();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].object, &halfHidden.object());
    EXPECT_EQ(WidgetInput::ObjectAt(targets[0].pixels), &halfHidden.object());

    auto& shown = AddWidget<LabelWidget>(list, {200, 0}, {50, 50});
    shown.SetText("shown");
    AddWidget<LabelWidget>(list, {200, 300}, {50, 50}).SetText("clipped");
    // Has no text and is therefore not listed, although nothing hides it.
    AddWidget<LabelWidget>(root, {0, 0}, {50, 50});
    EXPECT_THAT(WidgetSurvey::VisibleLabels(), ElementsAre(&shown));
}

}  // namespace
}  // namespace Tarvo
