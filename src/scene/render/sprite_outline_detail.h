#pragma once

#include "engine/draw/renderers/sprite_renderer.h"

namespace Tarvo {

/// Gives a sprite a coloured rim while it is enabled.
class SpriteOutlineDetail final : public Component {
public:
    /// The resource "Materials/SpriteOutlineDetail", or else a plain outline material.
    static const MaterialPtr& DEFAULT_MATERIAL();

    Ref<SpriteRenderer> spriteRenderer;
    /// In pixels of the sprite.
    float outlineSize = 1;
    Color color = Colors::WHITE;

    /// Takes up a change of the size or the colour.
    void UpdateOutline();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    MaterialPtr ownMaterial_;
};

}  // namespace Tarvo
