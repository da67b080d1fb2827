/*
 * Cuts words off the front of a command line and turns them into numbers or points. The readers
 * all end in Take, which shortens `rest_` and throws when nothing is left.
 */
#include "driver/arguments.h"

#include <cmath>

#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "driver/driver.h"

namespace Tarvo {
namespace {

/// Far outside any window, yet small enough for the game's arithmetic.
constexpr double FARTHEST_PIXEL = 1e6;

}  // namespace

// `rest_` is only a view, so the text of the line must outlive this object.
Arguments::Arguments(std::string_view line) : rest_(Strings::Trim(line)) {}

std::string Arguments::Take(std::size_t length) {
    if (empty()) throw DriverError("an argument is missing");
    // For the last word the length is `npos`, which `substr` cuts down to what there is; hence the
    // next line goes by `taken.size()`.
    const std::string_view taken = rest_.substr(0, length);
    rest_ = Strings::Trim(rest_.substr(taken.size()));
    return std::string(taken);
}

std::string Arguments::Word() {
    return Take(rest_.find_first_of(" \t"));
}

std::string Arguments::Rest() {
    return Take(rest_.size());
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const auto value = TryParse<int>(word)) return *value;
    throw DriverError(word + " is not a whole number of 32 bits");
}

int Arguments::Count() {
    const int count = Integer();
    if (count < 0) throw DriverError("the count is negative");
    return count;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto value = TryParse<double>(word); value && std::isfinite(*value)) return *value;
    throw DriverError(word + " is not a number");
}

Vec2 Arguments::Point() {
    const double x = Number();
    const double y = Number();
    // The limit is on the distance from the origin, so 800000 800000 is refused too.
    if (std::hypot(x, y) > FARTHEST_PIXEL) throw DriverError("the point is too far out");
    return {x, y};
}

}  // namespace Tarvo
