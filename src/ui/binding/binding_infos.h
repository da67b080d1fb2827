#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton_so.h"

namespace Tarvo {

enum class BindingFieldType { Int, Float, String, Bool, BigInteger, Double };

/// A data key and the kind of its value.
struct BindingInfo {
    std::string name;
    BindingFieldType type = BindingFieldType::Int;
};

/// The settings table of the keys that can be bound. The bindings themselves do not consult it.
class BindingInfos : public SingletonSO<BindingInfos> {
public:
    std::vector<BindingInfo> properties;

    /// The first row of that name, or null.
    const BindingInfo* Find(std::string_view name) const {
        const auto found = std::ranges::find(properties, name, &BindingInfo::name);
        return found == properties.end() ? nullptr : &*found;
    }
};

}  // namespace Tarvo
