#pragma once

#include <stdexcept>

namespace Tarvo {

/// Something wrong with what the user asked for. The program ends with code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tarvo
