/*
 * Describes, for each type that can be stored in an array, its type mark and how an item turns
 * into its stored form and back. The two concepts at the end sort the types by what their form
 * declares, Words or READER, so generic array code can choose a path at compile time. A type
 * without a specialisation meets neither concept.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo::EncryptedPrefs {

/// How the items of one kind are stored in an array: as four-byte words (`Split` and `Join`), as
/// texts (`Write` and `Read`) or, for bools, as bits.
template <class T>
struct ItemForm;

// The order of words in Split is the stored order, here and in the forms below. Join has to mirror
// it, or arrays already stored would come back with their parts exchanged.
template <>
struct ItemForm<float> {
    static constexpr ArrayType TYPE = ArrayType::Float;
    static constexpr std::string_view NAME = "Float";
    using Words = std::array<float, 1>;
    static Words Split(float item) { return {item}; }
    static float Join(const Words& words) { return words[0]; }
};

// The word is an int and does not pass through float, which could not hold a value such as
// 16777217 exactly.
template <>
struct ItemForm<int> {
    static constexpr ArrayType TYPE = ArrayType::Int32;
    static constexpr std::string_view NAME = "Int32";
    using Words = std::array<int, 1>;
    static Words Split(int item) { return {item}; }
    static int Join(const Words& words) { return words[0]; }
};

// Each item takes two words, so three vectors fill six.
template <>
struct ItemForm<Vec2> {
    static constexpr ArrayType TYPE = ArrayType::Vector2;
    static constexpr std::string_view NAME = "Vector2";
    using Words = std::array<float, 2>;
    static Words Split(Vec2 item) { return {item.x, item.y}; }
    static Vec2 Join(const Words& words) { return {words[0], words[1]}; }
};

template <>
struct ItemForm<Vec3> {
    static constexpr ArrayType TYPE = ArrayType::Vector3;
    static constexpr std::string_view NAME = "Vector3";
    using Words = std::array<float, 3>;
    static Words Split(Vec3 item) { return {item.x, item.y, item.z}; }
    static Vec3 Join(const Words& words) { return {words[0], words[1], words[2]}; }
};

// Stored as x, y, z, w, but Join hands w over first, from words[3]. A rotation with w = 1 and the
// rest 0 is stored as 0, 0, 0, 1.
template <>
struct ItemForm<Quat> {
    static constexpr ArrayType TYPE = ArrayType::Quaternion;
    static constexpr std::string_view NAME = "Quaternion";
    using Words = std::array<float, 4>;
    static Words Split(Quat item) { return {item.x, item.y, item.z, item.w}; }
    static Quat Join(const Words& words) { return {words[3], words[0], words[1], words[2]}; }
};

// Four words like a rotation, but read back in the order they were written, with alpha last.
template <>
struct ItemForm<Color> {
    static constexpr ArrayType TYPE = ArrayType::Color;
    static constexpr std::string_view NAME = "Color";
    using Words = std::array<float, 4>;
    static Words Split(Color item) { return {item.r, item.g, item.b, item.a}; }
    static Color Join(const Words& words) { return {words[0], words[1], words[2], words[3]}; }
};

// Declares neither Words nor READER, so both concepts are false for bool and its bits need a path
// of their own.
template <>
struct ItemForm<bool> {
    static constexpr ArrayType TYPE = ArrayType::Bool;
};

template <>
struct ItemForm<std::string> {
    static constexpr ArrayType TYPE = ArrayType::String;
    static constexpr std::string_view READER = "GetStringArray";
    static std::string Write(const std::string& item) { return item; }
    // Any text is a valid string, so this does not return none; the optional only matches the
    // shape of the other readers.
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
};

// Uses the same text form as SetDateTime. Read gives none for a text that does not parse.
template <>
struct ItemForm<DateTime> {
    static constexpr ArrayType TYPE = ArrayType::DateTime;
    static constexpr std::string_view READER = "GetDateTimeArray";
    static std::string Write(DateTime item) { return item.ToRoundTripText(); }
    static auto Read(std::string_view text) { return DateTime::TryParseRoundTrip(text); }
};

// Shares its text form with SetTimeSpan, and can likewise give none.
template <>
struct ItemForm<TimeSpan> {
    static constexpr ArrayType TYPE = ArrayType::TimeSpan;
    static constexpr std::string_view READER = "GetTimeSpanArray";
    static std::string Write(TimeSpan item) { return TimeSpanText(item); }
    static auto Read(std::string_view text) { return TryParseTimeSpan(text); }
};

// Naming Words is all it takes to qualify, so a new form joins the word path by declaring it,
// along with Split and Join.
template <class T>
concept StoredAsWords = requires {
    typename ItemForm<T>::Words;
};

// Tests READER alone; Write and Read are expected beside it.
template <class T>
concept StoredAsText = requires {
    ItemForm<T>::READER;
};

}  // namespace Tarvo::EncryptedPrefs
