#include "core/text/globalization.h"

#include "core/text/number_text.h"

namespace Tarvo {
namespace GlobalizationUtil {

const Culture& UserCulture() {
    return isFixedNumberDecimalSeparator ? currentCultureInfo : currentCulture;
}

void FixNumberDecimalSeparator() {
    const Culture own = Culture::FromName(currentCulture.name);
    if (own.decimalSeparator == ".") return;
    currentCulture = {own.name, ".", own.groupSeparator};
    currentCultureInfo = own;
    isFixedNumberDecimalSeparator = true;
}

void TestSetCultureInfo(const Culture& info, bool isFixed) {
    currentCultureInfo = info;
    isFixedNumberDecimalSeparator = isFixed;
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
