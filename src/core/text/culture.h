#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

/// The marks that a language writes numbers with. The default is the invariant culture, which
/// every stored or sent number uses.
struct Culture {
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    /// The culture of a locale name such as "de_DE" or "de-DE". A language that is not known
    /// here gets the invariant marks.
    static Culture FromName(std::string_view name);
    static const Culture& Invariant();

    bool operator==(const Culture&) const = default;
};

}  // namespace Tarvo
