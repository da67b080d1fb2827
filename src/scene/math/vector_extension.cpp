/*
 * Turns the components of a vector into text for the header's templates. Each function brings its
 * own way to write one number and leaves the rest to a shared joiner. No state is kept between
 * calls.
 */
#include "scene/math/vector_extension.h"

#include <algorithm>

#include "core/text/number_text.h"

namespace Tarvo::VectorExtension::Detail {
namespace {

template <class Number, class Write>
std::string Join(std::span<const Number> components, std::string_view separator, Write write) {
    // Needs at least one component; writing the first ahead of the loop keeps a separator from
    // leading.
    std::string code = write(components.front());
    for (const Number component : components.subspan(1)) {
        code += separator;
        code += write(component);
    }
    return code;
}

float ToThousandths(float value) {
    // Multiplying by 0.001f, not dividing by 1000, gives the digits that stored codes depend on.
    return static_cast<float>(RoundToInt(value * 1000)) * 0.001f;
}

}  // namespace

std::string PlainCode(std::span<const float> components, std::string_view separator) {
    return Join(components, separator, [](float value) { return NumberText(value); });
}

std::string FixedCode(std::span<const float> components, int precision,
                      std::string_view separator) {
    const std::string fixed = "F" + std::to_string(precision);
    return Join(components, separator, [&fixed](float value) {
        // Parsing the fixed text and writing it again drops trailing zeros: 1.5 at precision 2
        // passes through "1.50". Text that does not parse falls back to the unrounded value.
        return NumberText(TryParse<float>(NumberText(value, fixed)).value_or(value));
    });
}

std::string IntegerCode(std::span<const int> components, std::string_view separator) {
    return Join(components, separator, [](int value) { return std::to_string(value); });
}

std::string CompactCode(std::span<const float> components, std::string_view separator,
                        bool zeroIsNull) {
    const auto isLeftOut = [zeroIsNull](float value) {
        return zeroIsNull && ToThousandths(value) == 0;
    };
    if (std::ranges::all_of(components, isLeftOut)) return {};
    return Join(components, separator, [&isLeftOut](float value) {
        // A left-out zero keeps its separators, so positions still hold: (1, 0, 2) becomes "1,,2".
        return isLeftOut(value) ? std::string() : NumberText(ToThousandths(value));
    });
}

}  // namespace Tarvo::VectorExtension::Detail
