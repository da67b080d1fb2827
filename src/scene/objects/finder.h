#pragma once

#include <string_view>
#include <vector>

namespace Tarvo {

class Transform;

namespace Finder {

/// The transforms of the active objects with that tag; given a `parent`, only its direct children.
std::vector<Transform*> GetTransformWithTag(std::string_view tag,
                                            const Transform* parent = nullptr);

}  // namespace Finder
}  // namespace Tarvo
