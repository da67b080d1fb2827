#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/pictures/texture.h"
#include "scene/objects/scene_object_extension.h"

namespace Tarvo {

class LabelWidget;
class SpriteWidget;
class TweenPosition;
class TweenRotation;
class TweenScale;

/// Shortcuts on widgets.
namespace WidgetExtension {

/// Does nothing unless the sprite's atlas has that name.
void ChangeSprite(SpriteWidget& sprite, std::string_view spriteName, bool pixelPerfect = false);
void ChangeSprite(const std::vector<Ref<SpriteWidget>>& sprites, std::string_view spriteName,
                  bool pixelPerfect = false);

/// Switches the widget's object to the opposite of whether it is active in the scene.
void ToggleActive(Carrier widget);
void ToggleActive(Carrier widget, bool active);

void SetText(LabelWidget& label, std::string_view text);
void SetText(const std::vector<Ref<LabelWidget>>& labels, std::string_view text);

/// Each restarts the tweener, after its own delay, as a single linear run to `to` with an empty
/// finish list. What is not given stays as it was.
TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 to);
TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 to, bool worldSpace);
TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 from, Vec3 to);
TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 from, Vec3 to, bool worldSpace);
TweenScale& Begin(TweenScale& tween, float duration, Vec3 to);
TweenScale& Begin(TweenScale& tween, float duration, Vec3 from, Vec3 to);
TweenRotation& Begin(TweenRotation& tween, float duration, Quat to);
TweenRotation& Begin(TweenRotation& tween, float duration, Quat from, Quat to);

/// As `Begin`, from `from` to `to` with the tweener's own duration and ease.
TweenPosition& Replay(TweenPosition& tween, Vec3 from, Vec3 to);

using ComponentExtension::GetOrAddComponent;
using SceneObjectExtension::ToggleItems;

/// A copy of the sprite's pixels, or null when it shows none. Without `useAlpha`, those that are
/// fully transparent become white.
TexturePtr ToTexture2D(const SpriteWidget& sprite, bool useAlpha = true);

}  // namespace WidgetExtension

}  // namespace Tarvo
