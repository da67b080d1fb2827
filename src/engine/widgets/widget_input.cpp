/*
 * Turns pointer, wheel and key input into widget events and picks the object that hears them. One
 * Router keeps a touch record per pointer: a press fixes the target, moves become a drag of that
 * target once they pass a threshold, and the release decides between click, drop and nothing.
 * Mouse events without a press drive hover and tooltips instead. The functions in WidgetInput are
 * a front to that router and share its selected and fall-through objects.
 */
#include "engine/widgets/widget_input.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/scrolling/drag_area.h"
#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"

namespace Tarvo {
namespace {

using ObjectRef = Ref<SceneObject>;

// By index and through a handle, because a receiver may add components or destroy the object.
template <class... Parameters, class... Args>
void Send(ObjectRef target, void (IWidgetEvents::*event)(Parameters...), Args&&... args) {
    // Handle and size are checked again at each step, so the loop ends if a receiver destroys the
    // target.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        Component& component = target->components()[i];
        auto* receiver = dynamic_cast<IWidgetEvents*>(&component);
        if (receiver && component.enabled()) Guarded([&] { (receiver->*event)(args...); });
    }
}

/// Tells the object in `holder` that it has lost a role, and `next` that it has it now.
void HandOver(ObjectRef& holder, ObjectRef next, void (IWidgetEvents::*event)(bool)) {
    if (holder == next) return;
    // The holder already names the new object while the old one hears false. A null `next` only
    // takes the role away.
    Send(std::exchange(holder, next), event, false);
    Send(next, event, true);
}

bool IsInsideClipping(const SceneObject& object) {
    for (const auto* panel = object.GetInParents<WidgetPanel>(); panel; panel = panel->panel()) {
        if (panel->clips) return true;
    }
    return false;
}

// A DragArea decides alone: if its scroll view is empty, nothing scrolls, even inside another
// scroll view.
ScrollView* ScrollViewMovedBy(const ObjectRef& object) {
    if (!object) return nullptr;
    const auto* area = object->Get<DragArea>();
    return area ? area->scrollView.get() : object->GetInParents<ScrollView>();
}

/// Turns the engine's pointer events into those of widgets.
class Router final : public InputLayer {
public:
    ObjectRef fallThrough;
    ObjectRef selected;
    std::map<int, WidgetTouch> touches;
    int currentId = 0;

    // Records stay after the release, and a map does not move its elements, so references to one
    // remain valid while other pointers are added.
    WidgetTouch& Touch(int id) {
        WidgetTouch& touch = touches[id];
        touch.id = id;
        return touch;
    }

    // An inactive selected object stays selected, but typing goes to the fall-through object until
    // it is active again.
    ObjectRef KeyTarget() const {
        return selected && selected->activeInScene() ? selected : fallThrough;
    }

    bool OnPointer(const PointerEvent& event) override {
        using enum PointerEvent::Phase;
        WidgetTouch& touch = Touch(currentId = event.pointer);
        // If the pointer still counts as pressed, that press is canceled first: its target gets
        // the closing events but no click.
        if (event.phase == Down) Release(touch, Ending::Canceled);
        const Vec2 delta = event.position - touch.position;
        touch.position = event.position;
        touch.worldPosition = Vec3(WidgetRoot::ScreenToWorld(event.position), 0);
        switch (event.phase) {
            case Down: return Press(touch);
            case Move: Drag(touch, delta); break;
            case Up: Release(touch, Ending::LetGo); break;
            case Cancel: Release(touch, Ending::Canceled); break;
        }
        // While the mouse is pressed, hover stays as it was. On Up the release has already cleared
        // `isPressed`, so the same event updates it.
        if (touch.id == MOUSE_POINTER && !touch.isPressed) {
            Hover(event.phase == Cancel ? nullptr : TargetAt(touch.position));
        }
        return false;
    }

    void OnWheel(float notches, Vec2 position) override {
        const ObjectRef target = TargetAt(position);
        if (ScrollView* view = ScrollViewMovedBy(target)) view->TurnWheel(notches);
        Send(target, &IWidgetEvents::OnScroll, notches);
    }

    void ShowDueTooltip() {
        if (!tooltipDue_ || Time::real() < *tooltipDue_) return;
        tooltipDue_.reset();
        HandOver(tooltipOwner_, hovered_, &IWidgetEvents::OnTooltip);
    }

private:
    enum class Ending { LetGo, Canceled };

    ObjectRef TargetAt(Vec2 pixels) const {
        const ObjectRef hit = WidgetInput::ObjectAt(pixels);
        return hit ? hit : fallThrough;
    }

    bool Press(WidgetTouch& touch) {
        const ObjectRef hit = WidgetInput::ObjectAt(touch.position);
        const bool isTaken = static_cast<bool>(hit);
        touch.isPressed = true;
        touch.pressPosition = touch.position;
        touch.pressed = isTaken ? hit : fallThrough;
        HideTooltip();
        Send(touch.pressed, &IWidgetEvents::OnPress, true);
        HandOver(selected, touch.pressed, &IWidgetEvents::OnSelect);
        // When Grab returns true, the drag starts without the threshold, so letting go inside a
        // clipping panel is then no click.
        if (ScrollView* view = ScrollViewMovedBy(hit); view && view->Grab(touch)) StartDrag(touch);
        return isTaken;
    }

    static void StartDrag(WidgetTouch& touch) {
        touch.isDragging = true;
        Send(touch.pressed, &IWidgetEvents::OnDragStart);
    }

    void Drag(WidgetTouch& touch, Vec2 delta) {
        if (!touch.isPressed || !touch.pressed || delta == Vec2(0)) return;
        if (!touch.isDragging) {
            // Measured from the press, not from the last move. With a density of 2 the threshold
            // is 24 pixels: three moves of 10 to the right send nothing, nothing, then a drag
            // start and a first delta of 30.
            delta = touch.position - touch.pressPosition;
            if (glm::length(delta) < WidgetInput::DRAG_THRESHOLD * Screen::density()) return;
            StartDrag(touch);
        }
        DragOver(touch, TargetAt(touch.position));
        Send(touch.pressed, &IWidgetEvents::OnDrag, delta);
    }

    static void DragOver(WidgetTouch& touch, ObjectRef over) {
        if (over == touch.draggedOver) return;
        const ObjectRef left = std::exchange(touch.draggedOver, over);
        if (touch.pressed) Send(left, &IWidgetEvents::OnDragOut, *touch.pressed);
        if (touch.pressed) Send(over, &IWidgetEvents::OnDragOver, *touch.pressed);
    }

    void Release(WidgetTouch& touch, Ending ending) {
        if (!std::exchange(touch.isPressed, false)) return;
        const ObjectRef pressed = touch.pressed;
        // Looked up before any event goes out, so receivers that move or hide objects do not
        // change where the pointer was let go. A canceled press has nothing under it and ends in
        // neither click nor drop.
        const ObjectRef under = ending == Ending::LetGo ? TargetAt(touch.position) : nullptr;
        if (touch.isDragging) {
            DragOver(touch, nullptr);
            Send(pressed, &IWidgetEvents::OnDragEnd);
        }
        Send(pressed, &IWidgetEvents::OnPress, false);
        if (pressed && under == pressed) {
            // A finger may slide on a button and still click it, but not when that scrolls a list.
            const bool scrolls = pressed == fallThrough || IsInsideClipping(*pressed);
            if (!touch.isDragging || !scrolls) Click(pressed);
        } else if (pressed && touch.isDragging) {
            Send(under, &IWidgetEvents::OnDrop, *pressed);
        }
        // Reset last, so that receivers of the events above can still read the drag from the
        // current touch.
        touch.isDragging = false;
        touch.pressed = nullptr;
    }

    void Click(ObjectRef target) {
        // A double click uses up the click before it. Of four clicks on one object at 0, 0.2, 0.4
        // and 0.6 seconds, all send OnClick, but only the second and fourth add OnDoubleClick.
        const bool isSecond = target == lastClicked_ &&
                              Time::real() - lastClickTime_ <= WidgetInput::DOUBLE_CLICK_SECONDS;
        lastClicked_ = isSecond ? nullptr : target;
        lastClickTime_ = Time::real();
        Send(target, &IWidgetEvents::OnClick);
        if (isSecond) Send(target, &IWidgetEvents::OnDoubleClick);
    }

    // Even a move within one object hides the tooltip and restarts the wait, while OnHover is sent
    // only when the object changes.
    void Hover(ObjectRef target) {
        HideTooltip();
        HandOver(hovered_, target, &IWidgetEvents::OnHover);
        tooltipDue_ = Time::real() + WidgetInput::TOOLTIP_SECONDS;
    }

    void HideTooltip() {
        tooltipDue_.reset();
        HandOver(tooltipOwner_, nullptr, &IWidgetEvents::OnTooltip);
    }

    ObjectRef hovered_;
    ObjectRef tooltipOwner_;
    std::optional<double> tooltipDue_;
    ObjectRef lastClicked_;
    double lastClickTime_ = 0;
};

Router& router() {
    return EngineState<Router>();
}

}  // namespace

namespace WidgetInput {

void Attach() {
    Input::SetLayer(&router());
}

void Update() {
    router().ShowDueTooltip();
}

const WidgetTouch& currentTouch() {
    return router().Touch(router().currentId);
}

const WidgetTouch& GetTouch(int id) {
    return router().Touch(id);
}

int activeTouchCount() {
    return static_cast<int>(std::ranges::count_if(
        router().touches, [](const auto& entry) { return entry.second.isPressed; }));
}

SceneObject* ObjectAt(Vec2 pixels) {
    const TouchBox* box = TouchBox::TopmostAt(WidgetRoot::ScreenToWorld(pixels));
    return box ? &box->object() : nullptr;
}

void SetFallThrough(SceneObject* object) {
    Attach();
    router().fallThrough = object;
}

void Select(SceneObject* object) {
    HandOver(router().selected, object, &IWidgetEvents::OnSelect);
}

void Type(std::string_view text) {
    Send(router().KeyTarget(), &IWidgetEvents::OnInput, text);
}

void PressKey(KeyCode key) {
    // Looked up once, so the submit goes to the object that got the key even if its handler moves
    // the selection.
    const ObjectRef target = router().KeyTarget();
    Send(target, &IWidgetEvents::OnKey, key);
    if (key == KeyCode::Return) Send(target, &IWidgetEvents::OnSubmit);
}

}  // namespace WidgetInput

}  // namespace Tarvo
