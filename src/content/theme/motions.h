#pragma once

namespace Tarvo {

class SceneObject;
class TweenAlpha;

/// Endless motions that bring a template to life. None belongs on a direct child of a panel's
/// root, whose tweeners the panel plays to open and to close.
namespace Motions {

/// As long as a dialog's pop, which what comes and goes with a dialog lasts too.
constexpr float POP_SECONDS = 0.24F;

/// Swells by that share of its size and back.
void Pulse(SceneObject& object, float amount = 0.06F, float seconds = 0.6F);
/// Rises by `height` and sinks back.
void Bob(SceneObject& object, float height = 12, float seconds = 1);
/// Rocks that far to either side.
void Sway(SceneObject& object, float degrees = 4, float seconds = 1.2F);
/// The one motion that ends: once the object is shown, it springs up from that share of its size,
/// and fades in as it grows when it grows from nothing.
void PopIn(SceneObject& object, float from = 0, float delay = 0);
/// Turns clockwise.
void Spin(SceneObject& object, float secondsPerTurn);
/// Another that ends: fades the object in as `WidgetUtil::FadeActive` shows it, over a dialog's
/// pop, and out as it hides it. Returns the fade, which waits to be played.
TweenAlpha& FadeIn(SceneObject& object);

}  // namespace Motions

}  // namespace Tarvo
