#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/anchors.h"
#include "engine/widgets/pivot.h"

namespace Tarvo {

class WidgetPanel;

/// What widgets and panels share: a rectangle in design units that can be anchored to another, and
/// an alpha that fades everything inside it. An override of a hook must call the base's.
class WidgetRect : public Component {
public:
    /// A passing change to how a rect and everything inside it is drawn, such as a button's press.
    /// It moves no transform and no touch box, so it never fights with a tweener.
    struct Highlight {
        Color tint;
        /// About the middle of the rect.
        float scale = 1;

        friend bool operator==(const Highlight&, const Highlight&) = default;
    };

    /// Among the widgets of one panel, or among panels: the greater is drawn later and touched
    /// first. Of equal depths, the one created later counts as the greater.
    int depth = 0;
    Anchors anchors;
    Highlight highlight;

    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    /// The product of its own alpha and those of the rects that it lies in.
    float FinalAlpha() const;

    /// The rectangle in the object's own space.
    virtual Rect LocalBounds() const = 0;

    /// The upright box round the rectangle, in the world or in the local space of `space`.
    Rect WorldBounds() const;
    Rect BoundsIn(const Transform& space) const;

    /// The nearest rect that it lies in, or null. A widget lies in a panel on its own object.
    WidgetRect* parentRect() const;

    /// The nearest panel that it lies in, or null; never the rect itself.
    WidgetPanel* panel() const;

    bool IsBehind(const WidgetRect& other) const {
        return depth != other.depth ? depth < other.depth : serial_ < other.serial_;
    }

    bool isAnchored() const { return static_cast<bool>(anchors.target); }

    /// Ties each edge to the same edge of `target`, that far to the right or above.
    void SetAnchor(SceneObject& target, float left = 0, float bottom = 0, float right = 0,
                   float top = 0);

    /// Keeps the object's position at `offset` from a point of `target`.
    void PinTo(SceneObject& target, Pivot point, Vec2 offset = {0, 0});

    /// Follows the anchors now rather than late in the frame.
    void UpdateAnchors();

    /// Moves the object in its parent's space and takes its anchors along.
    void MoveBy(Vec2 distance);

protected:
    WidgetRect();

    /// Makes the rectangle cover `area` of the parent's space, as far as its own scale is 1.
    virtual void Occupy(const Rect& area) = 0;

    /// Changes whenever a rect appears, disappears or may have come to lie in another.
    static std::uint32_t structureVersion();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    void FindAncestors() const;
    WidgetRect* AnchorRect();

    std::uint32_t serial_;
    mutable std::uint32_t ancestorsVersion_ = 0;
    mutable Ref<WidgetRect> parentRect_;
    mutable Ref<WidgetPanel> panel_;
    bool isFollowingAnchors_ = false;
};

/// The upright box round a rectangle of the local space of `from`, in the world or in that of `to`.
Rect BoxInWorld(const Rect& area, const Transform& from);
Rect BoxInSpace(const Rect& area, const Transform& from, const Transform& to);

}  // namespace Tarvo
