/*
 * Changes sprites, texts, active states and tweeners on existing widgets. The tweener overloads
 * take what the caller left out from the tweener itself, write the start and the space first, and
 * end in one helper that sets the target and restarts the run. The list forms do the same to each
 * entry.
 */
#include "ui/util/widget_extension.h"

#include "engine/draw/pictures/atlas.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"

namespace Tarvo::WidgetExtension {
namespace {

template <class Tweener>
Tweener& RestartTowards(Tweener& tween, float duration, Vec3 to) {
    // The target is written before the restart, and the tweener's own delay is passed on so that
    // the restart keeps it.
    tween.to = to;
    return WidgetTweener::Begin<Tweener>(tween.object(), duration, tween.delay);
}

}  // namespace

void ChangeSprite(SpriteWidget& sprite, std::string_view spriteName, bool pixelPerfect) {
    if (spriteName.empty() || !sprite.atlas() || !sprite.atlas()->Find(spriteName)) return;
    sprite.SetSpriteName(spriteName);
    // This has to follow the new name, since the size is taken from the sprite then shown.
    if (pixelPerfect) sprite.MakePixelPerfect();
}

void ChangeSprite(const std::vector<Ref<SpriteWidget>>& sprites, std::string_view spriteName,
                  bool pixelPerfect) {
    for (const Ref<SpriteWidget>& sprite : sprites) ChangeSprite(*sprite, spriteName, pixelPerfect);
}

void ToggleActive(Carrier widget) {
    // An object that is on itself but below an inactive parent counts as inactive here, so the
    // call asks for on.
    ToggleActive(widget, !widget->activeInScene());
}

void ToggleActive(Carrier widget, bool active) {
    SceneObjectExtension::ToggleActive(widget, active);
}

void SetText(LabelWidget& label, std::string_view text) {
    label.SetText(text);
}

void SetText(const std::vector<Ref<LabelWidget>>& labels, std::string_view text) {
    for (const Ref<LabelWidget>& label : labels) label->SetText(text);
}

TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 to) {
    return RestartTowards(tween, duration, to);
}

TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 to, bool worldSpace) {
    return Begin(tween, duration, tween.from, to, worldSpace);
}

TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 from, Vec3 to) {
    return Begin(tween, duration, from, to, tween.worldSpace);
}

TweenPosition& Begin(TweenPosition& tween, float duration, Vec3 from, Vec3 to, bool worldSpace) {
    tween.from = from;
    tween.worldSpace = worldSpace;
    return RestartTowards(tween, duration, to);
}

TweenScale& Begin(TweenScale& tween, float duration, Vec3 to) {
    return RestartTowards(tween, duration, to);
}

TweenScale& Begin(TweenScale& tween, float duration, Vec3 from, Vec3 to) {
    tween.from = from;
    return Begin(tween, duration, to);
}

TweenRotation& Begin(TweenRotation& tween, float duration, Quat to) {
    // The tweener holds its ends as Euler angles, so a rotation is converted first.
    return RestartTowards(tween, duration, EulerFromRotation(to));
}

TweenRotation& Begin(TweenRotation& tween, float duration, Quat from, Quat to) {
    tween.from = EulerFromRotation(from);
    return Begin(tween, duration, to);
}

TweenPosition& Replay(TweenPosition& tween, Vec3 from, Vec3 to) {
    // The restart makes the run linear, so the ease is saved before it and put back after.
    const Ease ease = tween.ease;
    TweenPosition& replayed = Begin(tween, tween.duration, from, to);
    replayed.ease = ease;
    return replayed;
}

TexturePtr ToTexture2D(const SpriteWidget& sprite, bool useAlpha) {
    if (!sprite.picture()) return nullptr;
    const Image page = sprite.picture()->texture->Read();
    const Rect part =
        sprite.picture()->rect.Intersection(Rect::FromCorners(Vec2(0), Vec2(page.size)));
    // The rect counts y from the bottom, the page counts rows from the top. On a page 64 high, a
    // part from y 40 to 60 starts at row 64 - 60 = 4.
    const Vec2i topLeft(part.x, float(page.size.y) - part.max().y);
    Image copy{Vec2i(part.size())};
    for (int y = 0; y < copy.size.y; ++y) {
        for (int x = 0; x < copy.size.x; ++x) {
            const Pixel pixel = page.At(topLeft.x + x, topLeft.y + y);
            copy.At(x, y) = useAlpha || pixel.a != 0 ? pixel : Pixel::From(Colors::WHITE);
        }
    }
    return std::make_shared<Texture>(copy);
}

}  // namespace Tarvo::WidgetExtension
