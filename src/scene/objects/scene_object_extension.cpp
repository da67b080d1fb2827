/*
 * Works on an object's own switch, on the chain of parents above it, or on the active branch below
 * it.
 */
#include "scene/objects/scene_object_extension.h"

namespace Tarvo::SceneObjectExtension {

void ToggleActive(Carrier object, bool active) {
    if (object->activeSelf() != active) object->SetActive(active);
}

void ToggleActive(Carrier object) {
    object->SetActive(!object->activeSelf());
}

void Flush(Carrier object) {
    ToggleActive(object, false);
    // An object that was off before also ends up on.
    ToggleActive(object, true);
}

std::string GetFullName(Carrier object) {
    SceneObject* parent = object->parent();
    // The recursion ends at the object without a parent.
    return parent ? GetFullName(*parent) + "/" + object->name() : object->name();
}

SceneObject* FindSceneObject(Carrier object, std::string_view name) {
    SceneObject* found = object->FindChild(name);
    object->VisitBranch(Search::ActiveOnly, [&](SceneObject& candidate) {
        // Visiting goes on after a match, so this test keeps the first one and lets a child found
        // by path win.
        if (!found && candidate.name() == name) found = &candidate;
    });
    return found;
}

void SetLayer(Carrier object, int layer) {
    object->VisitBranch(Search::ActiveOnly, [layer](SceneObject& each) { each.layer = layer; });
}

}  // namespace Tarvo::SceneObjectExtension
