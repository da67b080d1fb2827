#pragma once

#include "engine/draw/renderers/material.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// Covers the sprite on its object with a colour that fades away.
class SpriteFlash final : public Component {
public:
    /// Read in the first frame; its alpha plays no part.
    Color color = Colors::CLEAR;
    float duration = 0;

    /// Starts from the top, also while a flash is fading.
    void Flash();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    Routine Fade();

    MaterialPtr mat_ = std::make_shared<Material>();
    RoutineHandle task_;
};

}  // namespace Tarvo
