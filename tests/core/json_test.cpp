/*
 * Pins a JSON reader with two entrances and the writer that belongs to it. Deserialize forgives
 * many slips and puts null or 0 where a value is broken, while DeserializeStrictly throws
 * FormatError for the same texts. The typed look-ups at the end work on a parsed tree and convert
 * or refuse what they find.
 */
#include "core/json/json.h"

#include <cmath>

#include <gmock/gmock.h>

#include "core/text/format_error.h"

namespace Tarvo {
namespace {

using testing::SizeIs;

TEST(Json, KeepsKindsAndOrder) {
    EXPECT_EQ(Json::Deserialize("[1,-2.0,true,null,-5,1.5e3]"),
              JsonValue(JsonList{1, -2.0, true, nullptr, -5, 1500.0}));
    // Whether a number has a "." decides its kind, also when it does not parse.
    EXPECT_EQ(Json::Deserialize("[1e5,01.5]"), JsonValue(JsonList{0, 0.0}));
    // A repeated key keeps its first place in the order but takes the last value.
    EXPECT_EQ(Json::Serialize(Json::Deserialize(R"({"b":1, "a":[{}], "b":"x y"})")),
              R"({"b":"x y","a":[{}]})");
    EXPECT_EQ(Json::Deserialize(R"("\u00E9\ud83c\udf45\n\/")"), JsonValue("é🍅\n/"));
}

TEST(Json, OnlyTheForgivingReaderPassesSlips) {
    // Each text is paired with what the forgiving reader makes of it, written back as JSON. Whole
    // numbers beyond the signed 64-bit range become 0, as does 1.5e999, which is too large for a
    // double.
    const std::pair<const char*, const char*> cases[] = {
        {"[,1,,2,]", "[1,2]"},
        {"[1 2]", "[1,2]"},
        {R"({,"a":1,})", R"({"a":1})"},
        {"{}xyz", "{}"},
        {"12abc", "0"},
        {"-inf", "0"},
        {"[1e5,99999999999999999999,9223372036854775808]", "[0,0,0]"},
        {"[01.5,1.,-.5,1.5e999]", "[0,0,0,0]"},
        {R"("a\q)", R"("a")"},
        // A broken list or object inside another is none, and the reading goes on after it.
        {"[[x],1]", "[null]"},
        {"[[1,x,2]", "[null,2]"},
        {R"({"a":{"b"},"c":1})", R"({"a":null,"c":1})"},
        {R"({"a":x,"b":[true}]})", R"({"a":null,"b":[true,null]})"},
        // So is a closer, colon or comma where a value belongs.
        {"[:]", "[null]"},
        {"[}]", "[null]"},
        {R"({"a":,"b":1})", R"({"a":null,"b":1})"},
        {R"({"a":]})", R"({"a":null})"}};
    for (const auto& [text, meaning] : cases) {
        EXPECT_EQ(Json::Serialize(Json::Deserialize(text)), meaning);
        EXPECT_THROW(Json::DeserializeStrictly(text), FormatError) << text;
    }
}

TEST(Json, ABrokenFirstValueReadsAsNone) {
    // Here the outermost value itself is broken or unfinished, so no list or object is left that
    // could hold a null in its place.
    for (const char* text : {"", " ", "tru", "]", ":", "[1", "[[1]", R"({"a":1)", R"({"a" 1})",
                             R"({a:1})", R"({"a":})", R"({"a":[:1}})"}) {
        EXPECT_TRUE(Json::Deserialize(text).IsNone()) << text;
    }
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_FALSE(Json::Deserialize(nested(Json::MAX_DEPTH)).IsNone());
    // Nesting far beyond MAX_DEPTH reads as none, although the brackets match.
    EXPECT_TRUE(Json::Deserialize(nested(200'000)).IsNone());
    for (const char* text : {R"("\u12)", R"("\u12g4")", R"("\u-123")"}) {
        EXPECT_THROW(Json::Deserialize(text), FormatError) << text;
    }
}

TEST(Json, WritesAsciiAndShortNumbers) {
    EXPECT_EQ(Json::Serialize(JsonList{"\té/\"🍅", 'c', 0.1, 1e20, 3.4F, UINT64_MAX, NAN, INFINITY}),
              R"(["\t\u00e9/\"\ud83c\udf45","c",0.1,1E+20,3.4,18446744073709551615,null,null])");
}

TEST(Json, TypedLookUps) {
    using namespace JsonLiteExtensions;
    const JsonValue tree =
        Json::Deserialize(R"({"t":true, "n":"7", "f":1.5, "z":null, "p":[{"a":1},null], "q":[1]})");
    // The map lives inside the tree, so the tree must outlive it and the pointers taken from it
    // below.
    const JsonMap& map = *tree.As<JsonMap>();
    EXPECT_EQ(GetString(map, "t"), "True");
    EXPECT_EQ(GetInt(map, "n"), 7);
    // The fallback serves a missing key. A value that is present but unsuitable throws instead:
    // 1.5 is not cut to 1.
    EXPECT_EQ(GetInt(map, "missing", 3), 3);
    EXPECT_THROW(GetInt(map, "f"), FormatError);
    EXPECT_THROW(GetString(map, "z"), FormatError);
    const std::vector<const JsonMap*> p = GetDictionaryList(map, "p");
    // An assertion that ends the test, because the next lines index the list. A null entry keeps
    // its position as nullptr.
    ASSERT_THAT(p, SizeIs(2));
    EXPECT_EQ(*p[0], (JsonMap{{"a", 1}}));
    EXPECT_EQ(p[1], nullptr);
    EXPECT_THROW(GetDictionaryList(map, "q"), FormatError);
    EXPECT_THROW(GetDictionaryList(map, "n"), FormatError);
}

}  // namespace
}  // namespace Tarvo
