#include <array>
#include <span>

#include <fmt/ranges.h>
#include <openssl/rand.h>

#include "core/device/engine_util.h"
#include "core/text/md5.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"

namespace Tarvo::EngineUtil {
namespace {

constexpr std::string_view ADVERTISING_ID_KEY = "_ADID_";

/// Not drawn from the game's random source: installs must differ even when their seeds agree, and
/// a first launch must play like any later one.
std::array<unsigned char, 16> RandomBytes() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
    return bytes;
}

std::string RandomDigits() {
    auto bytes = RandomBytes();
    for (unsigned char& byte : bytes) byte %= 255;
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::string RandomGuid() {
    auto bytes = RandomBytes();
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string guid = fmt::format("{:02x}", fmt::join(bytes, ""));
    for (const std::size_t hyphen : {8, 13, 18, 23}) guid.insert(hyphen, 1, '-');
    return guid;
}

}  // namespace

std::string GetUniqueIdentifier() {
    PreferenceStore& preferences = Host::current().preferences();
    if (!preferences.HasKey(INSTALL_ID_KEY)) {
        const DeviceFacts& facts = Host::current().device().facts();
        const std::string seed = RandomDigits() + RandomGuid() + facts.model + facts.name;
        preferences.SetString(INSTALL_ID_KEY, Md5Hex(seed));
    }
    return preferences.GetString(INSTALL_ID_KEY);
}

std::string GetAdvertisingIdentifier() {
    return Host::current().preferences().GetString(ADVERTISING_ID_KEY);
}

void RequestAdvertisingIdentifier(Callback<std::string> callback, bool forceRequest) {
    if (!forceRequest && Host::current().preferences().HasKey(ADVERTISING_ID_KEY)) {
        callback(GetAdvertisingIdentifier());
        return;
    }
    const auto deliver = [callback = std::move(callback)](const AdvertisingId& answer) {
        const std::string id = answer.trackingEnabled ? answer.id : GetUniqueIdentifier();
        Host::current().preferences().SetString(ADVERTISING_ID_KEY, id);
        callback(id);
    };
    if (!Host::current().device().RequestAdvertisingId(deliver)) deliver({});
}

}  // namespace Tarvo::EngineUtil
