#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Tarvo {

class Widget;
class WidgetPanel;

/// Makes its object take the presses that land on it. It lies as deep as the object's own widget
/// or, without one, as the hindmost widget below it, and takes nothing while that is faded out. A
/// cover that is not to be seen is therefore a plain `Widget` rather than a clear sprite.
class TouchBox : public Component {
public:
    /// In the object's own space. Without it the box is the object's widget, or else the box round
    /// the widgets below it.
    std::optional<Rect> area;
    /// Added on every side.
    float padding = 0;

    /// The object's box, which is added when it has none.
    static TouchBox& Of(SceneObject& object);

    /// The box that takes a press at a point of the interface's world, or null.
    static TouchBox* TopmostAt(Vec2 worldPoint);

    Rect LocalBounds() const;

    /// The panel that it lies in, or null; it takes nothing without one.
    WidgetPanel* panel() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    const Widget* DepthWidget() const;
    bool Covers(Vec2 worldPoint) const;
    bool IsBehind(const TouchBox& other) const;
};

}  // namespace Tarvo
