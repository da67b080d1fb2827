/*
 * Narrows the world's tag search to one parent when given, keeping the world's order; no match
 * gives an empty list.
 */
#include "scene/objects/finder.h"

#include "engine/scene/world.h"

namespace Tarvo::Finder {

std::vector<Transform*> GetTransformWithTag(std::string_view tag, const Transform* parent) {
    std::vector<Transform*> found;
    for (SceneObject* object : World::instance().FindWithTag(tag)) {
        Transform& transform = object->transform();
        if (!parent || transform.parent() == parent) found.push_back(&transform);
    }
    return found;
}

}  // namespace Tarvo::Finder
