#include "storage/achievements/achieve_util.h"

#include <array>
#include <cstdint>

#include "core/text/unicode.h"

namespace Tarvo::AchieveUtil {
namespace {

/// Two running hashes take the UTF-16 units in turn, up to the first zero.
uint32_t TextHash(std::string_view text) {
    const std::u16string units = Unicode::ToUtf16(text);
    std::array<uint32_t, 2> hashes = {5381, 5381};
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
    }
    return hashes[0] + hashes[1] * 1566083941U;
}

}  // namespace

int MakeAchieveItemHash(std::string_view category, std::string_view action, std::string_view name) {
    uint32_t hash = TextHash(category);
    if (!action.empty()) hash ^= TextHash(action);
    if (!name.empty()) hash ^= TextHash(name);
    return static_cast<int>(hash);
}

}  // namespace Tarvo::AchieveUtil
