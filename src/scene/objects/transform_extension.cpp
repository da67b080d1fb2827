/*
 * Edits single parts of a transform by reading the whole vector, changing it and handing it back
 * to the transform's setter. The one-axis additions go through the matching vector addition.
 * Switching builds on the object-level functions but first compares with the state in the scene.
 * The rest derives rotations, positions and names from the transform and the components beside it.
 */
#include "scene/objects/transform_extension.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "scene/animation/animation_extension.h"

namespace Tarvo::TransformExtension {
namespace {

/// A target nearer than this gives no direction to look in.
constexpr float LEAST_SQUARED_LOOK_DISTANCE = 0.1F;

// The vector is taken by value, so the change is made to a copy; `axis` picks the member to
// replace.
Vec3 With(Vec3 vector, float Vec3::*axis, float value) {
    vector.*axis = value;
    return vector;
}

}  // namespace

void ToggleActive(Transform& tf, bool active) {
    // Under an inactive parent a request for off counts as met and stops here, while a request for
    // on still reaches the object's own switch.
    if (tf.object().activeInScene() != active) SceneObjectExtension::ToggleActive(tf, active);
}

void ToggleActive(Transform& tf) {
    // Under an inactive parent this asks for on each time, so repeated calls do not alternate.
    ToggleActive(tf, !tf.object().activeInScene());
}

void Flush(Transform& tf) {
    // Does nothing under an inactive parent; the next call then can only set the object's own
    // switch to on.
    ToggleActive(tf, false);
    ToggleActive(tf, true);
}

void SetPositionX(Transform& tf, float v) {
    tf.SetPosition(With(tf.position(), &Vec3::x, v));
}

void SetPositionY(Transform& tf, float v) {
    tf.SetPosition(With(tf.position(), &Vec3::y, v));
}

void SetPositionZ(Transform& tf, float v) {
    tf.SetPosition(With(tf.position(), &Vec3::z, v));
}

void AddPosition(Transform& tf, Vec3 v) {
    tf.SetPosition(tf.position() + v);
}

void AddPositionX(Transform& tf, float v) {
    AddPosition(tf, {v, 0, 0});
}

void AddPositionY(Transform& tf, float v) {
    AddPosition(tf, {0, v, 0});
}

void AddPositionZ(Transform& tf, float v) {
    AddPosition(tf, {0, 0, v});
}

void SetLocalPositionX(Transform& tf, float v) {
    tf.SetLocalPosition(With(tf.localPosition(), &Vec3::x, v));
}

void SetLocalPositionY(Transform& tf, float v) {
    tf.SetLocalPosition(With(tf.localPosition(), &Vec3::y, v));
}

void SetLocalPositionZ(Transform& tf, float v) {
    tf.SetLocalPosition(With(tf.localPosition(), &Vec3::z, v));
}

void AddLocalPosition(Transform& tf, Vec3 v) {
    tf.SetLocalPosition(tf.localPosition() + v);
}

void AddLocalPositionX(Transform& tf, float v) {
    AddLocalPosition(tf, {v, 0, 0});
}

void AddLocalPositionY(Transform& tf, float v) {
    AddLocalPosition(tf, {0, v, 0});
}

void AddLocalPositionZ(Transform& tf, float v) {
    AddLocalPosition(tf, {0, 0, v});
}

void SetLocalScaleX(Transform& tf, float v) {
    tf.SetLocalScale(With(tf.localScale(), &Vec3::x, v));
}

void SetLocalScaleY(Transform& tf, float v) {
    tf.SetLocalScale(With(tf.localScale(), &Vec3::y, v));
}

void SetLocalScaleZ(Transform& tf, float v) {
    tf.SetLocalScale(With(tf.localScale(), &Vec3::z, v));
}

void AddLocalScale(Transform& tf, Vec3 v) {
    tf.SetLocalScale(tf.localScale() + v);
}

void AddLocalScaleX(Transform& tf, float v) {
    AddLocalScale(tf, {v, 0, 0});
}

void AddLocalScaleY(Transform& tf, float v) {
    AddLocalScale(tf, {0, v, 0});
}

void AddLocalScaleZ(Transform& tf, float v) {
    AddLocalScale(tf, {0, 0, v});
}

void SetRotationX(Transform& tf, float v) {
    tf.SetEulerAngles(With(tf.eulerAngles(), &Vec3::x, v));
}

void SetRotationY(Transform& tf, float v) {
    tf.SetEulerAngles(With(tf.eulerAngles(), &Vec3::y, v));
}

void SetRotationZ(Transform& tf, float v) {
    tf.SetEulerAngles(With(tf.eulerAngles(), &Vec3::z, v));
}

Quat LookRotation(const Transform& tf, Vec3 targetPos) {
    const Vec3 way = targetPos - tf.position();
    // The limit applies to the square, so a target within about 0.32 units counts as too near.
    // This also keeps a zero vector away from the normalization below.
    if (glm::dot(way, way) <= LEAST_SQUARED_LOOK_DISTANCE) return {1, 0, 0, 0};
    const Vec3 forward = glm::normalize(way);
    // Straight up or down, the up direction says nothing about the roll.
    if (glm::length(glm::cross(tf.up(), forward)) < 1e-5F) return {Vec3(0, 0, 1), forward};
    // Needs a forward direction that is not parallel to up, which the check above ensures;
    // otherwise the two would span no sideways axis.
    return glm::quatLookAtLH(forward, tf.up());
}

void ScaleAround(Transform& tf, Vec3 pivot, Vec3 scale) {
    // Must be read before the new scale is set, or the ratio would be 1. Going from an x scale of
    // 2 to 1 gives 0.5, so a transform 4 units from the pivot ends 2 units from it. The y and z
    // scales have no part in the move.
    const float ratio = tf.localScale().x != 0 ? scale.x / tf.localScale().x : 1;
    tf.SetLocalScale(scale);
    tf.SetLocalPosition(pivot + (tf.localPosition() - pivot) * ratio);
}

Vec3 GetCenterPosition(const Transform& tf) {
    const Collider* shape = tf.object().Get<SphereCollider>();
    // The box is looked up only without a sphere, so the sphere wins when an object has both.
    if (!shape) shape = tf.object().Get<BoxCollider>();
    return shape ? tf.position() + shape->center : tf.position();
}

std::vector<std::string> GetAnimationNames(const Transform& tf) {
    return AnimationExtension::GetAnimationNames(tf.object().Get<Animation>());
}

}  // namespace Tarvo::TransformExtension
