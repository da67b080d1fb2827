/*
 * Wraps a texture in a sprite that covers it all, measured before the pointer is moved away.
 */
#include "engine/widgets/texture_widget.h"

namespace Tarvo {

void TextureWidget::SetMainTexture(TexturePtr texture) {
    if (!texture) return SetPicture(nullptr);
    auto whole = std::make_shared<Sprite>();
    whole->rect = Rect::FromCorners(Vec2(0), texture->size());
    whole->texture = std::move(texture);
    SetPicture(std::move(whole));
}

}  // namespace Tarvo
