/*
 * Records chosen renderers as a flat-coloured mask after a camera has drawn, turns the mask's edge
 * into a rim picture and lays that over the canvas. The static functions edit `targets_` of the
 * current instance and mark it dirty, while `Draw` reads only `drawnTargets_`, which `Attach`
 * copies on enabling and on `Rebuild`. `Draw` composes the picture again only when the recorded
 * mask has changed.
 */
#include "scene/render/outline_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_order.h"
#include "engine/raster/rasterizer.h"

namespace Tarvo {
namespace {

// Bounds the work in `Stamp`, which at this width visits up to 129 x 129 pixels for each edge
// pixel.
constexpr float MAX_WIDTH = 64;

bool IsCovered(const Image& mask, int x, int y) {
    // Places outside the mask repeat its border, so a shape cut off by the picture's side gets no
    // edge along the cut.
    const Vec2i at = glm::clamp(Vec2i(x, y), Vec2i(0), mask.size - 1);
    return mask.At(at.x, at.y).a >= 128;
}

bool IsOnEdge(const Image& mask, int x, int y) {
    return IsCovered(mask, x, y) && !(IsCovered(mask, x - 1, y) && IsCovered(mask, x + 1, y) &&
                                      IsCovered(mask, x, y - 1) && IsCovered(mask, x, y + 1));
}

/// Paints a soft-edged disc wherever the mask leaves room for it.
void Stamp(Image& rim, const Image& mask, Vec2i center, float radius, Color color) {
    // Rounding up reaches far enough: the next pixel out is at least radius + 1 away, where the
    // share has fallen to zero.
    const int reach = int(std::ceil(radius));
    const Vec2i min = glm::max(center - reach, 0);
    const Vec2i max = glm::min(center + reach, rim.size - 1);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            // Full up to the radius, then falling to zero over one pixel. With radius 2, a
            // distance of 2 gives 1 and 2.5 gives 0.5.
            const float share =
                std::min(radius + 1 - glm::distance(Vec2(x, y), Vec2(center)), 1.0F);
            const float room = 1 - mask.At(x, y).color().a;
            const Pixel paint = Pixel::From(color.WithAlpha(color.a * share * room));
            // The strongest paint wins instead of adding up, so the overlapping discs of
            // neighbouring edge pixels do not darken each other.
            if (paint.a > rim.At(x, y).a) rim.At(x, y) = paint;
        }
    }
}

}  // namespace

bool Outline3D::AddRenderer(Renderer& renderer) {
    if (!instance_ || std::ranges::count(instance_->targets_, Ref<Renderer>(renderer)) > 0) {
        return false;
    }
    instance_->targets_.emplace_back(renderer);
    return instance_->isDirty_ = true;
}

bool Outline3D::RemoveRenderer(Renderer& renderer) {
    if (!instance_ || std::erase(instance_->targets_, Ref<Renderer>(renderer)) == 0) return false;
    return instance_->isDirty_ = true;
}

bool Outline3D::ClearAll() {
    if (!instance_ || instance_->targets_.empty()) return false;
    instance_->targets_.clear();
    return instance_->isDirty_ = true;
}

bool Outline3D::Rebuild(bool force) {
    if (!instance_ || !(force || instance_->isDirty_)) return false;
    instance_->isDirty_ = false;
    instance_->Attach();
    return true;
}

void Outline3D::OnEnabled() {
    instance_ = this;
    Attach();
}

void Outline3D::OnDisabled() {
    // Another outline enabled later has taken over the static functions, and disabling this one
    // must not take them away from it.
    if (instance_.get() == this) instance_ = nullptr;
    Detach();
}

void Outline3D::Attach() {
    // Unhooks from the camera used so far, which `attachedTo_` remembers even if `targetCamera`
    // has been changed since.
    Detach();
    drawnTargets_ = targets_;
    // Forgetting the mask makes `Draw` compose again when targets are shown, so a new width or
    // colour is taken up even if the mask stays the same.
    lastMask_ = {};
    if (!targetCamera) targetCamera = object().Get<Camera>();
    attachedTo_ = targetCamera;
    if (attachedTo_) attachedTo_->afterDraw = {this, &Outline3D::Draw};
}

void Outline3D::Detach() {
    const Callback<Canvas&> own{this, &Outline3D::Draw};
    // The camera's callback may have been replaced since, and then it is left in place.
    if (attachedTo_ && attachedTo_->afterDraw == own) attachedTo_->afterDraw = nullptr;
}

void Outline3D::Draw(Canvas& canvas) {
    if (!effectMaterial || !meshMaterial) return;
    DrawList mask;
    mask.background = visualizeRenderTarget ? Pixel::From(Colors::BLACK) : Pixel{};
    Canvas offScreen(mask, canvas);
    offScreen.Flatten(meshMaterial->color);
    for (const Ref<Renderer>& target : drawnTargets_) {
        if (target && target->isActiveAndEnabled()) DrawRenderer(*target, offScreen);
    }
    // Leaves `lastMask_` and the picture as they are. They still match each other, so the same
    // mask can return without being composed again.
    if (mask.quads.empty() && !visualizeRenderTarget) return;
    if (!(mask == lastMask_)) picture_.Write(Compose(mask));
    lastMask_ = std::move(mask);

    const Canvas::Scope scope(canvas);
    canvas.UsePixels();
    canvas.DrawRect(&picture_, Rect::FromCorners(Vec2(0), picture_.size()), {0, 1, 1, -1});
}

Image Outline3D::Compose(const DrawList& mask) const {
    Image shape = Rasterize(mask);
    if (visualizeRenderTarget) return shape;
    // A size of 0 is drawn as 1, and one of 100 as 64.
    const float width =
        std::clamp(effectMaterial->properties.GetFloat("_OutlineSize"), 1.0F, MAX_WIDTH);
    Image rim(shape.size);
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            if (IsOnEdge(shape, x, y)) Stamp(rim, shape, {x, y}, width, effectMaterial->color);
        }
    }
    return rim;
}

}  // namespace Tarvo
