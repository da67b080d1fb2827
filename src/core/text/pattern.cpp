#include "core/text/pattern.h"

#include <stdexcept>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

namespace Tarvo {
namespace {

PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::map<std::string, std::size_t> NamedGroups(const pcre2_code* code) {
    std::uint32_t count = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR entry = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &entry);
    std::map<std::string, std::size_t> groups;
    // An entry is the group's number in two bytes, high byte first, and then its name.
    for (; count > 0; --count, entry += entrySize) {
        groups.emplace(reinterpret_cast<const char*>(entry + 2), entry[0] * 256 + entry[1]);
    }
    return groups;
}

}  // namespace

Pattern::Pattern(std::string_view expression) {
    int error = 0;
    std::size_t offset = 0;
    code_.reset(
        pcre2_compile(Bytes(expression), expression.size(),
                      PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr),
        pcre2_code_free);
    if (!code_) {
        throw std::invalid_argument(
            fmt::format("The pattern \"{}\" is malformed at position {}", expression, offset));
    }
    groups_ = NamedGroups(code_.get());
}

std::vector<Pattern::Match> Pattern::Matches(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
    const std::size_t* spans = pcre2_get_ovector_pointer(data.get());

    std::vector<Match> matches;
    std::size_t position = 0;
    std::uint32_t options = 0;
    while (pcre2_match(code_.get(), Bytes(text), text.size(), position, options, data.get(),
                       nullptr) > 0) {
        Match& match = matches.emplace_back(Match{spans[0], spans[1]});
        for (const auto& [name, number] : groups_) {
            const std::size_t start = spans[2 * number];
            if (start == PCRE2_UNSET) continue;
            match.groups.emplace(name, text.substr(start, spans[2 * number + 1] - start));
        }
        position = match.end;
        // An empty match must not be found again at the same place.
        options = match.start == match.end ? PCRE2_NOTEMPTY_ATSTART : 0;
    }
    return matches;
}

}  // namespace Tarvo
