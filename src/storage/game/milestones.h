#pragma once

#include <array>
#include <string_view>

namespace Tarvo {
namespace AnalyticHelper {

/// The places that may ask for the review prompt.
enum class ReviewLocations { ingame, levelup };

/// The first steps of a new player, each remembered as a flag of its name.
enum class TutorialTypes {
    tutorial_show,
    first_move,
    first_drop,
    first_merge,
    first_clear_64,
    first_clear_256,
};

}  // namespace AnalyticHelper

constexpr std::string_view NameOf(AnalyticHelper::ReviewLocations location) {
    return location == AnalyticHelper::ReviewLocations::ingame ? "ingame" : "levelup";
}

constexpr std::string_view NameOf(AnalyticHelper::TutorialTypes step) {
    constexpr std::array NAMES = {"tutorial_show", "first_move",     "first_drop",
                                  "first_merge",   "first_clear_64", "first_clear_256"};
    return NAMES.at(static_cast<size_t>(step));
}

}  // namespace Tarvo
