#pragma once

#include "engine/widgets/widget_rect.h"

namespace Tarvo {

class Canvas;

/// A rectangle of the interface, drawn by the nearest panel above it. The plain one shows nothing:
/// it groups, anchors and fades what is inside it, or gives a touch box its area and depth.
class Widget : public WidgetRect {
public:
    /// Anything fainter than this is neither drawn nor touched.
    static constexpr float LEAST_VISIBLE_ALPHA = 0.001f;

    /// In design units. Sprites and labels take their content's size while it is zero.
    Vec2 size{0, 0};
    /// The point of the rectangle that lies at the object's position.
    Pivot pivot = Pivot::Center;
    /// Only its alpha is handed on to the rects inside.
    Color color;

    float alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// `size`, or the content's size where that stands in for it.
    virtual Vec2 FinalSize() const { return size; }
    Rect LocalBounds() const override;

    /// Running, not faded out, and with some part on the screen that no panel clips away.
    bool IsVisible() const;

    /// Sizes the widget so that its picture is shown as large as it was drawn.
    virtual void MakePixelPerfect() {}

    /// The render queue of the panel that draws it; none while no panel does.
    std::optional<int> renderQueue() const;

    /// For the panel, which has given the canvas this object's transform and the final colour.
    virtual void Draw(Canvas& /*canvas*/) const {}

protected:
    void Occupy(const Rect& area) override;
};

/// The box round the enabled widgets on `content` and on the active objects below it, in the local
/// space of `relativeTo`. Without any it is an empty box at the position of `content`.
Rect WidgetBounds(const Transform& relativeTo, SceneObject& content);

}  // namespace Tarvo
