/*
 * Stores local placement and derives world placement from it on demand. The local setters mark the
 * whole branch stale, and the matrix is rebuilt when it is next read, ancestors first. The world
 * setters convert their value into the parent's space and pass it to the local ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Tarvo {
namespace {

/// Divides axis by axis, with `fallback` where the divisor is 0.
Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) fallback[axis] = dividend[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

Transform* Transform::parent() const {
    return object_.parent() ? &object_.parent()->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    // An unchanged value returns early, which keeps the cached matrices and versions of the whole
    // branch valid.
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkStale();
}

Quat Transform::rotation() const {
    return parent() ? parent()->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::scale() const {
    return parent() ? parent()->scale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent() ? parent()->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent() ? glm::inverse(parent()->rotation()) * rotation : rotation);
}

void Transform::SetScale(Vec3 worldScale) {
    // Where the parent's scale is 0, no local scale can give the wanted one, so that axis keeps
    // its value: world (4, 4, 4) under a parent scaled (2, 0, 1) gives (2, unchanged, 4).
    SetLocalScale(parent() ? DivideOr(worldScale, parent()->scale(), localScale_) : worldScale);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    // Undoes the placements from the root down, each as position, then rotation, then scale. A
    // root at (1, 0, 0), unrotated and scaled by 2, maps (5, 0, 0) to (2, 0, 0).
    const Vec3 inParent = parent() ? parent()->ToLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::inverse(localRotation_) * (inParent - localPosition_);
    return DivideOr(scaled, localScale_, Vec3(0));
}

// Refreshing a node refreshes its ancestors, so below a stale node everything is stale already.
void Transform::MarkStale() {
    if (isStale_) return;
    isStale_ = true;
    for (SceneObject& child : object_.children()) child.transform().MarkStale();
}

void Transform::Refresh() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation makes the scale act before the rotation, along the
    // object's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    localToWorld_ = parent() ? parent()->localToWorld() * local : local;
    ++version_;
    isStale_ = false;
}

}  // namespace Tarvo
