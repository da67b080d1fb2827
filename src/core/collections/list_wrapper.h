#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Tarvo {

/// A named holder of one list, for settings that are lists of lists.
template <class T>
struct ListWrapper {
    std::vector<T> items;
};

using Vector2List = ListWrapper<Vec2>;
using Vector3List = ListWrapper<Vec3>;
using IntList = ListWrapper<int>;
using FloatList = ListWrapper<float>;
using StringList = ListWrapper<std::string>;

}  // namespace Tarvo
