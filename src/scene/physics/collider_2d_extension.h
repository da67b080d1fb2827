#pragma once

#include <cmath>
#include <span>

#include "engine/physics/collider_2d.h"
#include "scene/physics/layer_extension.h"

/// Casts that keep the hits on some layers. Each writes as many as fit to the start of `results`,
/// the nearest first, and returns their number. Without a direction it goes along the origin's up.
namespace Tarvo::Collider2DExtension {

/// A shape cast looks at this many of the nearest hits, whatever their layers.
inline constexpr std::size_t MAX_HITS = 16;

int Cast2D(const Collider2D& origin, Vec2 direction, std::span<Hit2D> results,
           float distance = INFINITY, int layerMask = LayerExtension::ALL_LAYERS);

/// A ray, which has at most one hit.
int Cast2D(const Transform& origin, Vec2 direction, std::span<Hit2D> results,
           float distance = INFINITY, int layerMask = LayerExtension::ALL_LAYERS);

inline int Cast2D(const Collider2D& origin, std::span<Hit2D> results, float distance = INFINITY,
                  int layerMask = LayerExtension::ALL_LAYERS) {
    return Cast2D(origin, origin.transform().up(), results, distance, layerMask);
}

inline int Cast2D(const Transform& origin, std::span<Hit2D> results, float distance = INFINITY,
                  int layerMask = LayerExtension::ALL_LAYERS) {
    return Cast2D(origin, origin.up(), results, distance, layerMask);
}

}  // namespace Tarvo::Collider2DExtension
