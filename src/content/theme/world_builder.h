#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/draw/renderers/sorting_group.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/text/world_label.h"

namespace Tarvo {

class AnimationEndListener;

/// Design units as units of the world, in which a cell of the board measures 1.
template <class Length>
constexpr Length InCells(Length designUnits) {
    return designUnits / DESIGN_UNITS_PER_WORLD_UNIT;
}

/// Lets the object play the clips, of which the first is the default one.
AnimationEndListener& Animate(SceneObject& object, std::initializer_list<AnimationClip> clips);
/// Plays the clip from its start whenever the object becomes active.
void PlayWhileActive(SceneObject& object, AnimationClip clip);

/// The sorting layers of the world. The units have the one between these to themselves.
namespace WorldLayer {
inline constexpr char BEHIND_UNITS[] = "Background";
inline constexpr char OVER_UNITS[] = "Foreground";
}  // namespace WorldLayer

/// What `Builder` is to the interface, for the world that the board stands in. Places and sizes are
/// in design units, and what is added later lies on top. Clips move these objects in cells.
class WorldBuilder {
public:
    struct CrateParts {
        SpriteRenderer& shadow;
        SpriteRenderer& face;
        WorldLabel& number;
    };

    explicit WorldBuilder(SceneObject& object) : object_(&object) {}

    SceneObject& object() const { return *object_; }

    WorldBuilder Group(std::string name, Vec2 at = {}, float scale = 1) const;
    /// A group whose content is sorted, tinted and faded as one.
    WorldBuilder Layer(std::string name, std::string sortingLayer = "Default", Vec2 at = {}) const;

    /// Its object bears the sprite's name. Without a size it is as large as it was drawn.
    SpriteRenderer& Sprite(std::string_view name, Vec2 at = {}, Vec2 size = {}) const;
    SpriteRenderer& Shape(std::string_view name, Color color, Vec2 at, Vec2 size = {}) const;
    /// A sprite that stands with its lower edge on `at`.
    SpriteRenderer& Standing(std::string_view name, Vec2 at = {}) const;
    SpriteRenderer& Tiles(std::string_view name, const Rect& area) const;

    /// Stays on one line and shrinks to fit the width. A text that begins with "@" is a key.
    WorldLabel& Line(std::string_view text, Vec2 at, const TextStyle& style, float width) const;

    /// A numbered crate that fills a cell.
    CrateParts Crate(int level = 1) const;
    /// A coin that fills a cell; the label is for its worth.
    WorldLabel& Coin() const;

private:
    SceneObject* object_;
};

}  // namespace Tarvo
