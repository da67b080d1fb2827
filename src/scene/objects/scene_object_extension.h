#pragma once

#include <string>
#include <string_view>

#include "scene/objects/component_extension.h"

namespace Tarvo {

/// Switching and finding scene objects.
namespace SceneObjectExtension {

using namespace ComponentExtension;

/// Sets the object's own switch; its components hear nothing when that is no change.
void ToggleActive(Carrier object, bool active);
/// Flips the object's own switch.
void ToggleActive(Carrier object);
/// Switches the object off and on again.
void Flush(Carrier object);

/// Whether `ToggleItems` switches on the item at `position`.
constexpr bool IsItemOn(int position, int index, bool onlyOne, bool reversed) {
    return (onlyOne ? position == index : position <= index) != reversed;
}

/// Switches on the items up to `index`, or `onlyOne` of them, and the others off; `reversed` swaps
/// on and off. The list holds `Ref`s or pointers.
template <class Items>
void ToggleItems(const Items& items, int index, bool onlyOne = false, bool reversed = false) {
    for (std::size_t i = 0; i < std::size(items); ++i) {
        ToggleActive(*items[i], IsItemOn(int(i), index, onlyOne, reversed));
    }
}

/// The names from the root down, joined by "/".
std::string GetFullName(Carrier object);

/// The child at that path, active or not; else the first active object of that name in the branch,
/// the object itself included; else null.
SceneObject* FindSceneObject(Carrier object, std::string_view name);

/// Sets the layer on the active part of the branch.
void SetLayer(Carrier object, int layer);

}  // namespace SceneObjectExtension

/// The same functions act on the object that carries a component.
namespace BehaviourExtension = SceneObjectExtension;

}  // namespace Tarvo
