/*
 * Demangles a type's name through the C++ ABI and cuts the namespaces off its front.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/full_type_name.h"

namespace Tarvo {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // The result is null when demangling fails.
    return demangled ? demangled.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching backwards from the first < spares the scopes inside template arguments:
    // A::Box<B::Item> gives Box<B::Item>.
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Tarvo
