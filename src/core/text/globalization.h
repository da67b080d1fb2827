#pragma once

#include <string>
#include <string_view>

#include "core/text/culture.h"

namespace Tarvo {

/// The cultures of the numbers that the player reads. Stored and sent numbers use neither.
namespace GlobalizationUtil {

struct Cultures {
    /// The game's culture, which the start-up takes from the device.
    Culture currentCulture;

    /// Whether `currentCulture` was forced to write "." for its decimal separator.
    bool isFixedNumberDecimalSeparator = false;
    /// The user's own marks while they are overridden in `currentCulture`.
    Culture currentCultureInfo;
};

/// The current game's.
Cultures& cultures();

const Culture& UserCulture();

void FixNumberDecimalSeparator();
void TestSetCultureInfo(const Culture& info, bool isFixed);

}  // namespace GlobalizationUtil

/// Number texts in the invariant culture (IC) and in the user's (C). The parsers throw FormatError.
namespace GlobalizationExtension {

float ParseFloatIC(std::string_view value);
double ParseDoubleIC(std::string_view value);

std::string ToStringIC(float value, int precision);
std::string ToStringIC(float value, std::string_view format = {});
std::string ToStringC(int value, std::string_view format = {});

}  // namespace GlobalizationExtension
}  // namespace Tarvo
