/*
 * Measures the sprite once at creation, and later scales the object to a requested width in
 * pixels.
 */
#include "scene/render/sprite_object.h"

#include "engine/draw/renderers/sprite_renderer.h"

namespace Tarvo {

void SpriteObject::SetSize(float pixels) {
    size_ = pixels;
    // A sprite 64 pixels wide that is set to 32 gets a scale of 0.5. Without a measured width the
    // scale stays as it is.
    if (pixelSize_.x > 0) transform().SetLocalScale(pixels / pixelSize_.x);
}

void SpriteObject::SetColor(Color color) {
    sprite->color = color;
}

void SpriteObject::OnCreated() {
    if (!sprite || !sprite->sprite) return;
    pixelsPerUnit_ = sprite->sprite->pixelsPerUnit;
    pixelSize_ = sprite->sprite->rect.size();
}

}  // namespace Tarvo
