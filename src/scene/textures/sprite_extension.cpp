/*
 * Fits colliders to a sprite's size and pivot, and converts points between the world, the sprite's
 * pixels and its texture. The collider overloads share `FittedArea`, which puts the pivot at the
 * object's origin. The texture functions build on `TextureSpaceCoord`, from which both the UV and
 * the colour lookups start. What needs the sprite gets it through `SpriteOf`, which throws when
 * there is none.
 */
#include "scene/textures/sprite_extension.h"

#include <stdexcept>

#include "core/resources/texture_util.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"

namespace Tarvo::SpriteExtension {
namespace {

const Sprite& SpriteOf(const SpriteRenderer& sr) {
    if (!sr.sprite) throw std::logic_error("The renderer of \"" + sr.name() + "\" has no sprite");
    return *sr.sprite;
}

/// In halves of the size from the bottom left.
Vec2i HalvesTo(Pivot3x3 pivot) {
    // Index 0 gives (0, 2), the top left, and index 8 gives (2, 0), the bottom right.
    return {int(pivot) % 3, 2 - int(pivot) / 3};
}

/// The area that a collider is to cover, in the object's space.
Rect FittedArea(const SpriteRenderer& sr, float expand) {
    // Absolute, because a mirrored object has a negative scale and the size must stay positive.
    const Vec2 scale = glm::abs(sr.transform().scale());
    // Dividing by the scale takes it out of the world size. A scale of 0 cannot be divided by, so
    // the local size stands in.
    const Vec2 size =
        scale.x == 0 || scale.y == 0 ? sr.LocalBounds().size() : sr.WorldBounds().size() / scale;
    // A size of (4, 2) with a top left pivot gives (0, -2), so the area hangs below the origin.
    const Vec2 min = -size * Vec2(HalvesTo(GetPivot(sr))) / 2.0F;
    // The margin goes on every side, so width and height each grow by twice `expand`.
    return Rect::FromCorners(min - expand, min + size + expand);
}

float MeanRadius(const Rect& area) {
    // The average of half the width and half the height: 4 x 2 gives 1.5.
    return (area.width + area.height) / 4;
}

template <class Shape>
bool FitOwn(const SpriteRenderer& sr, float expand) {
    auto* collider = sr.object().Get<Shape>();
    if (collider) UpdateColliderSize(sr, *collider, expand);
    // Tells the caller whether such a collider was there, so that it can go on to the next kind.
    return collider != nullptr;
}

float PixelsPerLocalUnit(const SpriteRenderer& sr) {
    return SpriteOf(sr).pixelsPerUnit * sr.transform().localScale().x;
}

Vec2 ToLocal(const SpriteRenderer& sr, Vec2 world) {
    return sr.transform().ToLocal({world, 0});
}

}  // namespace

Pivot3x3 GetPivot(const Sprite& spr) {
    for (int index = 0; index <= int(Pivot3x3::BottomRight); ++index) {
        const auto pivot = Pivot3x3(index);
        // Compared in whole pixels, with both sides cut down: at a width of 5, a centre pivot of
        // 2.5 becomes 2, and so does 5 * 1 / 2. A pivot that matches none of the places counts as
        // the centre.
        if (Vec2i(spr.pivot) == Vec2i(spr.rect.size()) * HalvesTo(pivot) / 2) return pivot;
    }
    return Pivot3x3::Center;
}

Pivot3x3 GetPivot(const SpriteRenderer& sr) {
    // A copy, because the renderer's own pivot must not be written into the sprite. That pivot is
    // a fraction of the size, while the sprite's is in pixels.
    Sprite shown = SpriteOf(sr);
    if (sr.pivot) shown.pivot = *sr.pivot * shown.rect.size();
    return GetPivot(shown);
}

void UpdateColliderSize(const SpriteRenderer& sr, float expand) {
    // Only the first kind found is fitted, and the 2D colliders come before the 3D ones.
    if (FitOwn<BoxCollider2D>(sr, expand) || FitOwn<CircleCollider2D>(sr, expand)) return;
    if (!FitOwn<BoxCollider>(sr, expand)) FitOwn<SphereCollider>(sr, expand);
}

void UpdateColliderSize(const SpriteRenderer& sr, BoxCollider2D& collider, float expand) {
    const Rect area = FittedArea(sr, expand);
    collider.size = area.size();
    collider.offset = area.center();
}

void UpdateColliderSize(const SpriteRenderer& sr, CircleCollider2D& collider, float expand) {
    const Rect area = FittedArea(sr, expand);
    collider.radius = MeanRadius(area);
    collider.offset = area.center();
}

void UpdateColliderSize(const SpriteRenderer& sr, BoxCollider& collider, float expand) {
    const Rect area = FittedArea(sr, expand);
    // The depth stays 1 whatever `expand` is.
    collider.size = {area.size(), 1};
    collider.center = {area.center(), 0};
}

void UpdateColliderSize(const SpriteRenderer& sr, SphereCollider& collider, float expand) {
    const Rect area = FittedArea(sr, expand);
    collider.radius = MeanRadius(area);
    collider.center = {area.center(), 0};
}

Vec2 WorldToPixelCoordinates(const SpriteRenderer& sr, Vec2 p) {
    const Vec2 pixel = SpriteOf(sr).rect.size() / 2.0F + ToLocal(sr, p) * PixelsPerLocalUnit(sr);
    return {std::nearbyint(pixel.x), std::nearbyint(pixel.y)};
}

Vec3 PixelToWorldCoordinates(const SpriteRenderer& sr, Vec2 p) {
    const float factor = PixelsPerLocalUnit(sr);
    // A scale of 0 leaves nothing to divide by, so each pixel then maps to the object's origin.
    const Vec2 local = factor == 0 ? Vec2(0) : (p - SpriteOf(sr).rect.size() / 2.0F) / factor;
    return {Vec2(sr.transform().ToWorld({local, 0})), 0};
}

std::vector<Vec2> GetPoints(const SpriteRenderer& sr) {
    std::vector<Vec2> points;
    // A box takes precedence over a polygon, of which only the first path is used. Without either,
    // the result is empty.
    if (const auto* box = sr.object().Get<BoxCollider2D>()) {
        points = box->corners();
    } else if (const auto* polygon = sr.object().Get<PolygonCollider2D>()) {
        if (!polygon->paths.empty()) points = polygon->paths.front();
    }
    for (Vec2& point : points) point = sr.transform().ToWorld({point, 0});
    return points;
}

Vec2 TextureSpaceCoord(const SpriteRenderer& sr, Vec2 p) {
    const Sprite& sprite = SpriteOf(sr);
    const Vec2 pivot = sr.pivot ? *sr.pivot * sprite.rect.size() : sprite.pivot;
    // With the sprite's corner at (32, 0), a pivot of (8, 8) and 16 pixels per unit, the local
    // point (0.5, 0) gives (48, 8).
    return sprite.rect.min() + pivot + ToLocal(sr, p) * sprite.pixelsPerUnit;
}

Vec2 TextureSpaceUV(const SpriteRenderer& sr, Vec2 p) {
    // At least 1, so that an empty texture does not cause a division by zero.
    return TextureSpaceCoord(sr, p) / Vec2(glm::max(SpriteOf(sr).texture->size(), 1));
}

Color TextureSpaceCoordColor(const SpriteRenderer& sr, Vec2 p) {
    const Image image = SpriteOf(sr).texture->Read();
    if (image.pixels.empty()) return Colors::CLEAR;
    // Points outside the texture take the nearest border pixel. This needs at least one pixel,
    // hence the check above.
    const Vec2i at = glm::clamp(TextureSpaceCoord(sr, p), Vec2(0), Vec2(image.size - 1));
    // Texture coordinates count rows from the bottom and the image from the top.
    return image.At(at.x, image.size.y - 1 - at.y).color();
}

Color TextureSpaceUVColor(const SpriteRenderer& sr, Vec2 p) {
    return TextureUtil::SampleBilinear(SpriteOf(sr).texture->Read(), TextureSpaceUV(sr, p));
}

}  // namespace Tarvo::SpriteExtension
