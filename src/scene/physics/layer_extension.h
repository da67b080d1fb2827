#pragma once

#include "engine/scene/component.h"

/// A layer mask has one bit for each of the 32 layers.
namespace Tarvo::LayerExtension {

inline constexpr int ALL_LAYERS = -1;

/// Only the low five bits of `layer` count.
constexpr bool Contains(int layerMask, int layer) {
    return (layerMask >> (layer & 31) & 1) != 0;
}

inline bool Contains(int layerMask, const SceneObject& object) {
    return Contains(layerMask, object.layer);
}

inline bool Contains(int layerMask, const Component& collider) {
    return Contains(layerMask, collider.object());
}

}  // namespace Tarvo::LayerExtension
