/*
 * Gives `DataSnapshot` one set of static functions for each type of value, chosen at compile time
 * through `Kind`. `Load` and `Store` move a value between its store and memory; `Encode` and
 * `Decode` move it between memory and the last field of a record. All encodings end in the base64
 * of `Text`, which keeps the separators ":", "|" and ";" out of the values. `WithKind` leads from
 * a type number known only at run time back to the matching `Kind`.
 */
#pragma once

#include "core/resources/streaming_asset_util.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "storage/prefs/convert_util.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/snapshot/data_snapshot.h"

/// For `DataSnapshot`: how each kind of value is written in a record, and where it is stored.
namespace Tarvo::SnapshotValues {

using ValueType = DataSnapshot::ValueType;

// Asks the current host on each call and keeps no reference, so it follows a change of host.
inline PreferenceStore& Plain() {
    return Host::current().preferences();
}

/// What the kinds that are preferences share.
struct Preference {
    // Tells only that the key is there, not which type was stored under it.
    static bool Exists(std::string_view key, bool guarded) {
        return guarded ? EncryptedPrefs::HasKey(key) : Plain().HasKey(key);
    }
};

// Left without a body, so that a type with no specialization below fails to compile.
template <class T>
struct Kind;

template <>
struct Kind<std::string> : Preference {
    static constexpr ValueType TYPE = ValueType::String;
    // Lets the `Kind` of a list find its own type number from that of its element.
    static constexpr ValueType ARRAY_TYPE = ValueType::StringArray;

    static std::string Encode(std::string_view value) { return ConvertUtil::StringToBase64(value); }
    static std::string Decode(std::string_view field) { return ConvertUtil::Base64ToString(field); }
    static std::string Load(std::string_view key, bool guarded) {
        return guarded ? EncryptedPrefs::GetString(key) : Plain().GetString(key);
    }
    static void Store(std::string_view key, std::string_view value, bool guarded) {
        // The setter of the guarded store returns a value and the plain one does not. The cast
        // makes both branches void, as the conditional operator requires.
        guarded ? void(EncryptedPrefs::SetString(key, value)) : Plain().SetString(key, value);
    }
};

using Text = Kind<std::string>;

template <>
struct Kind<int> : Preference {
    static constexpr ValueType TYPE = ValueType::Int;
    static constexpr ValueType ARRAY_TYPE = ValueType::IntArray;

    // Written as decimal digits and then as base64, so reading the record as a string gives the
    // digits.
    static std::string Encode(int value) { return Text::Encode(NumberText(value)); }
    static int Decode(std::string_view field) { return Parse<int>(Text::Decode(field)); }
    static int Load(std::string_view key, bool guarded) {
        return guarded ? EncryptedPrefs::GetInt(key) : Plain().GetInt(key);
    }
    static void Store(std::string_view key, int value, bool guarded) {
        guarded ? void(EncryptedPrefs::SetInt(key, value)) : Plain().SetInt(key, value);
    }
};

template <>
struct Kind<float> : Preference {
    static constexpr ValueType TYPE = ValueType::Float;
    static constexpr ValueType ARRAY_TYPE = ValueType::FloatArray;

    // The fixed format makes 1.5 into "1.5000", while 0.00004 becomes "0.0000" and comes back as
    // zero.
    static std::string Encode(float value) { return Text::Encode(NumberText(value, "0.0000")); }
    static float Decode(std::string_view field) { return Parse<float>(Text::Decode(field)); }
    static float Load(std::string_view key, bool guarded) {
        return guarded ? EncryptedPrefs::GetFloat(key) : Plain().GetFloat(key);
    }
    static void Store(std::string_view key, float value, bool guarded) {
        guarded ? void(EncryptedPrefs::SetFloat(key, value)) : Plain().SetFloat(key, value);
    }
};

template <>
struct Kind<bool> : Preference {
    static constexpr ValueType TYPE = ValueType::Bool;
    static constexpr ValueType ARRAY_TYPE = ValueType::BoolArray;

    static std::string Encode(bool value) { return Text::Encode(value ? "1" : "0"); }
    // Any decoded text but "1" counts as false, so an unexpected word does not throw here as it
    // would for a number.
    static bool Decode(std::string_view field) { return Text::Decode(field) == "1"; }
    static bool Load(std::string_view key, bool guarded) {
        // In the plain store a flag is kept as the number 1 or 0; another number there, such as 2,
        // reads as false.
        return guarded ? EncryptedPrefs::GetBool(key) : Plain().GetInt(key) == 1;
    }
    static void Store(std::string_view key, bool value, bool guarded) {
        guarded ? void(EncryptedPrefs::SetBool(key, value)) : Plain().SetInt(key, value ? 1 : 0);
    }
};

// A list of lists does not compile, because this `Kind` has no `ARRAY_TYPE` of its own.
template <class T>
struct Kind<std::vector<T>> : Preference {
    static constexpr ValueType TYPE = Kind<T>::ARRAY_TYPE;

    static std::string Encode(const std::vector<T>& items) {
        std::string field;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Each item is encoded by itself before joining, so a ";" inside a text cannot be
            // taken for a separator.
            field += (i > 0 ? ";" : "") + Kind<T>::Encode(items[i]);
        }
        return field;
    }
    static std::vector<T> Decode(std::string_view field) {
        std::vector<T> items;
        // `Encode` writes a list without items as an empty field, so this gives the empty list
        // back without splitting.
        if (field.empty()) return items;
        for (const auto& item : Strings::Split(field, ";")) items.push_back(Kind<T>::Decode(item));
        return items;
    }
    // The flag is ignored here but not by the inherited `Exists`. An `Item` that watches a list
    // must therefore keep `isEncrypted` true, or its presence is looked up in the plain store.
    static std::vector<T> Load(std::string_view key, bool /*guarded*/) {
        return EncryptedPrefs::GetArray<T>(key);
    }
    static void Store(std::string_view key, const std::vector<T>& items, bool /*guarded*/) {
        EncryptedPrefs::SetArray(key, items);
    }
};

/// The text of a file, as a kind apart from a text preference.
struct FileText {
    std::string text;

    // `DataSnapshot::HasChanged` compares loaded and recorded values with `!=`, which the compiler
    // derives from this.
    bool operator==(const FileText&) const = default;
};

// Not a `Preference`: the key is a path and its presence is asked of the data folder. How the file
// is enciphered plays no part in that.
template <>
struct Kind<FileText> {
    static constexpr ValueType TYPE = ValueType::File;

    static bool Exists(std::string_view path, bool /*enciphered*/) {
        return StreamingAssetUtil::IsExists(path);
    }
    // The record carries the deciphered text, since `Load` has already undone the cipher. The
    // record's flag tells `Store` whether to encipher it again.
    static std::string Encode(const FileText& value) { return Text::Encode(value.text); }
    static FileText Decode(std::string_view field) { return {Text::Decode(field)}; }
    static FileText Load(std::string_view path, bool enciphered) {
        return {DataSnapshot::LoadFileContents(path, enciphered)};
    }
    static void Store(std::string_view path, const FileText& value, bool enciphered) {
        DataSnapshot::SaveFileContents(path, value.text, enciphered);
    }
};

/// Calls `visit` with the `Kind` of that type, or not at all when it has none.
template <class Visit>
void WithKind(ValueType type, const Visit& visit) {
    // The visitor is compiled for every type listed, so it must accept each `Kind` and return
    // nothing. A new `ValueType` needs a case here, or `Apply` passes over its records.
    switch (type) {
        case ValueType::Float: return visit(Kind<float>());
        case ValueType::Int: return visit(Kind<int>());
        case ValueType::Bool: return visit(Kind<bool>());
        case ValueType::String: return visit(Kind<std::string>());
        case ValueType::FloatArray: return visit(Kind<std::vector<float>>());
        case ValueType::IntArray: return visit(Kind<std::vector<int>>());
        case ValueType::BoolArray: return visit(Kind<std::vector<bool>>());
        case ValueType::StringArray: return visit(Kind<std::vector<std::string>>());
        case ValueType::File: return visit(Kind<FileText>());
        // A number outside the enumeration, as a foreign text may hold, matches no case and ends
        // the same way, without a call.
        case ValueType::Unknown: return;
    }
}

}  // namespace Tarvo::SnapshotValues
