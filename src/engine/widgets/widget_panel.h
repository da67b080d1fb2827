#pragma once

#include <vector>

#include "engine/widgets/widget_rect.h"

namespace Tarvo {

class Canvas;
class Widget;

/// A layer of the interface. It draws the widgets below it in the order of their depths, apart from
/// those of nested panels, which are layers of their own but share its alpha and its clipping.
class WidgetPanel : public WidgetRect {
public:
    /// Whether what lies outside the clip region is hidden and cannot be touched.
    bool clips = false;
    /// In the object's own space, before the clip offset.
    Rect clipRegion;
    /// Runs after the clip offset has changed.
    Action onClipMove;

    float alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }

    /// Moves the clip region. Scrolling moves the object one way and this the other.
    Vec2 clipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 offset);

    /// The clip region with its offset; for a panel that does not clip, the whole screen.
    Rect LocalBounds() const override;
    Rect FinalClipRegion() const { return LocalBounds(); }
    Vec2 ViewSize() const { return LocalBounds().size(); }

    /// The part of the screen that neither this panel nor one above it clips away.
    Rect VisibleWorldArea() const;

    /// The default render queue plus the depth: it places the panel among the other renderers.
    int renderQueue() const;

    /// Of two panels of one depth, the one farther from the camera is drawn first.
    bool IsDrawnBefore(const WidgetPanel& other) const;

protected:
    void Occupy(const Rect& area) override;
    void OnCreated() override;

private:
    class Painter;

    void Draw(Canvas& canvas);
    void Collect(const SceneObject& branch);

    float alpha_ = 1;
    Vec2 clipOffset_{0, 0};
    std::vector<const Widget*> widgets_;
    std::uint32_t widgetsVersion_ = 0;
};

}  // namespace Tarvo
