/*
 * Builds sprites, labels and animations for the world, taking design units and handing cells to
 * the objects. `Group` is the root of it: sprites, layers and labels each get a child object from
 * it, and the more special sprites adjust what `Sprite` returns. A new `WorldBuilder` only points
 * at its object, so it can be copied freely but must not outlive it.
 */
#include "content/theme/world_builder.h"

#include "content/theme/art.h"
#include "content/theme/sizes.h"
#include "content/theme/text_styles.h"
#include "scene/animation/animation_end_listener.h"
#include "storage/game/game_data.h"
#include "ui/localization/ui_localized_text.h"

namespace Tarvo {

AnimationEndListener& Animate(SceneObject& object, std::initializer_list<AnimationClip> clips) {
    auto& animation = object.Add<Animation>();
    for (const AnimationClip& clip : clips) animation.AddClip(clip);
    auto& listener = object.Add<AnimationEndListener>();
    // The listener watches the animation added just above, so the two belong on the same object.
    listener.anim = animation;
    return listener;
}

void PlayWhileActive(SceneObject& object, AnimationClip clip) {
    object.Add<Animation>().AddClip(std::move(clip)).playAutomatically = true;
}

WorldBuilder WorldBuilder::Group(std::string name, Vec2 at, float scale) const {
    SceneObject& group = object_->AddChild(std::move(name), {InCells(at), 0});
    // Scales what the group holds, not its own place, which is measured in the parent.
    group.transform().SetLocalScale({scale, scale, 1});
    return WorldBuilder(group);
}

WorldBuilder WorldBuilder::Layer(std::string name, std::string sortingLayer, Vec2 at) const {
    const WorldBuilder layer = Group(std::move(name), at);
    layer.object().Add<SortingGroup>().sortingLayer = std::move(sortingLayer);
    return layer;
}

SpriteRenderer& WorldBuilder::Sprite(std::string_view name, Vec2 at, Vec2 size) const {
    auto& renderer = Group(std::string(name), at).object().Add<SpriteRenderer>();
    renderer.sprite = Art(name);
    // A size of zero means none was given, and the renderer then keeps its own.
    if (size != Vec2(0)) renderer.size = InCells(size);
    return renderer;
}

SpriteRenderer& WorldBuilder::Shape(std::string_view name, Color color, Vec2 at, Vec2 size) const {
    SpriteRenderer& shape = Sprite(name, at, size);
    shape.color = color;
    return shape;
}

SpriteRenderer& WorldBuilder::Standing(std::string_view name, Vec2 at) const {
    SpriteRenderer& figure = Sprite(name, at);
    figure.pivot = {0.5F, 0};
    return figure;
}

SpriteRenderer& WorldBuilder::Tiles(std::string_view name, const Rect& area) const {
    // Sprites are placed by their middle, hence the area's center rather than a corner.
    SpriteRenderer& tiles = Sprite(name, area.center(), area.size());
    tiles.tiled = true;
    return tiles;
}

WorldLabel& WorldBuilder::Line(std::string_view text, Vec2 at, const TextStyle& style,
                               float width) const {
    auto& label = Group("Label", at).object().Add<WorldLabel>();
    label.style = style;
    label.box = {.size = {width, 0}, .wrap = false};
    // The whole key, "@" included, goes to the localizing component, and the label's own text is
    // left unset.
    if (text.starts_with('@')) {
        label.object().Add<UILocalizedText>().key = text;
    } else {
        label.text = text;
    }
    return label;
}

WorldBuilder::CrateParts WorldBuilder::Crate(int level) const {
    const std::string sprite = GameData::GetUnitSprite(level);
    // Braces evaluate from left to right, which puts the shadow lowest, then the face, then the
    // number. Moving these into the arguments of a plain call would lose that order.
    return {Shape(sprite, Colors::BLACK.WithAlpha(0.2F), {0, -4}), Sprite(sprite),
            Line(GameData::ConvertLevelToLabel(level), Sizes::CRATE_NUMBER_AT,
                 TextStyles::CrateNumber(), Sizes::CRATE_NUMBER_BOX.x)};
}

// The label starts empty for the caller to fill, with a width of 76 against the 96 of a crate's
// number.
WorldLabel& WorldBuilder::Coin() const {
    Sprite("Crate_Coin");
    return Line("", {0, 2}, TextStyles::CrateNumber(), 76);
}

}  // namespace Tarvo
