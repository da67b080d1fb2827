#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/picture_widget.h"

namespace Tarvo {

class Atlas;

/// Shows a sprite of an atlas by its name; a name that the atlas lacks shows nothing.
class SpriteWidget : public PictureWidget {
public:
    /// Takes the baked atlas of that name. A sprite with a border makes a simple widget sliced.
    void SetSprite(std::string_view atlasName, std::string_view spriteName);

    /// Null until one is set.
    const Atlas* atlas() const { return atlas_; }
    void SetAtlas(const Atlas* atlas);

    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string_view spriteName);

private:
    void FindPicture();

    const Atlas* atlas_ = nullptr;
    std::string spriteName_;
};

}  // namespace Tarvo
