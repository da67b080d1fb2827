/*
 * Swaps the renderer's material for a shared outline material while enabled. Size and colour go
 * into the renderer's own properties, so sprites that share the material can have different rims.
 */
#include "scene/render/sprite_outline_detail.h"

#include "engine/base/resources.h"
#include "engine/engine.h"

namespace Tarvo {

const MaterialPtr& SpriteOutlineDetail::DEFAULT_MATERIAL() {
    // The engine's, as its resources are.
    struct Default {
        MaterialPtr material = Resources<Material>::Load("Materials/SpriteOutlineDetail");
    };
    // A reference, so that the fallback made below is stored and later calls find it.
    MaterialPtr& material = EngineState<Default>().material;
    if (!material) material = CloneMaterial(nullptr, Shaders::OUTLINE);
    return material;
}

void SpriteOutlineDetail::UpdateOutline() {
    spriteRenderer->properties.SetFloat("_OutlineSize", outlineSize);
    spriteRenderer->properties.SetColor("_OutlineColor", color);
}

void SpriteOutlineDetail::OnEnabled() {
    // Keeps the previous material for `OnDisabled` to put back.
    ownMaterial_ = std::exchange(spriteRenderer->material, DEFAULT_MATERIAL());
    UpdateOutline();
}

void SpriteOutlineDetail::OnDisabled() {
    if (spriteRenderer) spriteRenderer->material = ownMaterial_;
}

}  // namespace Tarvo
