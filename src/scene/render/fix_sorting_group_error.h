#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

class SortingGroup;

/// Switches sorting groups on and off with itself.
class FixSortingGroupError final : public Component {
public:
    /// While it is empty, it is filled with the groups on the object and below it.
    std::vector<Ref<SortingGroup>> sortingGroups;

protected:
    void OnEnabled() override { Switch(true); }
    void OnDisabled() override { Switch(false); }

private:
    void Switch(bool isOn);
};

}  // namespace Tarvo
