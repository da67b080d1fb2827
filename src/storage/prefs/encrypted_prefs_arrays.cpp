#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "core/text/unicode.h"
#include "engine/base/log.h"
#include "storage/prefs/array_forms.h"
#include "storage/prefs/base64.h"
#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo::EncryptedPrefs {
namespace {

constexpr size_t WORD_SIZE = 4;
constexpr size_t MAX_TEXT_UNITS = 255;
constexpr size_t MAX_MISSING_BOOLS = 4096;

template <class T>
std::string TypeByte() {
    return std::string(1, static_cast<char>(ItemForm<T>::TYPE));
}

void AppendWord(std::string& bytes, uint32_t word) {
    for (size_t i = 0; i < WORD_SIZE; ++i) bytes += static_cast<char>(word >> (8 * i));
}

uint32_t TakeWord(std::string_view& bytes) {
    uint32_t word = 0;
    for (size_t i = 0; i < WORD_SIZE; ++i) word |= uint32_t{uint8_t(bytes[i])} << (8 * i);
    bytes.remove_prefix(WORD_SIZE);
    return word;
}

template <class T>
std::vector<T> Corrupt(std::string_view reader, std::string_view key) {
    Log::Error("[TARVO::EncryptedPrefs] {}:: Corrupt preference file for {}", reader, key);
    return {};
}

template <StoredAsWords T>
std::string Encode(std::string_view /*key*/, const std::vector<T>& items) {
    std::string bytes = TypeByte<T>();
    for (const T& item : items) {
        for (const auto word : ItemForm<T>::Split(item)) {
            AppendWord(bytes, std::bit_cast<uint32_t>(word));
        }
    }
    return Base64::Encode(bytes);
}

template <StoredAsWords T>
std::vector<T> Decode(std::string_view key, std::string_view stored) {
    typename ItemForm<T>::Words words;
    const std::string bytes = Base64::Decode(stored).value_or("");
    if (bytes.size() % (WORD_SIZE * words.size()) != 1) return Corrupt<T>("GetArray<T>", key);
    if (!bytes.starts_with(TypeByte<T>())) {
        Log::Error("[TARVO::EncryptedPrefs] GetArray<T>:: {} is not a {} array", key,
                   ItemForm<T>::NAME);
        return {};
    }
    std::vector<T> items;
    for (std::string_view rest = std::string_view(bytes).substr(1); !rest.empty();) {
        for (auto& word : words) word = std::bit_cast<std::decay_t<decltype(word)>>(TakeWord(rest));
        items.push_back(ItemForm<T>::Join(words));
    }
    return items;
}

std::string Encode(std::string_view /*key*/, const std::vector<bool>& items) {
    std::string bytes = TypeByte<bool>();
    AppendWord(bytes, static_cast<uint32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % 8 == 0) bytes += '\0';
        if (items[i]) bytes.back() |= static_cast<char>(1 << (i % 8));
    }
    return Base64::Encode(bytes);
}

template <std::same_as<bool> T>
std::vector<bool> Decode(std::string_view key, std::string_view stored) {
    const std::string bytes = Base64::Decode(stored).value_or("");
    if (bytes.size() < 1 + WORD_SIZE) return Corrupt<bool>("GetBoolArray", key);
    std::string_view bits = std::string_view(bytes).substr(1);
    // Items past the stored bits read false. A count far past them is damage, or another kind's
    // record, and could ask for two billion items.
    const auto count = static_cast<int32_t>(TakeWord(bits));
    if (count < 0 || static_cast<size_t>(count) > 8 * bits.size() + MAX_MISSING_BOOLS) {
        return Corrupt<bool>("GetBoolArray", key);
    }
    std::vector<bool> items(count);
    for (size_t i = 0; i < std::min(items.size(), 8 * bits.size()); ++i) {
        items[i] = (bits[i / 8] >> (i % 8)) & 1;
    }
    return items;
}

/// None for an item too long for the byte that holds its length.
template <StoredAsText T>
std::optional<std::string> Encode(std::string_view key, const std::vector<T>& items) {
    std::string header = TypeByte<T>();
    std::u16string body;
    for (const T& item : items) {
        const std::u16string units = Unicode::ToUtf16(ItemForm<T>::Write(item));
        if (units.size() > MAX_TEXT_UNITS) {
            Log::Error(
                "[TARVO::EncryptedPrefs] SetArray:: An item for {} is longer than {} units, "
                "so nothing is stored",
                key, MAX_TEXT_UNITS);
            return std::nullopt;
        }
        header += static_cast<char>(units.size());
        body += units;
    }
    return Base64::Encode(header) + "|" + Unicode::ToUtf8(body);
}

template <StoredAsText T>
std::vector<T> Decode(std::string_view key, std::string_view stored) {
    const size_t bar = stored.find('|');
    const std::string header = Base64::Decode(stored.substr(0, bar)).value_or("");
    if (bar == stored.npos || header.empty()) return Corrupt<T>(ItemForm<T>::READER, key);

    const std::u16string body = Unicode::ToUtf16(stored.substr(bar + 1));
    std::u16string_view rest = body;
    std::vector<T> items;
    for (const uint8_t length : header.substr(1)) {
        const std::optional<T> item = ItemForm<T>::Read(Unicode::ToUtf8(rest.substr(0, length)));
        if (!item || length > rest.size()) return Corrupt<T>(ItemForm<T>::READER, key);
        items.push_back(*item);
        rest.remove_prefix(length);
    }
    return items;
}

/// Whether the items could be stored; the store is left as it was when not.
template <class T>
bool Store(std::string_view key, const std::vector<T>& items) {
    const std::optional<std::string> text = Encode(key, items);
    if (text) SetString(key, *text);
    return text.has_value();
}

template <StoredAsWords T>
T SetAsFloats(std::string_view key, T value) {
    const auto words = ItemForm<T>::Split(value);
    SetArray(key, std::vector<float>(words.begin(), words.end()));
    return value;
}

template <StoredAsWords T>
T GetFromFloats(std::string_view key, T defaultValue) {
    if (!HasKey(key)) return SetAsFloats(key, defaultValue);
    const std::vector<float> floats = GetArray<float>(key);
    typename ItemForm<T>::Words words;
    if (floats.size() < words.size()) return defaultValue;
    std::copy_n(floats.begin(), words.size(), words.begin());
    return ItemForm<T>::Join(words);
}

}  // namespace

template <class T>
std::vector<T> GetArray(std::string_view key, const std::vector<T>& defaultValue) {
    return HasKey(key) ? Decode<T>(key, GetString(key)) : SetArray(key, defaultValue);
}

template <class T>
std::vector<T> SetArray(std::string_view key, const std::vector<T>& value) {
    Store(key, value);
    return value;
}

template <class T>
std::vector<T> AddArray(std::string_view key, const T& v, bool unique) {
    std::vector<T> items = GetArray<T>(key);
    const bool isThere = std::find(items.begin(), items.end(), v) != items.end();
    if (isThere && unique && !std::is_same_v<T, bool>) return items;
    items.push_back(v);
    if (!Store(key, items)) items.pop_back();
    return items;
}

#define TARVO_ARRAYS_OF(T)                                                     \
    template std::vector<T> GetArray(std::string_view, const std::vector<T>&); \
    template std::vector<T> SetArray(std::string_view, const std::vector<T>&); \
    template std::vector<T> AddArray(std::string_view, const T&, bool)

TARVO_ARRAYS_OF(float);
TARVO_ARRAYS_OF(int);
TARVO_ARRAYS_OF(bool);
TARVO_ARRAYS_OF(std::string);
TARVO_ARRAYS_OF(Vec2);
TARVO_ARRAYS_OF(Vec3);
TARVO_ARRAYS_OF(Quat);
TARVO_ARRAYS_OF(Color);
TARVO_ARRAYS_OF(DateTime);
TARVO_ARRAYS_OF(TimeSpan);

Vec2 GetVector2(std::string_view key, Vec2 defaultValue) {
    return GetFromFloats(key, defaultValue);
}

Vec2 SetVector2(std::string_view key, Vec2 value) {
    return SetAsFloats(key, value);
}

Vec3 GetVector3(std::string_view key, Vec3 defaultValue) {
    return GetFromFloats(key, defaultValue);
}

Vec3 SetVector3(std::string_view key, Vec3 value) {
    return SetAsFloats(key, value);
}

Quat GetQuaternion(std::string_view key, Quat defaultValue) {
    return GetFromFloats(key, defaultValue);
}

Quat SetQuaternion(std::string_view key, Quat value) {
    return SetAsFloats(key, value);
}

Color GetColor(std::string_view key, Color defaultValue) {
    return GetFromFloats(key, defaultValue);
}

Color SetColor(std::string_view key, Color value) {
    return SetAsFloats(key, value);
}

}  // namespace Tarvo::EncryptedPrefs
