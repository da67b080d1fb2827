#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace Tarvo {

/// Reads a command line from left to right. A missing or malformed word throws `DriverError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string Word();
    int Integer();
    /// A whole number that is not negative.
    int Count();
    /// A finite number.
    double Number();
    Vec2 Point();

    /// All that is left, blanks included.
    std::string Rest();

    bool empty() const { return rest_.empty(); }

private:
    std::string Take(std::size_t length);

    std::string_view rest_;
};

}  // namespace Tarvo
