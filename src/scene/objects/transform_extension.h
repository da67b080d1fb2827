#pragma once

#include <string>
#include <vector>

#include "scene/objects/scene_object_extension.h"

/// Shortcuts on transforms.
namespace Tarvo::TransformExtension {

using namespace ComponentExtension;
using SceneObjectExtension::FindSceneObject;
using SceneObjectExtension::GetFullName;
using SceneObjectExtension::SetLayer;

// These judge by whether the object is active in the scene, not by its own switch: under an
// inactive parent nothing is ever switched off.
void ToggleActive(Transform& tf, bool active);
void ToggleActive(Transform& tf);
void Flush(Transform& tf);

template <class Items>
void ToggleItems(const Items& items, int index, bool onlyOne = false, bool reversed = false) {
    for (std::size_t i = 0; i < std::size(items); ++i) {
        ToggleActive(*items[i], SceneObjectExtension::IsItemOn(int(i), index, onlyOne, reversed));
    }
}

void SetPositionX(Transform& tf, float v);
void SetPositionY(Transform& tf, float v);
void SetPositionZ(Transform& tf, float v);
void AddPosition(Transform& tf, Vec3 v);
void AddPositionX(Transform& tf, float v);
void AddPositionY(Transform& tf, float v);
void AddPositionZ(Transform& tf, float v);

void SetLocalPositionX(Transform& tf, float v);
void SetLocalPositionY(Transform& tf, float v);
void SetLocalPositionZ(Transform& tf, float v);
void AddLocalPosition(Transform& tf, Vec3 v);
void AddLocalPositionX(Transform& tf, float v);
void AddLocalPositionY(Transform& tf, float v);
void AddLocalPositionZ(Transform& tf, float v);

void SetLocalScaleX(Transform& tf, float v);
void SetLocalScaleY(Transform& tf, float v);
void SetLocalScaleZ(Transform& tf, float v);
void AddLocalScale(Transform& tf, Vec3 v);
void AddLocalScaleX(Transform& tf, float v);
void AddLocalScaleY(Transform& tf, float v);
void AddLocalScaleZ(Transform& tf, float v);

// One of the world rotation's Euler angles, in degrees.
void SetRotationX(Transform& tf, float v);
void SetRotationY(Transform& tf, float v);
void SetRotationZ(Transform& tf, float v);

/// The rotation that faces `targetPos` with the transform's own up; the identity when the target
/// is too near to give a direction.
Quat LookRotation(const Transform& tf, Vec3 targetPos);

/// Sets the local scale and moves the transform from or towards `pivot`, a point of the parent's
/// space, by the ratio of the x scales. From an x scale of 0 it does not move.
void ScaleAround(Transform& tf, Vec3 pivot, Vec3 scale);

/// The world position plus the unscaled, unrotated center of its sphere or else box collider.
Vec3 GetCenterPosition(const Transform& tf);

/// The clip names of the object's `Animation`; empty without one.
std::vector<std::string> GetAnimationNames(const Transform& tf);

}  // namespace Tarvo::TransformExtension
