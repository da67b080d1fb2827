/*
 * Keeps each preference beside a companion entry that holds a digest of its key, type and value,
 * mixed with a private key. Setters write the value and then its digest; getters recompute the
 * digest and give the default when it does not match. A getter that finds no complete pair stores
 * the default, so reading can write. Dates, time spans and bools are stored through the string and
 * int forms. The private key joins a salt to the install's identifier and is settled before the
 * store is used.
 */
#include "storage/prefs/encrypted_prefs.h"

#include <array>
#include <memory>
#include <type_traits>
#include <variant>

#include "core/device/engine_util.h"
#include "core/singletons/game_context.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "storage/prefs/base64.h"
#include "storage/prefs/convert_util.h"

namespace Tarvo {
namespace EncryptedPrefs {
namespace {

// IsEncryptedKey looks for this ending, while CompanionKey and DecryptKey use the form with the
// underscore. The two have to change together.
constexpr std::string_view ENC_KEY_SUFFIX = "dbl_qx";
constexpr std::string_view ENC_KEY_SUFFIX_SPLIT = "_dbl_qx";
/// Changing this makes every player's stored values read as their defaults.
constexpr std::string_view SALT = "a-pinch-of-salt-in-each-pot";

// "_SCORE_BEST" is accompanied by "_SCORE_BEST_dbl_qx".
std::string CompanionKey(std::string_view key) {
    return std::string(key).append(ENC_KEY_SUFFIX_SPLIT);
}

// The order of the parts belongs to the stored format; altering it makes existing values fail
// their check. The type is included, so the int 1 and the string "1" have different digests.
std::string Digest(std::string_view privateKey, std::string_view key, std::string_view type,
                   std::string_view value) {
    return ConvertUtil::MD5Sum(fmt::format("{}_{}_{}_{}", key, type, privateKey, value));
}

std::string PrivateKeyOf(std::string_view identity) {
    return std::string(SALT).append(identity);
}

/// The digests, as the platform's store judges its values by them.
class DigestSeal final : public PreferenceSeal {
public:
    std::string_view IdentityKey() const override { return EngineUtil::INSTALL_ID_KEY; }

    // "_USER_LEVEL_dbl_qx" gives "_USER_LEVEL"; a key without the ending gives none.
    std::optional<std::string> SealedKey(std::string_view key) const override {
        return IsEncryptedKey(key) ? std::optional(DecryptKey(key)) : std::nullopt;
    }

    bool Holds(std::string_view key, const Preference& value, std::string_view digest,
               std::string_view identity) const override {
        // Built from the identity passed in, not from the current game's PrivateKey().
        const std::string privateKey = PrivateKeyOf(identity);
        const auto expected = [&](const auto& stored) {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return Digest(privateKey, key, "string", stored);
            } else {
                // These type names and NumberText have to match what SetInt and SetFloat digest,
                // or sound values would be refused here.
                return Digest(privateKey, key, std::is_same_v<T, int> ? "int" : "float",
                              NumberText(stored));
            }
        };
        return std::visit(expected, value) == digest;
    }
};

/// Read once in each game, so that the digests of a game agree with each other.
const std::string& PrivateKey() {
    struct Key {
        std::string text = PrivateKeyOf(EngineUtil::GetUniqueIdentifier());
    };
    return GameState<Key>().text;
}

PreferenceStore& Store() {
    // Called for its effect: the private key is read before the store is handed out, so no value
    // is read or written ahead of it.
    PrivateKey();
    return Host::current().preferences();
}

std::string Digest(std::string_view key, std::string_view type, std::string_view value) {
    return Digest(PrivateKey(), key, type, value);
}

// Callers check HasKey first, because GetString would store an empty text under a missing key. A
// failed digest also arrives here as an empty text and gives the default without a log line; only
// a text that is there but does not parse is logged.
template <class T>
T ParseStored(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    const std::optional<T> value = parse(text);
    if (!value) LogUnreadable(key);
    return value.value_or(defaultValue);
}

std::optional<ValueType> ArrayValueType(std::string_view value) {
    using enum ValueType;
    // The position is the type byte an array starts with, so entries must not be reordered.
    constexpr std::array BY_FIRST_BYTE = {FloatArray,    IntArray,     BoolArray,       StringArray,
                                          Vector2Array,  Vector3Array, QuaternionArray, ColorArray,
                                          DateTimeArray, TimeSpanArray};
    // Only the part before the first "|" is decoded, or the whole text if there is none. "Aw=="
    // decodes to the byte 3 and so means StringArray.
    const std::string bytes = Base64::Decode(value.substr(0, value.find('|'))).value_or("");
    if (bytes.empty()) return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes[0]);
    return first < BY_FIRST_BYTE.size() ? std::optional(BY_FIRST_BYTE[first]) : std::nullopt;
}

}  // namespace

// Goes to the host directly instead of through Store(), so sealing does not read the private key.
void SealStore() {
    Host::current().preferences().Seal(std::make_shared<DigestSeal>());
}

// A value without its digest counts as missing, and the next getter replaces it with the default.
bool HasKey(std::string_view key) {
    return Store().HasKey(key) && Store().HasKey(CompanionKey(key));
}

// Removes both entries, so that no digest outlives its value.
void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
    Store().DeleteKey(CompanionKey(key));
}

void DeleteAll() {
    Store().DeleteAll();
}

// A missing key is filled with the default. A value whose digest does not match stays in the
// store, and only the result falls back to the default.
int GetInt(std::string_view key, int defaultValue) {
    if (!HasKey(key)) return SetInt(key, defaultValue);
    const int value = Store().GetInt(key);
    return CheckEncryption(key, "int", NumberText(value)) ? value : defaultValue;
}

int SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
    // The digest covers the number's text, so saving and checking must format it in the same way.
    SaveEncryption(key, "int", NumberText(value));
    return value;
}

float GetFloat(std::string_view key, float defaultValue) {
    if (!HasKey(key)) return SetFloat(key, defaultValue);
    const float value = Store().GetFloat(key);
    return CheckEncryption(key, "float", NumberText(value)) ? value : defaultValue;
}

float SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    SaveEncryption(key, "float", NumberText(value));
    return value;
}

// Stored as an int, and only 1 is true: a stored 2 reads as false.
bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool SetBool(std::string_view key, bool value) {
    return SetInt(key, value ? 1 : 0) == 1;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    if (!HasKey(key)) return SetString(key, defaultValue);
    std::string value = Store().GetString(key);
    return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

std::string SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    SaveEncryption(key, "string", value);
    return std::string(value);
}

// A missing date stores the default; one that does not parse yields the default but is left as it
// stands.
DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    if (!HasKey(key)) return SetDateTime(key, defaultValue);
    return ParseStored(key, defaultValue, DateTime::TryParseRoundTrip);
}

DateTime SetDateTime(std::string_view key, DateTime value) {
    // The digest is made for the type "string", which is why ParseStored can read the text through
    // GetString.
    SetString(key, value.ToRoundTripText());
    return value;
}

TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue) {
    if (!HasKey(key)) return SetTimeSpan(key, defaultValue);
    return ParseStored(key, defaultValue, TryParseTimeSpan);
}

TimeSpan SetTimeSpan(std::string_view key, TimeSpan value) {
    SetString(key, TimeSpanText(value));
    return value;
}

// The text "5" does not show whether it was an int or a float, so the digest of each type is tried
// in turn. Arrays are told by their first byte, before the plain string is tried.
ValueType GetValueType(std::string_view key, std::string_view value) {
    if (!Store().HasKey(CompanionKey(key))) return ValueType::Unknown;
    if (CheckEncryption(key, "float", value)) return ValueType::Float;
    if (CheckEncryption(key, "int", value)) return ValueType::Int;
    if (const auto arrayType = ArrayValueType(value)) return *arrayType;
    return CheckEncryption(key, "string", value) ? ValueType::String : ValueType::Unknown;
}

bool IsEncryptedKey(std::string_view key) {
    return key.ends_with(ENC_KEY_SUFFIX);
}

// Cuts at the first occurrence of the suffix. A key without it comes back whole, because find then
// gives npos.
std::string DecryptKey(std::string_view key) {
    return std::string(key.substr(0, key.find(ENC_KEY_SUFFIX_SPLIT)));
}

bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
    return Store().GetString(CompanionKey(key)) == Digest(key, type, value);
}

// The type name and text must be the ones CheckEncryption will later be given, or the value reads
// as its default.
void SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
    Store().SetString(CompanionKey(key), Digest(key, type, value));
}

void LogUnreadable(std::string_view key) {
    Log::Error("[TARVO::EncryptedPrefs] The value of {} does not parse; using the default", key);
}

}  // namespace EncryptedPrefs

// Writes to the given store without a digest, so EncryptedPrefs treats a key written only this way
// as missing.
void PrefsExtension::SetBool(PreferenceStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

bool PrefsExtension::GetBool(const PreferenceStore& store, std::string_view key,
                             bool defaultValue) {
    // Unlike EncryptedPrefs::GetBool, a missing key gives the default without storing it.
    return store.HasKey(key) ? store.GetInt(key) == 1 : defaultValue;
}

}  // namespace Tarvo
