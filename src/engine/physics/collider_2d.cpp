/*
 * Answers casts by sweeping flat shapes through the world until they meet colliders. Each collider
 * turns its local outline into `Shape2D`s in the world, and `CastShapes` sweeps the cast shapes
 * against those of each enabled collider. `Cast` then removes the caster and its body's other
 * colliders from the hits, while `CastRay` keeps them all.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/math/direction.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/world.h"

namespace Tarvo {
namespace {

Shape2D Placed(std::vector<Vec2> corners, const Transform& place, Vec2 offset = {}) {
    for (Vec2& corner : corners) corner = place.ToWorld({corner + offset, 0});
    return {std::move(corners)};
}

std::vector<Hit2D> CastShapes(const std::vector<Shape2D>& shapes, Vec2 direction, float distance) {
    std::vector<Hit2D> hits;
    for (Collider2D* collider : World::instance().FindAll<Collider2D>()) {
        if (!collider->enabled()) continue;
        std::vector<Touch2D> touches;
        for (const Shape2D& target : collider->WorldShapes()) {
            for (const Shape2D& shape : shapes) {
                const auto touch = Sweep(shape, DirectionOf(direction), target);
                // `Sweep` has no end of its own, so touches farther than `distance` are dropped
                // here.
                if (touch && touch->distance <= distance) touches.push_back(*touch);
            }
        }
        if (touches.empty()) continue;
        // A collider with several shapes still gives one hit, its nearest.
        hits.push_back({std::ranges::min(touches, {}, &Touch2D::distance), collider});
    }
    std::ranges::stable_sort(hits, {}, &Hit2D::distance);
    return hits;
}

}  // namespace

std::vector<Hit2D> Collider2D::Cast(Vec2 direction, float distance) const {
    const Body2D* body = object().GetInParents<Body2D>();
    std::vector<Hit2D> hits = CastShapes(WorldShapes(), direction, distance);
    // Without a `Body2D` above it, the collider leaves out only itself.
    std::erase_if(hits, [&](const Hit2D& hit) {
        return hit.collider.get() == this ||
               (body && hit.collider->object().GetInParents<Body2D>() == body);
    });
    return hits;
}

std::vector<Hit2D> Collider2D::CastRay(Vec2 origin, Vec2 direction, float distance) {
    // One corner without a radius sweeps as a point, which is a ray.
    return CastShapes({Shape2D{{origin}}}, direction, distance);
}

std::vector<Vec2> BoxCollider2D::corners() const {
    const Vec2 min = offset - size / 2.0F;
    const Vec2 max = offset + size / 2.0F;
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

std::vector<Shape2D> BoxCollider2D::WorldShapes() const {
    return {Placed(corners(), transform())};
}

std::vector<Shape2D> CircleCollider2D::WorldShapes() const {
    const Vec3 scale = glm::abs(transform().scale());
    Shape2D shape = Placed({offset}, transform());
    // A radius of 0.5 under scales of 2 and -3 becomes 1.5.
    shape.radius = radius * std::max(scale.x, scale.y);
    return {shape};
}

std::vector<Shape2D> PolygonCollider2D::WorldShapes() const {
    std::vector<Shape2D> shapes;
    for (const std::vector<Vec2>& path : paths) shapes.push_back(Placed(path, transform(), offset));
    return shapes;
}

}  // namespace Tarvo
