/*
 * Switches a list of sorting groups together. An empty list is first filled from the object's
 * branch; once filled it is not searched for again.
 */
#include "scene/render/fix_sorting_group_error.h"

#include "engine/draw/renderers/sorting_group.h"
#include "scene/objects/scene_object_extension.h"

namespace Tarvo {

void FixSortingGroupError::Switch(bool isOn) {
    if (sortingGroups.empty()) {
        const auto found = SceneObjectExtension::GetAll<SortingGroup>(object());
        sortingGroups.assign(found.begin(), found.end());
    }
    for (const Ref<SortingGroup>& group : sortingGroups) {
        if (group) group->SetEnabled(isOn);
    }
}

}  // namespace Tarvo
