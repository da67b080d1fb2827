/*
 * Resolves an atlas and a sprite name to the picture that the base class shows. Changing either
 * one looks the sprite up again.
 */
#include "engine/widgets/sprite_widget.h"

#include "engine/draw/pictures/atlas.h"

namespace Tarvo {

void SpriteWidget::SetSprite(std::string_view atlasName, std::string_view spriteName) {
    // The name is stored before SetAtlas, whose lookup would otherwise search the new atlas for
    // the old name.
    spriteName_ = spriteName;
    SetAtlas(&Atlas::Get(atlasName));
    const bool hasBorder = picture() && picture()->border != SpriteBorder{};
    if (hasBorder && type == SpriteType::Simple) type = SpriteType::Sliced;
}

void SpriteWidget::SetAtlas(const Atlas* atlas) {
    atlas_ = atlas;
    FindPicture();
}

void SpriteWidget::SetSpriteName(std::string_view spriteName) {
    if (spriteName == spriteName_) return;
    spriteName_ = spriteName;
    FindPicture();
}

void SpriteWidget::FindPicture() {
    SetPicture(atlas_ ? atlas_->Find(spriteName_) : nullptr);
}

}  // namespace Tarvo
