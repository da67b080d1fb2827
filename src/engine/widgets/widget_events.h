#pragma once

#include <string_view>

#include "engine/math/vector.h"

namespace Tarvo {

class SceneObject;

/// The keys that mean something to a widget.
enum class KeyCode { Backspace, Return, Escape };

/// Derive a component from this to hear what happens to its object's touch box. While it is
/// enabled it hears the end of a press or a drag even if its object was switched off meanwhile.
/// `WidgetInput::currentTouch` tells which pointer an event is about.
class IWidgetEvents {
public:
    virtual void OnPress(bool /*pressed*/) {}
    /// After the release, when the press ended on the object and scrolled nothing.
    virtual void OnClick() {}
    /// After the second of two quick clicks.
    virtual void OnDoubleClick() {}
    /// The mouse came or left.
    virtual void OnHover(bool /*isOver*/) {}
    /// The object pressed last is the selected one.
    virtual void OnSelect(bool /*selected*/) {}
    /// In notches of the wheel, positive away from the player.
    virtual void OnScroll(float /*delta*/) {}
    /// The mouse has rested on the object, or has stopped doing so.
    virtual void OnTooltip(bool /*show*/) {}

    virtual void OnDragStart() {}
    /// In screen pixels. The first of a drag covers the whole way since the press.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// Before the release.
    virtual void OnDragEnd() {}

    /// A drag that began on `dragged` came onto this object, left it, or ended on it.
    virtual void OnDragOver(SceneObject& /*dragged*/) {}
    virtual void OnDragOut(SceneObject& /*dragged*/) {}
    virtual void OnDrop(SceneObject& /*dragged*/) {}

    /// Typing goes to the selected object. The return key is followed by `OnSubmit`.
    virtual void OnKey(KeyCode /*key*/) {}
    virtual void OnInput(std::string_view /*text*/) {}
    virtual void OnSubmit() {}

protected:
    ~IWidgetEvents() = default;
};

}  // namespace Tarvo
