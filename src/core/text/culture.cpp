#include "core/text/culture.h"

#include <algorithm>
#include <array>

namespace Tarvo {
namespace {

constexpr std::array GROUPED_BY_POINTS = {"da", "de", "el", "es", "id", "it",
                                          "nl", "pt", "ro", "tr", "vi"};
constexpr std::array GROUPED_BY_SPACES = {"cs", "fi", "fr", "hu", "nb", "pl", "ru", "sv", "uk"};

}  // namespace

Culture Culture::FromName(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of("_-."));
    const auto isLanguage = [&](std::string_view code) { return code == language; };
    if (std::ranges::any_of(GROUPED_BY_POINTS, isLanguage)) return {std::string(name), ",", "."};
    if (std::ranges::any_of(GROUPED_BY_SPACES, isLanguage)) return {std::string(name), ",", " "};
    return {std::string(name)};
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

}  // namespace Tarvo
