/*
 * Reads delimited text into rows of fields, from a string or a file. The loaders first settle the
 * delimiter, which only a file's extension can do for `Auto`, and then pass the decoded text to
 * `Parse`. That splits it into lines and has `ParseLine` cut each one up, with `ClosingQuote`
 * deciding whether a field counts as quoted. The asynchronous loader differs only in reading the
 * file on another thread.
 */
#include "core/text/csv_parser.h"

#include <cerrno>
#include <future>
#include <optional>

#include "core/text/strings.h"
#include "core/text/unicode.h"
#include "engine/base/files.h"
#include "engine/routine/waits.h"

namespace Tarvo::CSV {
namespace {

namespace fs = std::filesystem;

constexpr char QUOTE = '"';

Delimiter EstimateDelimiter(const fs::path& filepath) {
    const std::string extension = filepath.extension().string();
    const std::string lowerCase = Unicode::ToLower(extension);
    if (lowerCase == ".csv") return Delimiter::Comma;
    if (lowerCase == ".tsv") return Delimiter::Tab;
    throw std::invalid_argument("Delimiter estimation failed. Unknown Extension: " + extension);
}

/// Where the quoted field at the start of `rest` is closed; none when there is no such field.
/// Failing a single quote, the first half of the last pair closes it.
std::optional<std::size_t> ClosingQuote(std::string_view rest, char separator) {
    if (!rest.starts_with(QUOTE)) return std::nullopt;
    std::optional<std::size_t> closing;
    // In `"a""b",c` the quote at 2 is followed by another, so the search resumes at 4 and stops at
    // 5, before the comma.
    for (std::size_t at = rest.find(QUOTE, 1); at != rest.npos; at = rest.find(QUOTE, at + 2)) {
        closing = at;
        if (!rest.substr(at + 1).starts_with(QUOTE)) break;
    }
    // `""x` is therefore read as a plain field and becomes `"x`, while `""` before a separator is
    // an empty quoted field.
    const bool textFollowsEmptyQuotes = closing == 1U && rest.size() > 2 && rest[2] != separator;
    return textFollowsEmptyQuotes ? std::nullopt : closing;
}

Row ParseLine(std::string_view rest, char separator) {
    Row fields;
    // Each pass removes a field, a separator or both, so the loop ends. An empty line gives a row
    // without fields, and `a,,b` gives three, the middle one empty.
    while (!rest.empty()) {
        const auto closing = ClosingQuote(rest, separator);
        const std::string_view field =
            closing ? rest.substr(1, *closing - 1) : rest.substr(0, rest.find(separator));
        fields.push_back(Strings::Replace(field, "\"\"", "\""));
        rest.remove_prefix(closing ? *closing + 1 : field.size());
        if (rest.starts_with(separator)) rest.remove_prefix(1);
    }
    return fields;
}

/// Every line ending, whether CR LF, a lone CR or a lone LF, as CR LF.
std::string ConvertToCrlf(std::string_view data) {
    // The pairs have to go first, or each CR LF would turn into two line feeds and add an empty
    // line.
    const std::string lineFeeds =
        Strings::Replace(Strings::Replace(data, "\r\n", "\n"), "\r", "\n");
    return Strings::Replace(lineFeeds, "\n", "\r\n");
}

Rows Parse(std::string_view data, Delimiter delimiter) {
    const char separator = DelimiterExtensions::ToChar(delimiter);
    Rows rows;
    for (const std::string& line : Strings::Split(ConvertToCrlf(data), "\r\n")) {
        rows.push_back(ParseLine(line, separator));
    }
    return rows;
}

std::string ReadText(const fs::path& filepath, TextEncoding encoding) {
    if (const auto bytes = ReadFile(filepath)) return FileBytesToText(*bytes, encoding);
    // `errno` is read straight after the failed read, before another call can overwrite it.
    const std::error_code error(errno, std::generic_category());
    throw fs::filesystem_error("Cannot read", filepath, error);
}

}  // namespace

char DelimiterExtensions::ToChar(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Comma: return ',';
        case Delimiter::Tab: return '\t';
        case Delimiter::Auto:
            throw std::invalid_argument("Could not return char of `Delimiter.Auto`");
    }
    // Reached only by a value outside the enumeration.
    throw std::out_of_range("delimiter");
}

namespace CSVParser {

Rows LoadFromFile(const fs::path& filepath, Delimiter delimiter, TextEncoding encoding) {
    if (delimiter == Delimiter::Auto) delimiter = EstimateDelimiter(filepath);
    return Parse(ReadText(filepath, encoding), delimiter);
}

RoutineOf<Rows> LoadFromFileAsync(fs::path filepath, Delimiter delimiter, TextEncoding encoding) {
    if (delimiter == Delimiter::Auto) delimiter = EstimateDelimiter(filepath);
    // The thread gets its own copy of the path. A future from `std::async` waits in its
    // destructor, so dropping this routine midway blocks until the read is over.
    std::future<std::string> text = std::async(std::launch::async, ReadText, filepath, encoding);
    // A timeout of zero only asks whether the text is ready, so the frame is not held up.
    while (text.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await NextFrame();
    }
    // `get` rethrows what `ReadText` threw, so a failed read reaches whoever awaits this routine.
    // The parsing runs here, not on the reading thread.
    co_return Parse(text.get(), delimiter);
}

Rows LoadFromString(std::string_view data, Delimiter delimiter) {
    if (delimiter == Delimiter::Auto) {
        throw std::invalid_argument("Delimiter estimation from string is not supported.");
    }
    return Parse(data, delimiter);
}

}  // namespace CSVParser
}  // namespace Tarvo::CSV
