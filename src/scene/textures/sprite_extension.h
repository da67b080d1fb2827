#pragma once

#include <vector>

#include "engine/draw/renderers/sprite_renderer.h"

namespace Tarvo {

class BoxCollider;
class BoxCollider2D;
class CircleCollider2D;
class SphereCollider;

/// The corners, the middles of the sides and the centre of a rectangle, in reading order.
enum class Pivot3x3 {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// Measures of sprites and their renderers. What needs the renderer's sprite throws
/// `std::logic_error` when it has none. A renderer's own pivot, where it has one, is the pivot that
/// it draws with, and so the one that counts.
namespace SpriteExtension {

/// Goes by whole pixels; a pivot at none of the nine points counts as the centre.
Pivot3x3 GetPivot(const Sprite& spr);
Pivot3x3 GetPivot(const SpriteRenderer& sr);

/// Fits a collider to what the renderer draws, with a margin of `expand` all round. Without one it
/// takes the first that the object has, in the order of the overloads.
void UpdateColliderSize(const SpriteRenderer& sr, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& sr, BoxCollider2D& collider, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& sr, CircleCollider2D& collider, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& sr, BoxCollider& collider, float expand = 0);
void UpdateColliderSize(const SpriteRenderer& sr, SphereCollider& collider, float expand = 0);

/// Whole pixels from the bottom left of a sprite that is centred on its object. Distances from the
/// centre are multiplied by the object's local x scale.
Vec2 WorldToPixelCoordinates(const SpriteRenderer& sr, Vec2 p);
/// The inverse, with a z of 0.
Vec3 PixelToWorldCoordinates(const SpriteRenderer& sr, Vec2 p);

/// The world corners of the object's 2D box, or else of its polygon's first path without the
/// collider's offset.
std::vector<Vec2> GetPoints(const SpriteRenderer& sr);

/// Where a world point lies in the sprite's texture, from its bottom left, in pixels or fractions.
Vec2 TextureSpaceCoord(const SpriteRenderer& sr, Vec2 p);
Vec2 TextureSpaceUV(const SpriteRenderer& sr, Vec2 p);

/// The texture's pixel there, or its bilinear sample; beyond its edges the edge repeats. Each call
/// reads the whole texture.
Color TextureSpaceCoordColor(const SpriteRenderer& sr, Vec2 p);
Color TextureSpaceUVColor(const SpriteRenderer& sr, Vec2 p);

}  // namespace SpriteExtension
}  // namespace Tarvo
