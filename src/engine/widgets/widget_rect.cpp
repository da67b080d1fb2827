/*
 * Places rects by their anchors and finds the rect and panel that each one lies in. Setting
 * anchors, being enabled and, if so configured, each late frame lead to UpdateAnchors, which
 * computes the new area in the parent transform's space and hands it to Occupy. Ancestors are
 * looked up on demand and cached under a structure version that all rects share, which the
 * lifecycle hooks here advance.
 */
#include "engine/widgets/widget_rect.h"

#include <array>

#include "engine/scene/world.h"
#include "engine/widgets/widget_panel.h"

namespace Tarvo {
namespace {

std::uint32_t rectsMade = 0;
// Starts at 1 because a panel's stored version starts at 0, which must not pass for a list already
// collected.
std::uint32_t rectChanges = 1;

std::array<Vec3, 4> CornersInWorld(const Rect& area, const Transform& from) {
    const Vec2 min = area.min();
    const Vec2 max = area.max();
    return {from.ToWorld({min, 0}), from.ToWorld({min.x, max.y, 0}), from.ToWorld({max, 0}),
            from.ToWorld({max.x, min.y, 0})};
}

Rect BoxRound(const std::array<Vec3, 4>& corners) {
    Vec2 min(corners[0]);
    Vec2 max = min;
    for (const Vec3& corner : corners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return Rect::FromCorners(min, max);
}

/// The rect on `object` or the nearest above it. On one object a widget lies inside a panel.
WidgetRect* InnermostRect(const SceneObject* object) {
    for (; object != nullptr; object = object->parent()) {
        WidgetRect* found = nullptr;
        for (Component& component : object->components()) {
            auto* rect = dynamic_cast<WidgetRect*>(&component);
            // Only a panel gives way to a later find, so the first rect that is no panel wins,
            // whatever the order of the components.
            if (rect && (!found || dynamic_cast<WidgetPanel*>(found))) found = rect;
        }
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

Rect BoxInWorld(const Rect& area, const Transform& from) {
    return BoxRound(CornersInWorld(area, from));
}

Rect BoxInSpace(const Rect& area, const Transform& from, const Transform& to) {
    if (&from == &to) return area;
    // The corners go through the world one by one and are boxed only at the end. Boxing in the
    // world first would enlarge a rotated area twice.
    std::array<Vec3, 4> corners = CornersInWorld(area, from);
    for (Vec3& corner : corners) corner = to.ToLocal(corner);
    return BoxRound(corners);
}

WidgetRect::WidgetRect() : serial_(++rectsMade) {
    ++rectChanges;
}

float WidgetRect::FinalAlpha() const {
    const WidgetRect* parent = parentRect();
    return parent ? alpha() * parent->FinalAlpha() : alpha();
}

Rect WidgetRect::WorldBounds() const {
    return BoxInWorld(LocalBounds(), transform());
}

Rect WidgetRect::BoundsIn(const Transform& space) const {
    return BoxInSpace(LocalBounds(), transform(), space);
}

WidgetRect* WidgetRect::parentRect() const {
    if (ancestorsVersion_ != structureVersion()) FindAncestors();
    return parentRect_.get();
}

WidgetPanel* WidgetRect::panel() const {
    if (ancestorsVersion_ != structureVersion()) FindAncestors();
    return panel_.get();
}

void WidgetRect::FindAncestors() const {
    ancestorsVersion_ = structureVersion();
    // A panel does not lie in itself, so its search starts at the parent object, while another
    // rect on the same object has the panel as its parent.
    auto* beside = dynamic_cast<const WidgetPanel*>(this) ? nullptr : object().Get<WidgetPanel>();
    WidgetRect* parent = beside ? beside : InnermostRect(object().parent());
    parentRect_ = parent;
    panel_ = dynamic_cast<WidgetPanel*>(parent);
    // Asking the parent fills its cache too, and so on up to the nearest panel.
    if (parent && !panel_) panel_ = parent->panel();
}

std::uint32_t WidgetRect::structureVersion() {
    return rectChanges + World::instance().hierarchyVersion();
}

void WidgetRect::SetAnchor(SceneObject& target, float left, float bottom, float right, float top) {
    // Assigning the whole struct also resets the update mode and any `x` and `y` points from an
    // earlier PinTo.
    anchors = {.target = target,
               .left = AnchorPoint{0, left},
               .right = AnchorPoint{1, right},
               .bottom = AnchorPoint{0, bottom},
               .top = AnchorPoint{1, top}};
    UpdateAnchors();
}

void WidgetRect::PinTo(SceneObject& target, Pivot point, Vec2 offset) {
    const Vec2 relative = PivotOffset(point);
    anchors = {.target = target,
               .x = AnchorPoint{relative.x, offset.x},
               .y = AnchorPoint{relative.y, offset.y}};
    UpdateAnchors();
}

WidgetRect* WidgetRect::AnchorRect() {
    const SceneObject* target = anchors.target.get();
    WidgetRect* parent = parentRect();
    // The parent is tried first because InnermostRect prefers a widget to the panel beside it. For
    // a widget anchored to its own object, that would find the widget itself instead of its panel.
    if (parent && &parent->object() == target) return parent;
    WidgetRect* rect = InnermostRect(target);
    return rect == this ? parent : rect;
}

void WidgetRect::UpdateAnchors() {
    if (!isAnchored() || isFollowingAnchors_) return;
    WidgetRect* target = AnchorRect();
    if (target == nullptr) return;

    // The target settles first. The flag ends a ring of rects that are anchored to each other.
    isFollowingAnchors_ = true;
    // If A and B follow each other, A calls B, B's call back to A returns at once, B is placed by
    // A's present bounds, and then A by B's new ones.
    if (target->anchors.update == Anchors::Update::EveryFrame) target->UpdateAnchors();
    isFollowingAnchors_ = false;

    const Transform* space = transform().parent();
    const Rect frame = space ? target->BoundsIn(*space) : target->WorldBounds();
    const Vec2 origin(transform().localPosition());
    const Rect bounds = LocalBounds();
    // In the parent's space, like the frame. A local position of 30 and bounds from -50 with width
    // 100 give an area from -20 to 80. The rect's own scale and rotation are not applied.
    const Rect area{origin.x + bounds.x, origin.y + bounds.y, bounds.width, bounds.height};
    const Rect placed = anchors.Place(area, origin, frame);

    // Rounding errors must not make a resting rect move in every frame.
    constexpr float TOLERANCE = 0.002f;
    const Vec2 change =
        glm::max(glm::abs(placed.min() - area.min()), glm::abs(placed.size() - area.size()));
    if (change.x > TOLERANCE || change.y > TOLERANCE) Occupy(placed);
}

void WidgetRect::MoveBy(Vec2 distance) {
    transform().SetLocalPosition(transform().localPosition() + Vec3(distance, 0));
    // Without this the next anchor update would pull the rect back.
    anchors.Shift(distance);
}

// Overrides of these hooks must call them, as WidgetPanel does, or cached ancestors and widget
// lists go stale.
void WidgetRect::OnCreated() {
    ++rectChanges;
}

void WidgetRect::OnEnabled() {
    ++rectChanges;
    // Runs in every update mode, so a rect catches up with what its target did while it was
    // disabled.
    UpdateAnchors();
}

void WidgetRect::OnDisabled() {
    ++rectChanges;
}

void WidgetRect::OnDestroyed() {
    ++rectChanges;
}

void WidgetRect::OnLateFrame() {
    if (anchors.update == Anchors::Update::EveryFrame) UpdateAnchors();
}

}  // namespace Tarvo
