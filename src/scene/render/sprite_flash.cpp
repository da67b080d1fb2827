/*
 * Gives the sprite renderer a flash material of its own at creation, then fades that material's
 * flash amount in a routine, one step a frame.
 */
#include "scene/render/sprite_flash.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/routine/waits.h"

namespace Tarvo {

void SpriteFlash::Flash() {
    // Two fades running at once would both write the flash amount.
    task_.Stop();
    task_ = StartRoutine(Fade());
}

void SpriteFlash::OnCreated() {
    auto* renderer = object().Get<SpriteRenderer>();
    // `mat_` keeps the blank material it was initialised with, so later property writes still have
    // a target.
    if (!renderer) return Log::Error("\"{}\" has no sprite to flash", name());
    renderer->material = mat_ = CloneMaterial(renderer->material, Shaders::FLASH);
}

void SpriteFlash::OnBeforeFirstFrame() {
    mat_->properties.SetColor("_FlashColor", color);
}

Routine SpriteFlash::Fade() {
    // A duration of 0 skips the loop and its division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta();
        mat_->properties.SetFloat("_FlashAmount", 1 - elapsed / duration);
        co_await NextFrame();
    }
    mat_->properties.SetFloat("_FlashAmount", 0);
}

}  // namespace Tarvo
