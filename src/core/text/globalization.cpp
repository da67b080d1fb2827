#include "core/text/globalization.h"

#include "core/singletons/game_context.h"
#include "core/text/number_text.h"

namespace Tarvo {
namespace GlobalizationUtil {

Cultures& cultures() {
    return GameState<Cultures>();
}

const Culture& UserCulture() {
    return cultures().isFixedNumberDecimalSeparator ? cultures().currentCultureInfo
                                                    : cultures().currentCulture;
}

void FixNumberDecimalSeparator() {
    const Culture own = Culture::FromName(cultures().currentCulture.name);
    if (own.decimalSeparator == ".") return;
    cultures().currentCulture = {own.name, ".", own.groupSeparator};
    cultures().currentCultureInfo = own;
    cultures().isFixedNumberDecimalSeparator = true;
}

void TestSetCultureInfo(const Culture& info, bool isFixed) {
    cultures().currentCultureInfo = info;
    cultures().isFixedNumberDecimalSeparator = isFixed;
}

}  // namespace GlobalizationUtil

namespace GlobalizationExtension {

float ParseFloatIC(std::string_view value) {
    return Parse<float>(value);
}

double ParseDoubleIC(std::string_view value) {
    return Parse<double>(value);
}

std::string ToStringIC(float value, int precision) {
    return NumberText(value, "F" + std::to_string(precision));
}

std::string ToStringIC(float value, std::string_view format) {
    return NumberText(value, format);
}

std::string ToStringC(int value, std::string_view format) {
    return NumberText(value, format, GlobalizationUtil::UserCulture());
}

}  // namespace GlobalizationExtension
}  // namespace Tarvo
