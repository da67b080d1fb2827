#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/widgets/widget_events.h"

namespace Tarvo {

/// What the toolkit knows of the mouse or of one finger.
struct WidgetTouch {
    /// `MOUSE_POINTER`, or a finger's number.
    int id = 0;
    /// In screen pixels.
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// `position` in the interface's world.
    Vec3 worldPosition{0, 0, 0};
    bool isPressed = false;
    bool isDragging = false;
    /// The object that took the press, and the one that its drag is over.
    Ref<SceneObject> pressed;
    Ref<SceneObject> draggedOver;
};

/// Routes pointers, the wheel and typing to the `IWidgetEvents` of the objects they are meant for.
/// The topmost touch box under a press takes it, and then it is no gesture.
namespace WidgetInput {

/// How far a press moves, in design units, before it is a drag.
inline constexpr float DRAG_THRESHOLD = 12;
inline constexpr float DOUBLE_CLICK_SECONDS = 0.35f;
inline constexpr float TOOLTIP_SECONDS = 1;

/// Starts listening to the engine's input. The widget root calls it.
void Attach();

/// Shows a tooltip that has become due. The widget root calls it in every frame.
void Update();

/// The pointer that the running event is about, or that the last one was.
const WidgetTouch& currentTouch();

/// The record of a pointer, which is made when there is none.
const WidgetTouch& GetTouch(int id);

/// How many pointers are down. One that is being released no longer counts.
int activeTouchCount();

/// The object that a press at these screen pixels would go to, or null.
SceneObject* ObjectAt(Vec2 pixels);

/// Sets the object that gets the events which reach no touch box. They are gestures all the same.
void SetFallThrough(SceneObject* object);

void Select(SceneObject* object);

/// Sends typing to the selected object, or without one to the fall-through object.
void Type(std::string_view text);
void PressKey(KeyCode key);

}  // namespace WidgetInput

}  // namespace Tarvo
