#pragma once

#include <cstdint>
#include <string_view>

namespace Tarvo::EncryptedPrefs {

/// A guarded time stamp in whole seconds. One that fits 32 bits is stored as an int, as saves made
/// before 2038 hold it; a later one as its decimal text. Both forms read back; a missing key stores
/// the default, and a value that does not match its digest reads as the default.
int64_t GetTimeStamp(std::string_view key, int64_t defaultValue);
int64_t SetTimeStamp(std::string_view key, int64_t value);

}  // namespace Tarvo::EncryptedPrefs
