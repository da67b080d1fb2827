/*
 * Picks cameras by depth and converts points between world, viewport and screen. The screen
 * conversions go through the viewport ones, and these and WorldToClip share HalfView, so points
 * land where the picture shows them. World scale never enters, only position and rotation.
 */
#include "engine/draw/camera.h"

#include <cmath>

namespace Tarvo {
namespace {

template <class Accept>
Camera* FirstToDraw(Accept accept) {
    Camera* first = nullptr;
    for (Camera* camera : Camera::allEnabled()) {
        // The strict comparison lets the earlier camera in the list win when depths are equal.
        if (accept(*camera) && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

/// An axis whose divisor is nothing gives 0.
Vec2 Ratio(Vec2 value, Vec2 divisor) {
    return {divisor.x != 0 ? value.x / divisor.x : 0, divisor.y != 0 ? value.y / divisor.y : 0};
}

}  // namespace

Camera* Camera::main() {
    return FirstToDraw([](const Camera&) { return true; });
}

Camera* Camera::ForLayer(int layer) {
    return FirstToDraw([layer](const Camera& camera) { return camera.Sees(layer); });
}

Rect Camera::PixelArea(Vec2 pixels) const {
    // Rounding the edges, not the size, makes viewports that share an edge meet without a gap or
    // overlap.
    return Rect::FromCorners(glm::round(viewport.min() * pixels),
                             glm::round(viewport.max() * pixels));
}

float Camera::aspect() const {
    const Rect area = PixelArea();
    return area.empty() ? 1 : area.width / area.height;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(transform().rotation()) * (world - transform().position());
    // The conjugate undoes a unit rotation. Dividing by the half view gives -1..1, which becomes
    // 0..1.
    return {Ratio(seen, HalfView(aspect(), seen.z)) / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * HalfView(aspect(), point.z), point.z};
    return transform().position() + transform().rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect area = PixelArea();
    const Vec3 point = WorldToViewportPoint(world);
    return {area.min() + Vec2(point) * area.size(), point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect area = PixelArea();
    return ViewportToWorldPoint({Ratio(Vec2(point) - area.min(), area.size()), point.z});
}

Mat4 Camera::WorldToClip(float viewAspect) const {
    const Vec2 scale = Ratio(Vec2(1), HalfView(viewAspect, 1));
    Mat4 projection(1);
    projection[0][0] = scale.x;
    projection[1][1] = scale.y;
    // After the swap w takes the value of z, so the later division by w shrinks what is far away.
    if (!orthographic) std::swap(projection[2][3], projection[3][3]);

    Mat4 view = glm::mat4_cast(glm::conjugate(transform().rotation()));
    // The last column is still (0, 0, 0, 1) here, so this only rotates the negated position.
    view[3] = view * Vec4(-transform().position(), 1);
    return projection * view;
}

Vec2 Camera::HalfView(float viewAspect, float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * viewAspect, height};
}

}  // namespace Tarvo
