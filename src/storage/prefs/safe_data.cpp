#include "storage/prefs/safe_data.h"

#include "core/numbers/big_integer.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "storage/prefs/convert_util.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/service_settings.h"

namespace Tarvo::SafeData {
namespace {

template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else {
        return NumberText(value, std::is_same_v<T, double> ? "0.000" : "");
    }
}

template <class T>
T ValueOf(std::string_view key, const std::string& text, const T& defaultValue) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ValueOf<int>(key, text, defaultValue ? 1 : 0) == 1;
    } else {
        const std::optional<T> value = TryParse<T>(text);
        if (!value) EncryptedPrefs::LogUnreadable(key);
        return value.value_or(defaultValue);
    }
}

template <class T>
T GetNormal(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return EncryptedPrefs::GetBool(key, value);
    } else if constexpr (std::is_same_v<T, int>) {
        return EncryptedPrefs::GetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return EncryptedPrefs::GetFloat(key, value);
    } else {
        return ValueOf(key, EncryptedPrefs::GetString(key, TextOf(value)), value);
    }
}

template <class T>
void SetNormal(std::string_view key, const T& value) {
    if constexpr (std::is_integral_v<T>) {
        EncryptedPrefs::SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        EncryptedPrefs::SetFloat(key, value);
    } else {
        EncryptedPrefs::SetString(key, TextOf(value));
    }
}

/// Empty when the key holds nothing that deciphers.
std::string ReadEnciphered(std::string_view key) {
    try {
        return ConvertUtil::DecryptData(EncryptedPrefs::GetString(key),
                                        ServiceSettings::instance().cipherIv, false);
    } catch (const CipherError&) {
        return {};
    }
}

void WriteEnciphered(std::string_view key, const std::string& text) {
    std::string stored;
    try {
        stored = ConvertUtil::EncryptData(text, ServiceSettings::instance().cipherIv, false);
    } catch (const CipherError& error) {
        Log::Error("[TARVO::SafeData] {} is stored empty: {}", key, error.what());
    }
    EncryptedPrefs::SetString(key, stored);
}

}  // namespace

template <class T>
T Get(std::string_view key, const T& value, SyncMode mode) {
    if (mode == SyncMode::None) return value;
    if (mode == SyncMode::Normal) return GetNormal(key, value);
    const std::string text = ReadEnciphered(key);
    return ValueOf(key, text.empty() ? TextOf(value) : text, value);
}

template <class T>
void Set(std::string_view key, const T& value, SyncMode mode) {
    if (mode == SyncMode::Normal) SetNormal(key, value);
    if (mode == SyncMode::Encrypt) WriteEnciphered(key, TextOf(value));
}

#define TARVO_SAFE_DATA_OF(T)                             \
    template T Get(std::string_view, const T&, SyncMode); \
    template void Set(std::string_view, const T&, SyncMode)

TARVO_SAFE_DATA_OF(bool);
TARVO_SAFE_DATA_OF(int);
TARVO_SAFE_DATA_OF(float);
TARVO_SAFE_DATA_OF(double);
TARVO_SAFE_DATA_OF(std::string);
TARVO_SAFE_DATA_OF(BigInteger);

}  // namespace Tarvo::SafeData
