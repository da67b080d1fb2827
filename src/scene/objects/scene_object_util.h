#pragma once

#include "engine/scene/component.h"

/// Whether something is active in the scene; what is missing or destroyed is not.
namespace Tarvo::SceneObjectUtil {

inline bool GetActive(Ref<const SceneObject> object) {
    return object && object->activeInScene();
}

inline bool GetActive(Ref<const Transform> transform) {
    return transform && transform->object().activeInScene();
}

/// A disabled component is not active either.
inline bool GetActive(Ref<const Component> component) {
    return component && component->enabled() && component->object().activeInScene();
}

}  // namespace Tarvo::SceneObjectUtil
