/*
 * Collects values as text records, turns them into one portable text and writes them back to their
 * stores. Setting a value runs through `Record` and `RecordText` to `Put`; getting one runs
 * through `Recorded`, which cuts the last field out of the record and decodes it. `storage_` holds
 * the whole record by key and `keys_` the order, and `Put` is what adds to both. `ToString` joins
 * the records with "|" and `Parse` splits them again. What differs between types is left to
 * `Kind`.
 */
#include "storage/snapshot/data_snapshot.h"

#include <stdexcept>

#include "core/text/format.h"
#include "engine/base/log.h"
#include "storage/game/capped_sum.h"
#include "storage/snapshot/value_kinds.h"

namespace Tarvo {
namespace {

using SnapshotValues::FileText;
using SnapshotValues::Kind;
using SnapshotValues::WithKind;

// The order is that of the fields in a record, since `FieldOf` uses the enumerator as an index.
enum class Field { Key, Type, Flag, Value };

// A plain split is enough because keys may not hold ":" and values are in base64. In "coins:2:1:"
// followed by the base64 of "5", `Field::Type` has index 1 and gives "2". A record with too few
// fields throws FormatError, which `Parse` catches and `Apply` passes on.
std::string FieldOf(std::string_view record, Field field) {
    const std::vector<std::string> fields = Strings::Split(record, ":");
    const auto index = static_cast<std::size_t>(field);
    if (index >= fields.size()) throw FormatError("A snapshot record lacks a field");
    return fields[index];
}

template <class T>
std::string RecordText(std::string_view key, const T& value, bool isEncrypted) {
    return Format("{0}:{1}:{2}:{3}", key, Kind<T>::TYPE, isEncrypted ? 1 : 0,
                  Kind<T>::Encode(value));
}

}  // namespace

// Loads only when something is stored. Otherwise it returns false and leaves an earlier record of
// the key as it was.
template <class T>
bool DataSnapshot::Capture(std::string_view key, bool isEncrypted) {
    return Kind<T>::Exists(key, isEncrypted) &&
           Record(key, Kind<T>::Load(key, isEncrypted), isEncrypted);
}

template <class T>
bool DataSnapshot::Record(std::string_view key, const T& value, bool isEncrypted) {
    // Both characters separate parts of the text. With a key "a:b" the second field would be "b"
    // instead of the type.
    if (key.find_first_of(":|") != key.npos) {
        throw std::invalid_argument(Format("A snapshot cannot carry the key \"{0}\"", key));
    }
    Put(std::string(key), RecordText(key, value, isEncrypted));
    return true;
}

// Does not compare the type in the record with `T`. `GetFileContents` relies on this: it reads a
// file's record as a string, which is encoded in the same way.
template <class T>
T DataSnapshot::Recorded(std::string_view key) const {
    return HasKey(key) ? Kind<T>::Decode(FieldOf(GetValue(key), Field::Value)) : T{};
}

bool DataSnapshot::SetInt(std::string_view key, bool isEncrypted) {
    return Capture<int>(key, isEncrypted);
}

bool DataSnapshot::SetFloat(std::string_view key, bool isEncrypted) {
    return Capture<float>(key, isEncrypted);
}

bool DataSnapshot::SetBool(std::string_view key, bool isEncrypted) {
    return Capture<bool>(key, isEncrypted);
}

bool DataSnapshot::SetString(std::string_view key, bool isEncrypted) {
    return Capture<std::string>(key, isEncrypted);
}

bool DataSnapshot::SetFileContents(std::string_view key, bool isEncrypted) {
    return Capture<FileText>(key, isEncrypted);
}

bool DataSnapshot::SetInt(std::string_view key, int value, bool isEncrypted) {
    return Record(key, value, isEncrypted);
}

bool DataSnapshot::SetFloat(std::string_view key, float value, bool isEncrypted) {
    return Record(key, value, isEncrypted);
}

bool DataSnapshot::SetBool(std::string_view key, bool value, bool isEncrypted) {
    return Record(key, value, isEncrypted);
}

bool DataSnapshot::SetString(std::string_view key, std::string_view value, bool isEncrypted) {
    // The copy makes `T` a `std::string`, for which there is a `Kind`; there is none for a view.
    return Record(key, std::string(value), isEncrypted);
}

bool DataSnapshot::SetFileContents(std::string_view key, std::string_view value, bool isEncrypted) {
    // The wrapper gives the record the type `File`, so that `Apply` writes a file and not a
    // preference.
    return Record(key, FileText{std::string(value)}, isEncrypted);
}

int DataSnapshot::GetInt(std::string_view key) const {
    return Recorded<int>(key);
}

float DataSnapshot::GetFloat(std::string_view key) const {
    return Recorded<float>(key);
}

bool DataSnapshot::GetBool(std::string_view key) const {
    return Recorded<bool>(key);
}

std::string DataSnapshot::GetString(std::string_view key) const {
    return Recorded<std::string>(key);
}

int DataSnapshot::DecodeInt(std::string_view value) {
    return Kind<int>::Decode(value);
}

float DataSnapshot::DecodeFloat(std::string_view value) {
    return Kind<float>::Decode(value);
}

bool DataSnapshot::DecodeBool(std::string_view value) {
    return Kind<bool>::Decode(value);
}

std::string DataSnapshot::DecodeString(std::string_view value) {
    return Kind<std::string>::Decode(value);
}

template <class T>
bool DataSnapshot::SetArray(std::string_view key) {
    // The flag is fixed because the `Kind` of a list uses the guarded store whatever the flag
    // says.
    return Capture<std::vector<T>>(key, true);
}

template <class T>
bool DataSnapshot::SetArray(std::string_view key, const std::vector<T>& value) {
    return Record(key, value, true);
}

template <class T>
std::vector<T> DataSnapshot::GetArray(std::string_view key) const {
    return Recorded<std::vector<T>>(key);
}

template <class T>
std::vector<T> DataSnapshot::DecodeArray(std::string_view value) {
    return Kind<std::vector<T>>::Decode(value);
}

// The template bodies are in this file alone, so other files can link only to the element types
// listed below. A further type also needs its `Kind` with an `ARRAY_TYPE`, and a case in
// `WithKind`.
#define INSTANTIATE_ARRAYS_OF(T)                                                   \
    template bool DataSnapshot::SetArray<T>(std::string_view);                     \
    template bool DataSnapshot::SetArray(std::string_view, const std::vector<T>&); \
    template std::vector<T> DataSnapshot::GetArray(std::string_view) const;        \
    template std::vector<T> DataSnapshot::DecodeArray(std::string_view);

INSTANTIATE_ARRAYS_OF(int)
INSTANTIATE_ARRAYS_OF(float)
INSTANTIATE_ARRAYS_OF(bool)
INSTANTIATE_ARRAYS_OF(std::string)

std::string DataSnapshot::GetValue(std::string_view key) const {
    const auto found = storage_.find(key);
    return found == storage_.end() ? "" : found->second;
}

std::string DataSnapshot::LoadFileContents(std::string_view path, bool isEncrypted) {
    // A missing file gives the empty text without any deciphering. One that exists but cannot be
    // read goes on as an empty text.
    if (!StreamingAssetUtil::IsExists(path)) return {};
    const std::string text = StreamingAssetUtil::ReadText(path).value_or("");
    return isEncrypted ? ConvertUtil::DecryptData(text) : text;
}

void DataSnapshot::SaveFileContents(std::string_view path, std::string_view text,
                                    bool isEncrypted) {
    StreamingAssetUtil::WriteText(path, isEncrypted ? ConvertUtil::EncryptData(text) : text);
}

std::string DataSnapshot::ToString() const {
    if (isEmpty()) return {};
    // The member `revision` itself stays as it is: with 4 there, each call writes 5, and whoever
    // parses the text gets 5. The flag is set so that `Apply` puts both header values into the
    // guarded store.
    std::string text = RecordText(PF_KEY_REVISION, CappedSum(revision, 1), true) + "|" +
                       RecordText(PF_KEY_TIMESTAMP, timestamp, true);
    // Follows `keys_`, so the order of recording survives into the text, through `Parse` and into
    // `Apply`.
    for (const std::string& key : keys_) {
        // A parsed snapshot holds its old header records, which would overrule the new ones.
        if (key != PF_KEY_REVISION && key != PF_KEY_TIMESTAMP) text += "|" + GetValue(key);
    }
    return ConvertUtil::StringToBase64(text);
}

bool DataSnapshot::Parse(std::string_view data) {
    storage_.clear();
    keys_.clear();
    if (data.empty()) return false;
    try {
        for (const std::string& record : Strings::Split(ConvertUtil::Base64ToString(data), "|")) {
            // Only the key is looked at here. Damage in another field of an ordinary record shows
            // when the value is read or applied. If a later record has no key field, those put
            // before it remain.
            Put(FieldOf(record, Field::Key), record);
        }
        // Both are looked up among the records just put, so this must follow the loop. A text
        // without them gives 0.
        revision = GetInt(PF_KEY_REVISION);
        timestamp = GetInt(PF_KEY_TIMESTAMP);
        return true;
    } catch (const FormatError& error) {
        Log::Error("The snapshot cannot be read: {}", error.what());
        return false;
    }
}

std::vector<std::string> DataSnapshot::CheckChangedValues(const std::vector<Item>& items) const {
    std::vector<std::string> changed;
    for (const Item& item : items) {
        if (HasChanged(item)) changed.push_back(item.key);
    }
    return changed;
}

void DataSnapshot::Apply() const {
    for (const std::string& key : keys_) {
        const std::string record = GetValue(key);
        // Qualified because the member `Parse` would otherwise hide the function that reads
        // numbers.
        const auto type = static_cast<ValueType>(Tarvo::Parse<int>(FieldOf(record, Field::Type)));
        // The unnamed parameter serves only to deduce `T`. A type number that has no `Kind` makes
        // no call, so its record is passed over.
        WithKind(type, [&]<class T>(Kind<T>) {
            Kind<T>::Store(key, Recorded<T>(key), FieldOf(record, Field::Flag) == "1");
        });
    }
}

// A repeated key gets the new record but keeps its old place: after a, b and a again, `keys_` is
// a, b. The key is copied into the map first, which leaves it whole for the move into the list.
void DataSnapshot::Put(std::string key, std::string record) {
    if (storage_.insert_or_assign(key, std::move(record)).second) keys_.push_back(std::move(key));
}

bool DataSnapshot::HasChanged(const Item& item) const {
    const bool isStored = item.type == ValueType::File
                              ? Kind<FileText>::Exists(item.key, item.isEncrypted)
                              : SnapshotValues::Preference::Exists(item.key, item.isEncrypted);
    // With one side missing there is nothing to compare: the item has changed if exactly one of
    // the two exists, and not if neither does.
    if (!isStored || !HasKey(item.key)) return isStored != HasKey(item.key);
    // Stays false for an item of type `Unknown`, because `WithKind` then never calls the
    // comparison.
    bool differs = false;
    WithKind(item.type, [&]<class T>(Kind<T>) {
        differs = Kind<T>::Load(item.key, item.isEncrypted) != Recorded<T>(item.key);
    });
    return differs;
}

}  // namespace Tarvo
