#include "storage/prefs/stored_time_stamp.h"

#include <utility>

#include "core/text/number_text.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo::EncryptedPrefs {

int64_t GetTimeStamp(std::string_view key, int64_t defaultValue) {
    if (!HasKey(key)) return SetTimeStamp(key, defaultValue);
    const PreferenceStore& store = Host::current().preferences();
    if (const int stamp = store.GetInt(key); CheckEncryption(key, "int", NumberText(stamp))) {
        return stamp;
    }
    const std::string text = store.GetString(key);
    if (!CheckEncryption(key, "string", text)) return defaultValue;
    const std::optional<int64_t> stamp = TryParse<int64_t>(text);
    if (!stamp) LogUnreadable(key);
    return stamp.value_or(defaultValue);
}

int64_t SetTimeStamp(std::string_view key, int64_t value) {
    if (std::in_range<int>(value)) return SetInt(key, static_cast<int>(value));
    SetString(key, NumberText(value));
    return value;
}

}  // namespace Tarvo::EncryptedPrefs
