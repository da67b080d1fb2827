#pragma once

#include "engine/draw/pictures/texture.h"
#include "engine/widgets/picture_widget.h"

namespace Tarvo {

/// Shows a picture that is handed to it: a whole texture, or a sprite of any atlas.
class TextureWidget : public PictureWidget {
public:
    /// Null while nothing is shown.
    TexturePtr mainTexture() const { return picture() ? picture()->texture : nullptr; }

    /// Set the texture again when its size has changed.
    void SetMainTexture(TexturePtr texture);

    using PictureWidget::SetPicture;
};

}  // namespace Tarvo
