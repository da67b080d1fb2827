/*
 * Cuts and rebuilds texts by plain byte search, each scan moving a view forward over the caller's
 * bytes. Trim gives back a view into those bytes, while the other two own their results.
 */
#include "core/text/strings.h"

namespace Tarvo::Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 without end, so the whole text becomes the one piece.
    // "a,,b" gives "a", "" and "b".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace Tarvo::Strings
