#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace Tarvo {

/// A compiled regular expression over UTF-8 text.
class Pattern {
public:
    /// One place where the pattern was found.
    struct Match {
        std::size_t start = 0;
        std::size_t end = 0;
        /// The texts of the named groups that took part.
        std::map<std::string, std::string> groups;
    };

    /// Throws `std::invalid_argument` for a malformed expression.
    explicit Pattern(std::string_view expression);

    /// The matches from left to right; they do not overlap.
    std::vector<Match> Matches(std::string_view text) const;

private:
    std::shared_ptr<pcre2_real_code_8> code_;
    /// The number of each named group.
    std::map<std::string, std::size_t> groups_;
};

}  // namespace Tarvo
