/*
 * Draws the widgets of a panel as one renderer, back to front, with the tint, scale and clipping
 * that they inherit. Creating a panel adds a Painter to its object, which calls the panel's Draw
 * and keeps the render queue in step with the depth. Draw reuses its list of widgets until the
 * structure version changes. Nested panels are left out of that list because they have painters of
 * their own.
 */
#include "engine/widgets/widget_panel.h"

#include <algorithm>

#include "engine/draw/canvas.h"
#include "engine/draw/renderers/renderer.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_root.h"

namespace Tarvo {
namespace {

/// What the alphas and highlights of a rect and of those that it lies in add up to.
struct Appearance {
    Color tint;
    /// A world point p is drawn at p * scale + shift.
    float scale = 1;
    Vec2 shift{0, 0};

    Mat4 Apply(const Mat4& localToWorld) const {
        if (scale == 1) return localToWorld;
        // The scale fills the whole diagonal, so z is set back to 1 to keep depths, and the last
        // column is replaced to hold the shift with a w of 1.
        Mat4 squash(scale);
        squash[2][2] = 1;
        squash[3] = Vec4(shift, 0, 1);
        return squash * localToWorld;
    }
};

Appearance AppearanceOf(const WidgetRect& innermost) {
    Appearance total;
    for (const WidgetRect* rect = &innermost; rect != nullptr; rect = rect->parentRect()) {
        total.tint = total.tint * rect->highlight.tint;
        total.tint.a *= rect->alpha();
        if (const float scale = rect->highlight.scale; scale != 1) {
            total.scale *= scale;
            // Keeps the rect's centre in place while it scales. A centre at x 100 with scale 1.2
            // gives shift -20, so 100 stays and 110 goes to 112. A parent centred at 0 with scale
            // 0.5 then makes it scale 0.6 and shift -10, which takes 110 to 56, half of 112.
            total.shift = total.shift * scale + rect->WorldBounds().center() * (1 - scale);
        }
    }
    return total;
}

}  // namespace

/// The panel's place among the renderers.
class WidgetPanel::Painter final : public Renderer {
public:
    explicit Painter(WidgetPanel& panel) : panel_(panel) { renderQueue = panel.renderQueue(); }

    void Draw(Canvas& canvas) override {
        if (panel_ && panel_->isActiveAndEnabled()) panel_->Draw(canvas);
    }

private:
    void OnLateFrame() override {
        // Read again in each late frame, so a changed depth takes effect without a new painter.
        if (panel_) renderQueue = panel_->renderQueue();
    }

    Ref<WidgetPanel> panel_;
};

int WidgetPanel::renderQueue() const {
    return Renderer::DEFAULT_RENDER_QUEUE + depth;
}

bool WidgetPanel::IsDrawnBefore(const WidgetPanel& other) const {
    const float distance = transform().position().z;
    const float otherDistance = other.transform().position().z;
    if (depth == other.depth && distance != otherDistance) return distance > otherDistance;
    return IsBehind(other);
}

void WidgetPanel::SetClipOffset(Vec2 offset) {
    if (std::exchange(clipOffset_, offset) != offset) onClipMove();
}

Rect WidgetPanel::LocalBounds() const {
    if (clips) {
        const Vec2 min = clipRegion.min() + clipOffset_;
        return {min.x, min.y, clipRegion.width, clipRegion.height};
    }
    // The object's scale is left out, so that what is anchored here grows with a dialog's pop.
    const Rect screen = WidgetRoot::ScreenArea();
    const Vec2 min = screen.min() - Vec2(transform().position());
    return {min.x, min.y, screen.width, screen.height};
}

Rect WidgetPanel::VisibleWorldArea() const {
    const Rect outer = panel() ? panel()->VisibleWorldArea() : WidgetRoot::ScreenArea();
    // WorldBounds is an upright box, so a rotated clip region clips to the box around it.
    return clips ? outer.Intersection(WorldBounds()) : outer;
}

// The screen cannot be moved, so only a clip region follows anchors. The object stays where
// scrolling has put it.
void WidgetPanel::Occupy(const Rect& area) {
    if (!clips) return;
    // Undoes what LocalBounds and the object's position add. For an area starting at x 50, an
    // object at 30 and a clip offset of -30, the region starts at 50 - 30 + 30 = 50.
    const Vec2 min = area.min() - Vec2(transform().localPosition()) - clipOffset_;
    clipRegion = {min.x, min.y, area.width, area.height};
}

void WidgetPanel::OnCreated() {
    WidgetRect::OnCreated();
    object().Add<Painter>(*this);
}

void WidgetPanel::Collect(const SceneObject& branch) {
    for (Component& component : branch.components()) {
        const auto* widget = dynamic_cast<Widget*>(&component);
        if (widget && widget->isActiveAndEnabled()) widgets_.push_back(widget);
    }
    for (const SceneObject& child : branch.children()) {
        if (child.activeInScene() && !child.Get<WidgetPanel>()) Collect(child);
    }
}

void WidgetPanel::Draw(Canvas& canvas) {
    // The list holds plain pointers, so it must be rebuilt before use whenever a rect has been
    // made, switched or destroyed.
    if (std::exchange(widgetsVersion_, structureVersion()) != structureVersion()) {
        widgets_.clear();
        Collect(object());
    }
    const auto isBehind = [](const Widget* a, const Widget* b) { return a->IsBehind(*b); };
    // Checked in each draw because the order can change while the list stays the same.
    if (!std::ranges::is_sorted(widgets_, isBehind)) std::ranges::sort(widgets_, isBehind);

    const Rect visible = VisibleWorldArea();
    if (visible.empty()) return;
    const Canvas::Scope panelScope(canvas);
    if (visible != WidgetRoot::ScreenArea()) {
        canvas.SetTransform(Mat4(1));
        canvas.Clip(visible);
    }
    for (const Widget* widget : widgets_) {
        const Appearance appearance = AppearanceOf(*widget);
        if (appearance.tint.a < Widget::LEAST_VISIBLE_ALPHA) continue;
        const Canvas::Scope widgetScope(canvas);
        canvas.SetTransform(appearance.Apply(widget->transform().localToWorld()));
        // The colour's own alpha is left out here, since the opacity already comes from `alpha()`
        // through AppearanceOf.
        canvas.Tint(appearance.tint * widget->color.WithAlpha(1));
        widget->Draw(canvas);
    }
}

}  // namespace Tarvo
