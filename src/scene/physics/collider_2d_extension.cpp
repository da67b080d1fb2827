/*
 * Casts a shape or a ray and copies the hits on the wanted layers to the caller's span. Both casts
 * share the copying step, which keeps the order of the hits and stops when the span is full.
 */
#include "scene/physics/collider_2d_extension.h"

#include <algorithm>

namespace Tarvo::Collider2DExtension {
namespace {

int CopyOnLayers(const std::vector<Hit2D>& hits, int layerMask, std::span<Hit2D> results) {
    std::size_t count = 0;
    for (const Hit2D& hit : hits) {
        if (count == results.size()) break;
        if (LayerExtension::Contains(layerMask, *hit.collider)) results[count++] = hit;
    }
    return int(count);
}

}  // namespace

int Cast2D(const Collider2D& origin, Vec2 direction, std::span<Hit2D> results, float distance,
           int layerMask) {
    std::vector<Hit2D> hits = origin.Cast(direction, distance);
    // Cut before the layers are looked at: 16 nearer hits on other layers hide a wanted 17th.
    hits.resize(std::min(hits.size(), MAX_HITS));
    return CopyOnLayers(hits, layerMask, results);
}

int Cast2D(const Transform& origin, Vec2 direction, std::span<Hit2D> results, float distance,
           int layerMask) {
    // An empty span stays empty, as taking one element from it would be undefined.
    return CopyOnLayers(Collider2D::CastRay(origin.position(), direction, distance), layerMask,
                        results.first(results.empty() ? 0 : 1));
}

}  // namespace Tarvo::Collider2DExtension
