// The stored texts that the preference arrays read back, on the real store in a folder of its own.

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/host/preference_store.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/temp_folder.h"
#include "platform/headless/headless_host.h"
#include "storage/prefs/encrypted_prefs.h"

namespace {

using namespace Tarvo;
using namespace Tarvo::Fuzz;
using namespace Tarvo::EncryptedPrefs;

constexpr std::string_view KEY = "stored";
constexpr std::string_view COPY = "written";

/// The store and the game's engine, whose context holds the digest key, live as long as the
/// process, so that each input costs only its own reads.
PreferenceStore& Store() {
    static const TempFolder folder;
    static HeadlessHost host(folder.path());
    static const Engine engine(host);
    return host.preferences();
}

/// Reads the stored text as an array of T. What it gives is written as the game writes it, and
/// reads back to the same text again.
template <class T>
void ReadAs() {
    const std::vector<T> items = GetArray<T>(KEY);
    if (items.empty()) return;
    SetArray(COPY, items);
    const std::string written = Store().GetString(COPY);
    SetArray(COPY, GetArray<T>(COPY));
    Require(Store().GetString(COPY) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view stored = TextOf(data, size);
    Store();
    SetString(KEY, stored);

    ReadAs<float>();
    ReadAs<int>();
    ReadAs<bool>();
    ReadAs<std::string>();
    ReadAs<Vec2>();
    ReadAs<Vec3>();
    ReadAs<Quat>();
    ReadAs<Color>();
    ReadAs<DateTime>();
    ReadAs<TimeSpan>();
    GetVector2(KEY);
    GetVector3(KEY);
    GetQuaternion(KEY);
    GetColor(KEY);
    GetValueType(KEY, stored);

    // Reading a damaged text changes nothing that is stored.
    Require(Store().GetString(KEY) == stored);
    return 0;
}
