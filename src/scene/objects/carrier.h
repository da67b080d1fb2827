#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

/// A scene object as a parameter, given as itself, as one of its components, as its transform or
/// as a `Ref` to any of these. An empty `Ref` throws.
class Carrier {
public:
    Carrier(SceneObject& object) : object_(object) {}
    Carrier(const Component& component) : object_(component.object()) {}
    Carrier(const Transform& transform) : object_(transform.object()) {}

    template <class T>
    Carrier(const Ref<T>& target) : Carrier(*target) {}

    SceneObject& operator*() const { return object_; }
    SceneObject* operator->() const { return &object_; }

private:
    SceneObject& object_;
};

}  // namespace Tarvo
