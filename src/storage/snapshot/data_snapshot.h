#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

/// Chosen preferences and files of the data folder as one web-safe text, for carrying a player's
/// state elsewhere and back. Each value is a record "key:type:flag:value" with the value in base64.
///
/// `isEncrypted` means the digest-guarded store rather than the plain one, and for a file that it
/// is enciphered on disk. Arrays hold int, float, bool or std::string and live in the guarded
/// store. A float keeps four decimals. Whatever decodes a damaged value throws FormatError.
class DataSnapshot {
public:
    enum class ValueType {
        Unknown = 0,
        Float = 1,
        Int = 2,
        Bool = 3,
        String = 4,
        FloatArray = 5,
        IntArray = 6,
        BoolArray = 7,
        StringArray = 8,
        File = 9,
    };

    /// A stored value to watch.
    struct Item {
        std::string key;
        ValueType type = ValueType::Unknown;
        bool isEncrypted = true;
    };

    static constexpr std::string_view PF_KEY_REVISION = "_CLOUDDATA_REVISION";
    static constexpr std::string_view PF_KEY_TIMESTAMP = "_CLOUDDATA_TIMESTAMP";

    int revision = 0;
    int timestamp = 0;

    /// Record what is stored under the key; false when nothing is. A record replaces an earlier one
    /// of its key. A key with ":" or "|" in it throws `std::invalid_argument`.
    bool SetInt(std::string_view key, bool isEncrypted);
    bool SetFloat(std::string_view key, bool isEncrypted);
    bool SetBool(std::string_view key, bool isEncrypted);
    bool SetString(std::string_view key, bool isEncrypted);
    template <class T>
    bool SetArray(std::string_view key);
    bool SetFileContents(std::string_view key, bool isEncrypted);

    /// Record the value given; always true.
    bool SetInt(std::string_view key, int value, bool isEncrypted);
    bool SetFloat(std::string_view key, float value, bool isEncrypted);
    bool SetBool(std::string_view key, bool value, bool isEncrypted);
    bool SetString(std::string_view key, std::string_view value, bool isEncrypted);
    template <class T>
    bool SetArray(std::string_view key, const std::vector<T>& value);
    bool SetFileContents(std::string_view key, std::string_view value, bool isEncrypted);

    bool isEmpty() const { return keys_.empty(); }
    bool HasKey(std::string_view key) const { return storage_.contains(key); }
    /// The whole record, or the empty text.
    std::string GetValue(std::string_view key) const;

    /// The recorded value; zero or empty without a record.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    template <class T>
    std::vector<T> GetArray(std::string_view key) const;
    std::string GetFileContents(std::string_view key) const { return GetString(key); }

    /// Read a record's last field.
    static int DecodeInt(std::string_view value);
    static float DecodeFloat(std::string_view value);
    static bool DecodeBool(std::string_view value);
    static std::string DecodeString(std::string_view value);
    template <class T>
    static std::vector<T> DecodeArray(std::string_view value);
    static std::string DecodeFileContents(std::string_view value) { return DecodeString(value); }

    /// Paths lie in the data folder. One that leads out of it reads as empty and is never written;
    /// like any failed write, that is reported to `StreamingAssetUtil::onFailure`.
    static std::string LoadFileContents(std::string_view path, bool isEncrypted);
    static void SaveFileContents(std::string_view path, std::string_view text, bool isEncrypted);

    /// The records under the next revision; empty when there are none.
    std::string ToString() const;

    /// Replaces the records by those of the text, its two header records included. False for an
    /// empty text, and for a damaged one, which is logged.
    bool Parse(std::string_view data);

    /// The keys of the items whose stored value is not the recorded one.
    std::vector<std::string> CheckChangedValues(const std::vector<Item>& items) const;

    /// Writes the records into their stores, in order. A damaged one throws, and those before it
    /// stay written.
    void Apply() const;

private:
    template <class T>
    bool Capture(std::string_view key, bool isEncrypted);
    template <class T>
    bool Record(std::string_view key, const T& value, bool isEncrypted);
    template <class T>
    T Recorded(std::string_view key) const;

    void Put(std::string key, std::string record);
    bool HasChanged(const Item& item) const;

    std::map<std::string, std::string, std::less<>> storage_;
    /// In the order in which they were first recorded.
    std::vector<std::string> keys_;
};

}  // namespace Tarvo
