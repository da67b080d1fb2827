#pragma once

#include <memory>
#include <type_traits>

namespace Tarvo {

/// Calls a C library's function for giving a resource back.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};

/// Owns what a C library handed out as a `Pointer`.
template <class Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;

}  // namespace Tarvo
