/*
 * Finds which colliders overlap a trigger in each fixed step, and which one a line meets first.
 * Overlaps are tested between the `Solid`s that `InWorld` places in the world, lines against the
 * shape in local space through `Entry`. A trigger keeps its contacts from step to step, and
 * `SetContacts` compares the old list with the new one to tell both objects what ended and what
 * began.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace Tarvo {
namespace {

void Tell(const Ref<SceneObject>& object, void (ITriggerEvents::*event)()) {
    if (!object) return;
    // A listener may add or remove components, so the calls run over a list of references taken
    // beforehand.
    std::vector<Ref<Component>> components;
    for (Component& component : object->components()) components.emplace_back(component);
    for (const Ref<Component>& component : components) {
        if (auto* listener = dynamic_cast<ITriggerEvents*>(component.get())) (listener->*event)();
    }
}

}  // namespace

Collider* Collider::FirstAlong(Vec3 from, Vec3 to) {
    Collider* first = nullptr;
    float nearest = INFINITY;
    for (Collider* collider : World::instance().FindAll<Collider>()) {
        const Transform& place = collider->transform();
        // Every point would be inside a collider that is scaled to nothing.
        if (!collider->enabled() || place.scale().x == 0 || place.scale().y == 0) continue;
        // Moving both ends into local space keeps fractions along the line, so the entries of
        // colliders with different scales can be compared.
        const auto entry = collider->Entry(place.ToLocal(from) - collider->center,
                                           place.ToLocal(to) - collider->center);
        if (!entry || *entry >= nearest) continue;
        first = collider;
        nearest = *entry;
    }
    return first;
}

void Collider::OnDisabled() {
    Delist();
    SetContacts({});
}

void Collider::OnFixedStep() {
    // A collider that has ceased to be a trigger goes on while contacts are left: the loop then
    // finds none, and `SetContacts` reports their end.
    if (!isTrigger && contacts_.empty()) return;
    std::vector<Contact> contacts;
    for (Collider* other : allEnabled()) {
        // Of two triggers the older one keeps their contact, so that it is reported once.
        const bool isOthers = other->isTrigger && other->creationNumber() < creationNumber();
        if (!isTrigger || isOthers || &other->object() == &object()) continue;
        if (Overlap(InWorld(), other->InWorld())) contacts.push_back({other, other->object()});
    }
    SetContacts(contacts);
}

void Collider::SetContacts(const std::vector<Contact>& contacts) {
    // The new list is in place before a listener is called, so one that disables this collider
    // starts from the current contacts.
    const std::vector<Contact> before = std::exchange(contacts_, contacts);
    const Ref<SceneObject> own = object();
    const auto report = [&](const auto& those, const auto& notIn, void (ITriggerEvents::*event)()) {
        for (const Contact& contact : those) {
            if (std::ranges::find(notIn, contact) != notIn.end()) continue;
            Tell(own, event);
            Tell(contact.object, event);
        }
    };
    report(before, contacts, &ITriggerEvents::OnContactEnded);
    report(contacts, before, &ITriggerEvents::OnContactBegan);
}

Solid BoxCollider::InWorld() const {
    const Transform& place = transform();
    return {place.ToWorld(center), place.rotation(), glm::abs(size * place.scale()) / 2.0F, 0};
}

Solid SphereCollider::InWorld() const {
    const Vec3 scale = glm::abs(transform().scale());
    return {transform().ToWorld(center), transform().rotation(), Vec3(0),
            radius * std::max({scale.x, scale.y, scale.z})};
}

// Narrows the line to the part between each axis's two faces, and misses when nothing is left.
// With a half size of 0.5, a line from x = -2 to x = 2 is inside from 1.5 / 4 = 0.375 to 2.5 / 4 =
// 0.625.
std::optional<float> BoxCollider::Entry(Vec3 from, Vec3 to) const {
    const Vec3 half = glm::abs(size) / 2.0F;
    const Vec3 step = to - from;
    float enters = 0;
    float leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float atLowFace = (-half[axis] - from[axis]) / step[axis];
        const float atHighFace = (half[axis] - from[axis]) / step[axis];
        enters = std::max(enters, std::min(atLowFace, atHighFace));
        leaves = std::min(leaves, std::max(atLowFace, atHighFace));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<float> SphereCollider::Entry(Vec3 from, Vec3 to) const {
    if (glm::length(from) <= radius) return 0.0F;
    const float length = glm::distance(from, to);
    const Vec3 direction = (to - from) / length;
    const float toClosest = -glm::dot(from, direction);
    const float miss = glm::length(from + direction * toClosest);
    if (miss > radius) return std::nullopt;
    // Steps back from the closest point by half the chord, then turns the distance into a fraction
    // of the line.
    const float entry = (toClosest - std::sqrt(radius * radius - miss * miss)) / length;
    return entry >= 0 && entry <= 1 ? std::optional(entry) : std::nullopt;
}

}  // namespace Tarvo
