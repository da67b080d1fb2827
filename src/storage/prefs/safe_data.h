#pragma once

#include <string>
#include <string_view>

/// Reads and writes one bool, int, float, double, std::string or BigInteger by a sync mode. A
/// double is stored with three decimals.
namespace Tarvo::SafeData {

enum class SyncMode {
    /// Not stored at all.
    None,
    /// A typed value of `EncryptedPrefs`.
    Normal,
    /// The value's text, enciphered under the key and vector in the settings.
    Encrypt,
};

/// The stored value, or `value` when there is none that can be read.
template <class T>
T Get(std::string_view key, const T& value, SyncMode mode);

template <class T>
void Set(std::string_view key, const T& value, SyncMode mode);

/// Where a holder keeps its value between runs.
struct Slot {
    std::string key;
    SyncMode syncMode = SyncMode::None;

    template <class T>
    T Load(const T& defaultValue) const {
        return Get(key, defaultValue, syncMode);
    }

    template <class T>
    const T& Store(const T& value) const {
        Set(key, value, syncMode);
        return value;
    }
};

}  // namespace Tarvo::SafeData
