#pragma once

#include <optional>
#include <vector>

#include "engine/draw/enabled_list.h"
#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// A component that derives from it hears when a collider of its object and another one, of which
/// at least one is a trigger, begin and cease to overlap.
class ITriggerEvents {
public:
    virtual void OnContactBegan() = 0;
    virtual void OnContactEnded() = 0;

protected:
    ~ITriggerEvents() = default;
};

/// A solid shape in its object's local space. Gestures pick objects by it.
class Collider : public Component, public EnabledList<Collider> {
public:
    Vec3 center{0};
    /// A trigger looks for contacts in every fixed step.
    bool isTrigger = false;

    /// The nearest enabled collider on the line from `from` to `to` in the world, or null.
    static Collider* FirstAlong(Vec3 from, Vec3 to);

protected:
    /// How far along the line, from 0 to 1, it first meets the shape. The line's ends are relative
    /// to `center`.
    virtual std::optional<float> Entry(Vec3 from, Vec3 to) const = 0;
    virtual Solid InWorld() const = 0;

    void OnEnabled() override { Enlist(); }
    void OnDisabled() override;
    void OnFixedStep() override;

private:
    struct Contact {
        Ref<Collider> collider;
        /// Hears of the end even when only its collider was destroyed.
        Ref<SceneObject> object;

        bool operator==(const Contact&) const = default;
    };

    void SetContacts(const std::vector<Contact>& contacts);

    std::vector<Contact> contacts_;
};

/// A ball round `center`.
class SphereCollider final : public Collider {
public:
    float radius = 0.5F;

private:
    std::optional<float> Entry(Vec3 from, Vec3 to) const override;
    Solid InWorld() const override;
};

/// A box round `center`, along the object's own axes.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};

private:
    std::optional<float> Entry(Vec3 from, Vec3 to) const override;
    Solid InWorld() const override;
};

}  // namespace Tarvo
