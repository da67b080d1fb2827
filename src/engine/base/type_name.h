#pragma once

#include <string>
#include <typeinfo>

namespace Tarvo {

/// The type's name as it is written in code, without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Tarvo
