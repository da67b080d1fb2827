#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_value.h"

namespace Tarvo {

/// Reads and writes JSON text.
namespace Json {

/// How deep lists and objects may nest in a text that is read.
constexpr int MAX_DEPTH = 128;

/// Reads the first value of the text. It forgives extra or missing commas and text after the
/// value. A list or object that is not closed or holds a word that means nothing reads as none,
/// and so does the whole text when that is its first value; one inside another leaves a none in
/// its place, and the reading goes on after it, so that [[x],1] reads as a list of one none. A
/// closer, colon or comma where a value belongs is a none value. A number without a "." is an
/// int64_t, else a double, and one that does not parse as such is 0. A text nested deeper than
/// MAX_DEPTH reads as none. Throws FormatError for a `\u` without four hexadecimal digits.
JsonValue Deserialize(std::string_view json);

/// For texts written by hand, where a slip must not pass: forgives none of the above and throws
/// FormatError, naming the line.
JsonValue DeserializeStrictly(std::string_view json);

/// Writes compact text in ASCII. A number that is not finite is written as null.
std::string Serialize(const JsonValue& value);

}  // namespace Json

/// Typed look-ups in a JSON object. A missing key gives the default; a value that is none or of
/// the wrong kind throws FormatError.
namespace JsonLiteExtensions {

/// The text form of the value, whatever its kind.
std::string GetString(const JsonMap& dict, std::string_view key,
                      std::string_view defaultValue = {});
/// The value's text form read as a whole number, so "7" counts too.
int GetInt(const JsonMap& dict, std::string_view key, int defaultValue = 0);
/// The objects of a list, which stay in `dict`; an element that is none is null.
std::vector<const JsonMap*> GetDictionaryList(const JsonMap& dict, std::string_view key);

}  // namespace JsonLiteExtensions
}  // namespace Tarvo
