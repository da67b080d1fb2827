/*
 * Draws a sprite in one of four ways from two rectangles: the area it covers in the widget's space
 * and the part of the texture shown there. DrawingArea fits the picture to the widget, DrawingUv
 * applies flips, and FilledPart gives the fraction that straight fills and sliced pictures keep.
 * Radial fills build their own triangles from the same two rectangles.
 */
#include "engine/widgets/picture_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"

namespace Tarvo {
namespace {

/// The part of `whole` that `fractions` names, with (0, 0) and (1, 1) as its corners.
Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.x + whole.width * fractions.x, whole.y + whole.height * fractions.y,
            whole.width * fractions.width, whole.height * fractions.height};
}

Rect Flipped(const Rect& area, bool flipX, bool flipY) {
    // A flipped axis starts at the far edge and runs back: x 10 with width 30 becomes x 40 with
    // width -30.
    return PartOf(area, {flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f,
                         flipY ? -1.0f : 1.0f});
}

/// Where a ray from the middle of the unit square leaves it, `turns` clockwise from the top.
Vec2 RimPoint(float turns) {
    const float angle = turns * glm::two_pi<float>();
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // Dividing by the larger component stretches the ray to the square's side: an eighth of a turn
    // gives the corner (1, 1).
    return 0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

Vec2 PictureWidget::FinalSize() const {
    return picture_ && size == Vec2(0) ? picture_->designSize() : size;
}

void PictureWidget::MakePixelPerfect() {
    const bool stretches = type == SpriteType::Sliced || type == SpriteType::Tiled;
    if (picture_ && !stretches) size = picture_->designSize();
}

Rect PictureWidget::DrawingArea() const {
    const Rect bounds = LocalBounds();
    // An empty picture rectangle must leave here, as the next line divides by its size.
    if (!keepAspect || !picture_ || picture_->rect.empty()) return bounds;
    const Vec2 room = bounds.size() / picture_->rect.size();
    // The tighter side decides: a 100 by 50 picture in a 200 by 200 widget has room (2, 4), so it
    // is drawn at 200 by 100.
    const Vec2 extent = picture_->rect.size() * std::min(room.x, room.y);
    const Vec2 min = -extent * PivotOffset(pivot);
    return {min.x, min.y, extent.x, extent.y};
}

Rect PictureWidget::DrawingUv() const {
    return picture_ ? Flipped(picture_->uv(), flipX, flipY) : Rect{};
}

Rect PictureWidget::FilledPart() const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // An inverted fill keeps the far end: an amount of 0.25 covers 0.75 to 1.
    const float start = invertFill ? 1 - amount : 0;
    return fillDirection == FillDirection::Vertical ? Rect{0, start, 1, amount}
                                                    : Rect{start, 0, amount, 1};
}

void PictureWidget::Draw(Canvas& canvas) const {
    if (!picture_) return;
    const Texture* texture = picture_->texture.get();
    switch (type) {
        case SpriteType::Simple: canvas.DrawRect(texture, DrawingArea(), DrawingUv()); break;
        case SpriteType::Sliced: DrawSliced(canvas); break;
        case SpriteType::Tiled: DrawTiled(canvas); break;
        case SpriteType::Filled:
            if (fillDirection == FillDirection::Radial) {
                DrawSector(canvas);
            } else if (const Rect part = FilledPart(); !part.empty()) {
                // Cutting the area and the texture by the same fractions crops the picture instead
                // of squeezing it.
                canvas.DrawRect(texture, PartOf(DrawingArea(), part), PartOf(DrawingUv(), part));
            }
            break;
    }
}

void PictureWidget::DrawSliced(Canvas& canvas) const {
    const Rect area = PartOf(DrawingArea(), FilledPart());
    if (area.empty()) return;
    // The canvas takes the whole sprite here rather than texture coordinates, so flips are put on
    // the area.
    canvas.DrawSliced(*picture_, Flipped(area, flipX, flipY), Colors::WHITE,
                      artScale / ART_PIXELS_PER_DESIGN_UNIT);
}

void PictureWidget::DrawTiled(Canvas& canvas) const {
    // The lower limit of one unit keeps a tiny scale from asking for tiles of no size.
    canvas.DrawTiled(picture_->texture.get(), DrawingArea(), DrawingUv(),
                     glm::max(picture_->designSize() * artScale, 1.0f));
}

// A fan of triangles, each an eighth of a turn, so that none reaches round a corner.
void PictureWidget::DrawSector(Canvas& canvas) const {
    constexpr int EIGHTHS = 8;
    const Rect area = DrawingArea();
    const Rect uv = DrawingUv();
    const auto vertex = [&](Vec2 at) {
        return Vertex{{area.min() + area.size() * at, 0}, uv.min() + uv.size() * at, Colors::WHITE};
    };
    const float turn = (invertFill ? -1.0f : 1.0f) / EIGHTHS;
    // The fill is counted in eighths: 0.3 gives 2.4, so three triangles are drawn and the last
    // ends at 2.4.
    const float filled = std::clamp(fillAmount, 0.0f, 1.0f) * EIGHTHS;
    for (int i = 0; float(i) < filled; ++i) {
        const Vertex start = vertex(RimPoint(float(i) * turn));
        const Vertex end = vertex(RimPoint(std::min(float(i + 1), filled) * turn));
        // Repeating the last corner makes the quad a triangle.
        canvas.DrawQuad(picture_->texture.get(), {vertex(Vec2(0.5f)), start, end, end});
    }
}

}  // namespace Tarvo
