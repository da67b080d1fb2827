#pragma once

#include <string>
#include <typeinfo>

namespace Tarvo {

/// The type's name as it is written in code, with its namespaces.
std::string FullTypeName(const std::type_info& type);

}  // namespace Tarvo
