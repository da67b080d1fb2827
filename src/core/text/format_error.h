#pragma once

#include <stdexcept>

namespace Tarvo {

/// A text does not have the form that its reader expects.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tarvo
