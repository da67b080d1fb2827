#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tarvo {

class PreferenceStore;

/// Typed values in the host's preference store, each with a digest beside it that binds it to its
/// key, its type and this install. It guards values against edits; it does not hide them.
///
/// Reading a missing key stores the default and returns it. Reading a value that does not match its
/// digest returns the default and changes nothing: the host's store has already put back the value
/// of its copy where that matched its digest. Every setter returns what it was given.
namespace EncryptedPrefs {

/// The first byte of a stored array.
enum class ArrayType {
    Float,
    Int32,
    Bool,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    DateTime,
    TimeSpan,
};

enum class ValueType {
    Unknown,
    Float,
    Int,
    Bool,
    String,
    FloatArray,
    IntArray,
    BoolArray,
    StringArray,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    DateTime,
    TimeSpan,
    Vector2Array,
    Vector3Array,
    QuaternionArray,
    ColorArray,
    DateTimeArray,
    TimeSpanArray,
};

/// Lets the host's store judge its values by their digests, and settle them with its copy, before
/// the game reads them. Start-up calls it before the first frame, which may commit.
void SealStore();

/// Whether both the value and its digest are there.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Empties the host's whole store, the install id included. The digests keep to the old id until
/// the process ends, so the next launch starts afresh whatever is written meanwhile.
void DeleteAll();

int GetInt(std::string_view key, int defaultValue = 0);
int SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
float SetFloat(std::string_view key, float value);
bool GetBool(std::string_view key, bool defaultValue = false);
bool SetBool(std::string_view key, bool value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
std::string SetString(std::string_view key, std::string_view value);

DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});
DateTime SetDateTime(std::string_view key, DateTime value);
TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue = {});
TimeSpan SetTimeSpan(std::string_view key, TimeSpan value);

/// These four kinds are stored as arrays of floats.
Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});
Vec2 SetVector2(std::string_view key, Vec2 value);
Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {});
Vec3 SetVector3(std::string_view key, Vec3 value);
Quat GetQuaternion(std::string_view key, Quat defaultValue = {1, 0, 0, 0});
Quat SetQuaternion(std::string_view key, Quat value);
Color GetColor(std::string_view key, Color defaultValue = {0, 0, 0, 0});
Color SetColor(std::string_view key, Color value);

/// Arrays hold float, int, bool, std::string, Vec2, Vec3, Quat, Color, DateTime or TimeSpan. One
/// that is damaged or of another kind is logged and reads as empty.
template <class T>
std::vector<T> GetArray(std::string_view key, const std::vector<T>& defaultValue = {});

template <class T>
std::vector<T> GetArray(std::string_view key, const T& defaultValue, int size) {
    return GetArray(key, std::vector<T>(size, defaultValue));
}

/// Stores nothing, and logs an error, for a text item of more than 255 UTF-16 units.
template <class T>
std::vector<T> SetArray(std::string_view key, const std::vector<T>& value);

/// Appends `v`, unless `unique` is set and it is there already; a bool is always appended. Returns
/// the array now stored.
template <class T>
std::vector<T> AddArray(std::string_view key, const T& v, bool unique = true);

/// The kind that `value`, the stored text of `key`, was written as.
ValueType GetValueType(std::string_view key, std::string_view value);

/// Whether the key is one that holds a digest, and the key whose digest that is.
bool IsEncryptedKey(std::string_view key);
std::string DecryptKey(std::string_view key);

/// Tests or writes the digest of a value's text; `type` is "int", "float" or "string".
bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);

/// Logs that a value passed its digest test and is still not of the kind that was asked for.
void LogUnreadable(std::string_view key);

}  // namespace EncryptedPrefs

/// Bools in the plain store, without a digest.
namespace PrefsExtension {

void SetBool(PreferenceStore& store, std::string_view key, bool value);
bool GetBool(const PreferenceStore& store, std::string_view key, bool defaultValue);

}  // namespace PrefsExtension
}  // namespace Tarvo
