/*
 * Turns shapes given in local space into quads at the end of a draw list. Corners pass through
 * ToPixels, colours through Shade and textures through Shown; Add then drops what cannot be seen
 * and picks the texture level. These steps read state_, so transform, clip, tint and blend must be
 * set before the shape they are meant for. Tints and clips build on the current ones, SetTransform
 * replaces the transform, and Scope puts the whole state back.
 */
#include "engine/draw/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/pictures/texture.h"

namespace Tarvo {
namespace {

/// Corners lie on a grid this much finer than the pixels, so that rounding errors cannot open a
/// seam between neighbouring quads. A quarter pixel is too fine a step to see, and coarse enough
/// that a slow breath or bob changes the picture in only every few frames.
constexpr float SUBPIXELS = 4;

/// Corners farther out than this, or behind the camera, make their quad invisible.
constexpr float REACH = 1 << 20;

/// Bilinear filtering starts to flicker at about this many texels to a pixel.
constexpr float MAX_TEXELS_PER_PIXEL = 1.7f;

float OnGrid(float value) {
    // The negated test also catches NaN. Both ends answer positive REACH, so Add need only look at
    // the largest coordinate.
    if (!(value > -REACH && value < REACH)) return REACH;
    // The cast cuts towards zero, hence the signed half: 10.3 becomes 41.7, then 41, then 10.25.
    return float(int(value * SUBPIXELS + (value < 0 ? -0.5f : 0.5f))) / SUBPIXELS;
}

PixelRect PixelsInside(Vec2 min, Vec2 max) {
    return {FirstPixel(min.x), FirstPixel(min.y), FirstPixel(max.x), FirstPixel(max.y)};
}

/// Goes by the direction in which the texture is squeezed least, so a stretched one stays sharp.
int LevelFor(const Texture& texture, const std::array<DrawVertex, 4>& corners, float density) {
    const Vec2 size = texture.size();
    const auto texelsOutnumber = [&](const DrawVertex& corner, float ratio) {
        const Vec2 texels = (corner.uv - corners[0].uv) * size;
        const Vec2 pixels = (corner.position - corners[0].position) * ratio;
        return glm::dot(texels, texels) > glm::dot(pixels, pixels);
    };
    int level = texture.FinestLevel(density);
    // Corners 1 and 3 are the neighbours of corner 0, so they measure both directions. With 256
    // texels over 64 pixels each way, 256 exceeds 1.7 * 64 = 108.8 and 3.4 * 64 = 217.6 but not
    // 6.8 * 64 = 435.2, so a start at level 0 ends at 2, given enough levels.
    for (; level + 1 < Texture::LEVEL_COUNT; ++level) {
        const float ratio = MAX_TEXELS_PER_PIXEL * float(1 << level);
        if (!texelsOutnumber(corners[1], ratio) || !texelsOutnumber(corners[3], ratio)) break;
    }
    return level;
}

/// The four edges of three slices along one axis.
std::array<float, 4> SliceEdges(float start, float length, float first, float last) {
    // Both borders shrink by the same factor: from start 0, a length of 100 with borders 30 and 90
    // gives the edges 0, 25, 25, 100.
    const float fit = first + last > std::abs(length) ? std::abs(length) / (first + last) : 1;
    const float scale = std::copysign(fit, length);
    return {start, start + first * scale, start + length - last * scale, start + length};
}

Mat4 ClipToPixels(const PixelRect& viewport) {
    const Vec2 half = Vec2(viewport.width(), viewport.height()) / 2.0f;
    Mat4 matrix(1);
    matrix[0][0] = half.x;
    // Clip space points up and pixels count down. In a 200 by 100 viewport at the origin, clip
    // (-1, 1) lands on (0, 0).
    matrix[1][1] = -half.y;
    matrix[3] = {float(viewport.left) + half.x, float(viewport.top) + half.y, 0, 1};
    return matrix;
}

}  // namespace

// The second row of worldToClip tells how much clip y grows per world unit: 0.2 in a viewport 1000
// pixels high gives 0.2 * 500 = 100 pixels. state_ reads worldToPixels_, which must stay declared
// before it.
Canvas::Canvas(DrawList& list, const Mat4& worldToClip, const PixelRect& viewport)
    : list_(list),
      worldToPixels_(ClipToPixels(viewport) * worldToClip),
      pixelsPerWorldUnit_(glm::length(Vec3(glm::transpose(worldToClip)[1])) *
                          float(viewport.height()) / 2),
      density_(Screen::DensityOf(list.size)),
      state_{worldToPixels_, viewport.Intersection({0, 0, list.size.x, list.size.y})} {}

Canvas::Canvas(DrawList& list, const Canvas& other)
    : list_(list),
      worldToPixels_(other.worldToPixels_),
      pixelsPerWorldUnit_(other.pixelsPerWorldUnit_),
      density_(other.density_),
      state_(other.state_) {
    list_.size = other.list_.size;
}

void Canvas::SetTransform(const Mat4& localToWorld) {
    state_.localToPixels = worldToPixels_ * localToWorld;
}

Vec2 Canvas::ToPixels(Vec3 local) const {
    const Mat4& matrix = state_.localToPixels;
    const Vec4 point = matrix[0] * local.x + matrix[1] * local.y + matrix[2] * local.z + matrix[3];
    // A point at or behind the camera has no place on the screen; REACH makes Add drop its quad.
    if (point.w <= 0) return Vec2(REACH);
    return {OnGrid(point.x / point.w), OnGrid(point.y / point.w)};
}

void Canvas::Scale(float factor) {
    for (int axis = 0; axis < 3; ++axis) state_.localToPixels[axis] *= factor;
}

float Canvas::PixelsPerLocalUnit() const {
    const Mat4& matrix = state_.localToPixels;
    return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))) / matrix[3].w;
}

void Canvas::SnapToPixel(Vec3 local) {
    const Vec4 point = state_.localToPixels * Vec4(local, 1);
    // The last column is still to be divided by w, so a shift in pixels has to be multiplied by it
    // first.
    const Vec2 shift = glm::floor(ToPixels(local) + 0.5f) * point.w - Vec2(point);
    state_.localToPixels[3] += Vec4(shift, 0, 0);
}

void Canvas::Clip(const Rect& area) {
    Vec2 min(REACH);
    Vec2 max(-REACH);
    for (const float x : {area.x, area.max().x}) {
        for (const float y : {area.y, area.max().y}) {
            const Vec2 corner = ToPixels({x, y, 0});
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
    // Intersecting lets a nested clip only narrow the outer one. An empty area hides everything.
    state_.clip = area.empty() ? PixelRect{} : state_.clip.Intersection(PixelsInside(min, max));
}

const Texture* Canvas::Shown(const Texture* texture) const {
    if (!texture) return nullptr;
    // Flat wins over gray here; Shade then grays the flat colour itself.
    return state_.flat ? &texture->Silhouette() : state_.gray ? &texture->Gray() : texture;
}

void Canvas::DrawQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    const auto place = [this](const Vertex& corner) {
        return DrawVertex{
            ToPixels(corner.position), Shade(corner.color), {corner.uv.x, 1 - corner.uv.y}};
    };
    Add(Shown(texture),
        {place(corners[0]), place(corners[1]), place(corners[2]), place(corners[3])});
}

void Canvas::DrawRect(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
    const Pixel shade = Shade(color);
    const Vec2 far = area.max();
    const Vec2 uvFar = uv.max();
    // LevelFor and SoftenSlantedEdges rely on the corners going round the area. v is turned over
    // because callers count it from the bottom.
    Add(Shown(texture), {{{ToPixels({area.x, area.y, 0}), shade, {uv.x, 1 - uv.y}},
                          {ToPixels({area.x, far.y, 0}), shade, {uv.x, 1 - uvFar.y}},
                          {ToPixels({far.x, far.y, 0}), shade, {uvFar.x, 1 - uvFar.y}},
                          {ToPixels({far.x, area.y, 0}), shade, {uvFar.x, 1 - uv.y}}}});
}

void Canvas::DrawSprite(const Sprite& sprite, const Rect& area, Color color) {
    const std::size_t count = list_.quads.size();
    DrawRect(sprite.texture.get(), area, sprite.uv(), color);
    // Add may have dropped the quad, and then the last one in the list belongs to another shape.
    if (list_.quads.size() > count) SoftenSlantedEdges(list_.quads.back());
}

void Canvas::DrawTiled(const Texture* texture, const Rect& area, const Rect& uv, Vec2 tile) {
    const Vec2 count = area.size() / tile;
    for (int row = 0; float(row) < count.y; ++row) {
        for (int column = 0; float(column) < count.x; ++column) {
            const Vec2 index(column, row);
            // The last row and column are cut, not squeezed: an area 5 wide with tiles of 2 has a
            // count of 2.5, so the third tile takes half the width and half of uv.
            const Vec2 shown = glm::min(count - index, 1.0f);
            DrawRect(
                texture,
                Rect::FromCorners(area.min() + index * tile, area.min() + (index + shown) * tile),
                {uv.x, uv.y, uv.width * shown.x, uv.height * shown.y});
        }
    }
}

// A copy, since the quad comes from the list that `Add` grows.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Canvas::SoftenSlantedEdges(const ScreenQuad quad) {
    const auto& corners = quad.corners;
    const Vec2 center = (corners[0].position + corners[2].position) / 2.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const DrawVertex& from = corners[i];
        const DrawVertex& to = corners[(i + 1) % corners.size()];
        const Vec2 along = to.position - from.position;
        // Upright edges need no fade. The test also skips edges of no length, which have no
        // normal.
        if (along.x == 0 || along.y == 0) continue;
        const Vec2 normal = glm::normalize(Vec2(along.y, -along.x));
        const Vec2 out = glm::dot(normal, from.position - center) < 0 ? -normal : normal;
        // The outer corners are transparent and repeat the uv of the edge, so its own texels fade
        // out. The texture has already been through Shown.
        Add(quad.texture,
            {{from, to, {to.position + out, {}, to.uv}, {from.position + out, {}, from.uv}}});
    }
}

void Canvas::DrawSliced(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel) {
    const auto [left, top, right, bottom] = sprite.border;
    const Rect uv = sprite.uv();
    // The size of one sprite pixel in uv: 64 pixels over 0.25 of the texture make a border of 8
    // take up 0.03125.
    const Vec2 texel = uv.size() / glm::max(sprite.rect.size(), 1.0f);
    const Rect frame = OnWholePixels(area);
    // Positions and uv are fitted separately, so a border without enough room is squeezed, not
    // cropped. Bottom comes before top because local y goes up.
    const auto xs = SliceEdges(frame.x, frame.width, left * unitsPerPixel, right * unitsPerPixel);
    const auto ys = SliceEdges(frame.y, frame.height, bottom * unitsPerPixel, top * unitsPerPixel);
    const auto us = SliceEdges(uv.x, uv.width, left * texel.x, right * texel.x);
    const auto vs = SliceEdges(uv.y, uv.height, bottom * texel.y, top * texel.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const auto& across, const auto& up) {
                return Rect::FromCorners({across[column], up[row]},
                                         {across[column + 1], up[row + 1]});
            };
            DrawRect(sprite.texture.get(), slice(xs, ys), slice(us, vs), color);
        }
    }
}

Rect Canvas::OnWholePixels(const Rect& area) const {
    const Mat4& matrix = state_.localToPixels;
    const Vec2 scale{matrix[0].x, matrix[1].y};
    const bool upright = matrix[0].y == 0 && matrix[1].x == 0 && matrix[3].w == 1;
    if (!upright || scale.x * scale.y == 0) return area;
    const auto snap = [&](Vec2 local) {
        // Rounds in pixels, then undoes the transform: with scale 2 and origin 0.5, local 3 lands
        // on 6.5, moves to 7 and becomes 3.25.
        return (glm::floor(ToPixels({local, 0}) + 0.5f) - Vec2(matrix[3])) / scale;
    };
    return Rect::FromCorners(snap(area.min()), snap(area.max()));
}

Pixel Canvas::Shade(Color color) const {
    Color tinted = color * state_.tint;
    // Flat replaces the tinted colour but keeps its alpha as a factor, so 0.5 and 0.5 give 0.25.
    // Gray comes after it and so affects the flat colour too.
    if (state_.flat) tinted = state_.flat->WithAlpha(state_.flat->a * tinted.a);
    if (state_.gray) tinted = Grayed(tinted);
    const float alpha = std::clamp(tinted.a, 0.0f, 1.0f);
    const auto premultiplied = [alpha](float channel) { return std::min(channel, 1.0f) * alpha; };
    return Pixel::From({premultiplied(tinted.r), premultiplied(tinted.g), premultiplied(tinted.b),
                        state_.blend == Blend::Additive ? 0 : alpha});
}

void Canvas::Add(const Texture* texture, const std::array<DrawVertex, 4>& corners) {
    Vec2 min = corners[0].position;
    Vec2 max = min;
    bool shows = false;
    for (const DrawVertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
        // One visible corner is enough, since colours blend across the quad. Additive colours have
        // no alpha but still count.
        shows |= corner.color != Pixel{};
    }
    const PixelRect bounds = PixelsInside(min, max).Intersection(state_.clip);
    // The bounds are also empty for a shape too thin to cover a pixel's centre.
    if (!shows || bounds.empty() || max.x >= REACH || max.y >= REACH) return;
    if (!texture) {
        list_.quads.push_back({corners, state_.clip, bounds});
    } else if (texture->size().x > 0 && texture->size().y > 0) {
        const int level = state_.finestLevel ? texture->FinestLevel(density_)
                                             : LevelFor(*texture, corners, density_);
        list_.quads.push_back({corners, state_.clip, bounds, texture, texture->stamp(), level});
    }
}

}  // namespace Tarvo
