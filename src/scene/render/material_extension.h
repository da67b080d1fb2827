#pragma once

#include "engine/draw/renderers/material.h"

/// Changes to a material's main colour.
namespace Tarvo::MaterialExtension {

inline void SetColor(Material& material, Color color) {
    material.color = color;
}

inline void SetAlpha(Material& material, float alpha) {
    material.color.a = alpha;
}

/// Replaces the colour with a grey, and keeps the alpha.
inline void SetBrightness(Material& material, float rate) {
    material.color = {rate, rate, rate, material.color.a};
}

}  // namespace Tarvo::MaterialExtension
