#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_encoding.h"
#include "engine/routine/routine.h"

namespace Tarvo::CSV {

/// `Auto` goes by the file's extension, ".csv" or ".tsv".
enum class Delimiter { Auto = 0, Comma = 1, Tab = 2 };

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

namespace DelimiterExtensions {

/// Throws `std::invalid_argument` for `Auto`.
char ToChar(Delimiter delimiter);

}  // namespace DelimiterExtensions

/// Reads comma- or tab-separated text, one row a line. An empty line is a row without fields, and
/// no field follows a separator at the end of a line. A quoted field cannot span lines; a quote
/// without a partner is ordinary text, so no text is ever refused.
namespace CSVParser {

/// Throws `std::invalid_argument` when the delimiter cannot be told from the file's name, and
/// `std::filesystem::filesystem_error` when the file cannot be read.
Rows LoadFromFile(const std::filesystem::path& filepath, Delimiter delimiter = Delimiter::Auto,
                  TextEncoding encoding = TextEncoding::Utf8);

/// As `LoadFromFile`, but the frames go on while another thread reads the file.
RoutineOf<Rows> LoadFromFileAsync(std::filesystem::path filepath,
                                  Delimiter delimiter = Delimiter::Auto,
                                  TextEncoding encoding = TextEncoding::Utf8);

/// Throws `std::invalid_argument` for `Auto`.
Rows LoadFromString(std::string_view data, Delimiter delimiter = Delimiter::Comma);

}  // namespace CSVParser
}  // namespace Tarvo::CSV
