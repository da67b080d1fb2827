#pragma once

#include <string>
#include <string_view>

/// Alphabets and random texts for the encoders.
namespace Tarvo::BaseEncoding::StringGenerator {

// NOLINTNEXTLINE(readability-identifier-naming): its given name
inline constexpr std::string_view LettersAndDigits =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// The first characters that are neither control characters nor white space. Throws
/// `std::out_of_range` when Unicode has fewer.
std::string GetAlphabet(int charsCount);

/// Letters and digits, or any printable ASCII and the blank. Not for secrets.
std::string GetRandom(int size, bool onlyLettersAndDigits);

}  // namespace Tarvo::BaseEncoding::StringGenerator
