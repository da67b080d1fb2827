#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace Tarvo {

class SceneObject;

/// Where a scene object stands. "Local" values are in the parent's space, the others in the
/// world's. Angles are in degrees.
class Transform final : public Object {
public:
    SceneObject& object() const { return object_; }

    /// The parent object's transform, or null for a root.
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return EulerFromRotation(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(RotationFromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromRotation(rotation()); }
    /// The product of the local scales up to the root; exact while no ancestor is rotated.
    Vec3 scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(RotationFromEuler(degrees)); }

    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    const Mat4& localToWorld() const {
        if (isStale_) Refresh();
        return localToWorld_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(localToWorld() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Changes whenever the world placement has, so that what derives from it can be cached.
    std::uint32_t version() const {
        if (isStale_) Refresh();
        return version_;
    }

private:
    friend class SceneObject;

    explicit Transform(SceneObject& object) : object_(object) {}

    void SetScale(Vec3 worldScale);
    void MarkStale();
    void Refresh() const;

    SceneObject& object_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable std::uint32_t version_ = 0;
    mutable bool isStale_ = true;
};

}  // namespace Tarvo
