#include <algorithm>
#include <array>

#include "core/device/engine_util.h"
#include "core/singletons/game_context.h"
#include "engine/host/device.h"
#include "engine/host/host.h"

namespace Tarvo::EngineUtil {
namespace {

constexpr auto GDPR_COUNTRY_CODES = std::to_array<std::string_view>({
    "AD", "AI", "AL", "AN", "AO", "AT", "AW", "AZ", "BA", "BE", "BF", "BG", "BI", "BJ", "BL",
    "BM", "BQ", "BW", "CD", "CF", "CG", "CH", "CI", "CM", "CV", "CW", "CY", "CZ", "DE", "DJ",
    "DK", "DZ", "EE", "ER", "ES", "ET", "FI", "FK", "FO", "FR", "GA", "GB", "GE", "GF", "GG",
    "GH", "GI", "GL", "GM", "GN", "GP", "GR", "GS", "GW", "GY", "HR", "HT", "HU", "IE", "IM",
    "IO", "IS", "IT", "JE", "KE", "KM", "KY", "LI", "LR", "LS", "LT", "LU", "LV", "MA", "MC",
    "MD", "ME", "MF", "MG", "MK", "ML", "MQ", "MR", "MS", "MT", "MU", "MW", "MZ", "NA", "NC",
    "NE", "NG", "NL", "NO", "PF", "PL", "PM", "PN", "PT", "RE", "RO", "RS", "RW", "SB", "SC",
    "SE", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "ST", "SX", "SZ", "TC", "TD",
    "TF", "TG", "TL", "TN", "TZ", "UG", "VA", "VG", "WF", "YT", "ZM", "ZR", "ZW",
});

constexpr auto SIMPLIFIED_CHINESE = std::to_array<std::string_view>(
    {"zh", "zh-rcn", "zh-hans", "zh-hans-cn", "zh-hans-hk", "zh-hans-mo", "zh-hans-sg", "zh-sg"});
constexpr auto TRADITIONAL_CHINESE = std::to_array<std::string_view>(
    {"zh-ttw", "zh-hant", "zh-hant-hk", "zh-hant-tw", "zh-hant-mo", "zh-hk", "zh-mo"});

/// What was last read from the device or set by the store.
struct Known {
    std::string countryCode;
    std::string languageCode;
    std::string currencyCode;
    std::string timeZoneId;
};

Known& known() {
    return GameState<Known>();
}

bool IsAmong(std::string_view code, const auto& codes) {
    return std::ranges::find(codes, code) != codes.end();
}

std::string FoldCountry(std::string country) {
    for (char& c : country) c = char(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

std::string FoldLanguage(std::string language, std::string_view country) {
    for (char& c : language) c = c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    if (language == "in") return "id";
    if ((language == "zh" && country == "TW") || IsAmong(language, TRADITIONAL_CHINESE)) {
        return "zh-tw";
    }
    return IsAmong(language, SIMPLIFIED_CHINESE) ? "zh-cn" : language;
}

std::string Checked(const std::string& field, bool recheck) {
    if (recheck || field.empty()) CheckLocale();
    return field;
}

}  // namespace

void CheckLocale() {
    const Device& device = Host::current().device();
    const DeviceLocale locale = device.locale();
    known().countryCode = FoldCountry(locale.country);
    known().languageCode = FoldLanguage(locale.language, known().countryCode);
    known().timeZoneId = device.timeZoneId();
}

std::string GetCountryCode(bool recheck) {
    return Checked(known().countryCode, recheck);
}

std::string GetLanguageCode(bool recheck) {
    return Checked(known().languageCode, recheck);
}

std::string GetTimeZoneId(bool recheck) {
    return Checked(known().timeZoneId, recheck);
}

std::string GetCurrencyCode(bool /*recheck*/) {
    return known().currencyCode;
}

void SetCurrencyCode(std::string currencyCode) {
    known().currencyCode = std::move(currencyCode);
}

bool IsChina() {
    const std::string country = GetCountryCode();
    return country == "CN" || country == "CHN";
}

bool IsGDPRCountry() {
    return IsAmong(GetCountryCode(), GDPR_COUNTRY_CODES);
}

}  // namespace Tarvo::EngineUtil
