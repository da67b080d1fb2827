/*
 * Checks how typed preferences are stored and what is accepted when they are read back. The
 * setters of EncryptedPrefs put a digest beside a value, so the tests write either through them or
 * straight into the raw store, which imitates an edited file, and then read through the typed
 * getters. SafeData and the Safe classes run over the same store, plain and encrypted. TakeErrors
 * counts the lines logged since it was last called.
 */
#include <sstream>

#include "core/device/engine_util.h"
#include "core/json/json_value.h"
#include "core/text/globalization.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "storage/prefs/convert_util.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/prefs/safe_big_integer.h"
#include "storage/prefs/stored_time_stamp.h"
#include "storage/settings/service_settings.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace EncryptedPrefs;
using namespace std::chrono_literals;
using enum SafeData::SyncMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using SafeValues = EngineTest;

class PrefsTest : public EngineTest {
protected:
    // Each call overwrites the one key "array" and checks the round trip before it returns the
    // text, so a call whose result is ignored still tests something.
    template <class T>
    std::string StoredForm(const std::vector<T>& items) {
        SetArray("array", items);
        EXPECT_EQ(GetArray<T>("array"), items);
        return store.GetString("array");
    }

    PreferenceStore& store = host.preferences();
};

TEST_F(PrefsTest, AMissingKeyStoresItsDefaultWithADigest) {
    // A value without a digest counts as missing: 999 is ignored and 5 is stored over it, so the
    // second read gives 5 and not its own default of 9.
    store.SetInt("_COIN", 999);
    EXPECT_EQ(GetInt("_COIN", 5), 5);
    EXPECT_EQ(GetInt("_COIN", 9), 5);
    // The digest covers key, type, salt, device identifier and value. Changing any part or their
    // order invalidates the digests already stored.
    EXPECT_EQ(store.GetString("_COIN_dbl_qx"),
              ConvertUtil::MD5Sum("_COIN_int_a-pinch-of-salt-in-each-pot" +
                                  EngineUtil::GetUniqueIdentifier() + "_5"));
    EXPECT_TRUE(IsEncryptedKey("_COIN_dbl_qx"));
    EXPECT_EQ(DecryptKey("_COIN_dbl_qx"), "_COIN");
    DeleteKey("_COIN");
    EXPECT_FALSE(store.HasKey("_COIN") || store.HasKey("_COIN_dbl_qx"));
}

TEST_F(PrefsTest, AnEditedCopiedOrMistypedValueReadsAsTheDefault) {
    SetInt("a", 3);
    EXPECT_EQ(GetFloat("a", 1.5F), 1.5F);
    // False is not the default passed here, so the read did not fall back: it took the stored 3,
    // which is no true bool.
    EXPECT_FALSE(GetBool("a", true));

    store.SetInt("b", 3);
    // The value is 3 under both keys; the digest fails because it was made for the key a.
    store.SetString("b_dbl_qx", store.GetString("a_dbl_qx"));
    EXPECT_EQ(GetInt("b", -1), -1);

    store.SetInt("a", 4);
    EXPECT_EQ(GetInt("a", -1), -1);
    // A digest that fails leaves the stored value alone, unlike a missing digest, where the
    // default is written over the value.
    EXPECT_EQ(store.GetInt("a"), 4);
}

TEST_F(PrefsTest, NumbersSurviveAChangeOfCulture) {
    GlobalizationUtil::cultures().currentCulture = Culture::FromName("de_DE");
    SetFloat("f", 1.5F);
    SafeData::Set("d", 2.25, Normal);
    GlobalizationUtil::cultures().currentCulture = {};
    EXPECT_EQ(GetFloat("f"), 1.5F);
    EXPECT_EQ(store.GetString("d"), "2.250");
}

TEST_F(PrefsTest, ArraysHaveTheirStoredForms) {
    EXPECT_EQ(StoredForm<int>({1, 256}), "AQEAAAAAAQAA");
    EXPECT_EQ(StoredForm<int>({}), "AQ==");
    EXPECT_EQ(StoredForm<float>({1, -2.5F}), "AAAAgD8AACDA");
    EXPECT_EQ(StoredForm<bool>({true, false, true}), "AgMAAAAF");
    // The texts are joined without separators, so what divides them again has to stand before the
    // first bar.
    EXPECT_EQ(StoredForm<std::string>({"ab", "", "c"}), "AwIAAQ==|abc");
    EXPECT_EQ(StoredForm<std::string>({}), "Aw==|");
    EXPECT_EQ(StoredForm<std::string>({"🍅|", "é"}), "AwMB|🍅|é");
    EXPECT_EQ(StoredForm<Quat>({Quat(1, 0, 0, 0)}), "BgAAAAAAAAAAAAAAAAAAgD8=");
    EXPECT_EQ(StoredForm<TimeSpan>({90s}), "CQg=|00:01:30");
    EXPECT_EQ(StoredForm<DateTime>({DateTime()}), "CBs=|0001-01-01T00:00:00.0000000");
    EXPECT_EQ(GetValueType("array", store.GetString("array")), ValueType::DateTimeArray);
    StoredForm<bool>({false, true, true, true, true, true, true, true, false, true});
    StoredForm<Vec3>({{1, 2, 3}, {4, 5, 6}});
    StoredForm<Color>({{0.1F, 0.2F, 0.3F, 0.4F}});
}

TEST_F(PrefsTest, AStoredTextTellsWhatItWasWrittenAs) {
    SetInt("i", 3);
    SetFloat("f", 3);
    SetString("s", "not base64");
    SetArray<int>("a", {1});
    // The stored text is 3 for both i and f, so only the digest can tell the int from the float.
    EXPECT_EQ(GetValueType("i", "3"), ValueType::Int);
    EXPECT_EQ(GetValueType("f", "3"), ValueType::Float);
    EXPECT_EQ(GetValueType("s", "not base64"), ValueType::String);
    EXPECT_EQ(GetValueType("a", store.GetString("a")), ValueType::IntArray);
    EXPECT_EQ(GetValueType("s", "edited"), ValueType::Unknown);
    store.DeleteKey("i_dbl_qx");
    EXPECT_EQ(GetValueType("i", "3"), ValueType::Unknown);
}

TEST_F(PrefsTest, ATimeStampKeepsTheOldFormUntil2038AndReadsBoth) {
    for (const int64_t stamp :
         {int64_t{-1}, int64_t{INT32_MAX}, int64_t{INT32_MAX} + 1, int64_t{4102444800}}) {
        // 2147483647 is still written as an int, 2147483648 as text. Either form replaces the
        // other under the key, so the two never disagree.
        SetTimeStamp("t", stamp);
        EXPECT_EQ(GetTimeStamp("t", 0), stamp);
        const bool fits = std::in_range<int>(stamp);
        EXPECT_EQ(GetInt("t", 0), fits ? stamp : 0) << "what an older game reads";
        EXPECT_EQ(GetString("t"), fits ? "" : std::to_string(stamp));
    }
    SetInt("old", 2147483000);
    EXPECT_EQ(GetTimeStamp("old", -1), 2147483000);
    EXPECT_EQ(GetTimeStamp("new", -1), -1);
    EXPECT_EQ(GetInt("new"), -1);

    store.SetString("t", "4102444801");
    EXPECT_EQ(GetTimeStamp("t", -1), -1) << "an edited stamp";
    SetString("t", "soon");
    EXPECT_EQ(GetTimeStamp("t", -1), -1);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(PrefsTest, AddingKeepsItemsUniqueUnlessToldOtherwise) {
    AddArray("a", 1);
    EXPECT_THAT(AddArray("a", 1), ElementsAre(1));
    EXPECT_THAT(AddArray("a", 1, false), ElementsAre(1, 1));
    AddArray("b", true);
    EXPECT_THAT(AddArray("b", true), SizeIs(2));
}

TEST_F(PrefsTest, AnOverlongItemIsRefusedWithOneLineAndCostsNothing) {
    const std::string longest(255, 'x');
    AddArray("a", longest);
    EXPECT_THAT(AddArray("a", longest + "x"), ElementsAre(longest));
    // One overlong item refuses the whole array: b is not stored either, and the earlier array
    // stays.
    SetArray<std::string>("a", {"b", longest + "x"});
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    EXPECT_THAT(GetArray<std::string>("a"), ElementsAre(longest));
}

TEST_F(PrefsTest, WhatDoesNotParseGivesTheDefaultAndOneLine) {
    for (const char* text :
         {"plain text", "AQE=", "Av////8=", "Av///38=", "AgEQAAA=", "AwU=|abc", "|", "=AAA"}) {
        // SetString gives each text a valid digest, so the reads below fail on the form of the
        // text and not on an edit.
        SetString("a", text);
        EXPECT_THAT(GetArray<int>("a"), IsEmpty());
        EXPECT_THAT(GetArray<bool>("a"), IsEmpty());
        EXPECT_THAT(GetArray<std::string>("a"), IsEmpty());
        EXPECT_EQ(GetTimeSpan("a", 1s), 1s);
        EXPECT_EQ(GetDateTime("a", {1s}), DateTime{1s});
        EXPECT_EQ(SafeData::Get("a", 2.5, Normal), 2.5);
        EXPECT_THAT(log.TakeErrors(), SizeIs(6)) << text;
    }
    SetArray<int>("a", {1});
    EXPECT_THAT(GetArray<float>("a"), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("a is not a Float array")));

    SetVector2("a", {1, 2});
    EXPECT_EQ(GetVector2("a"), Vec2(1, 2));
    EXPECT_EQ(GetVector3("a", {7, 8, 9}), Vec3(7, 8, 9));
}

TEST_F(PrefsTest, BoolsPastTheStoredBitsReadFalse) {
    const std::vector<bool> no(4096, false);
    // The length of the list comes from the text even when too few bits follow: 3, 9 or 4096
    // items, the missing ones false, and nothing logged.
    for (const auto& [text, items] : std::vector<std::pair<const char*, std::vector<bool>>>{
             {"AgMAAAA=", {false, false, false}},
             {"AgkAAAAF", {true, false, true, false, false, false, false, false, false}},
             {"AgAQAAA=", no}}) {
        SetString("a", text);
        EXPECT_EQ(GetArray<bool>("a"), items) << text;
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(PrefsTest, TheCipherTextIsThatOfOpenSsl) {
    const std::string text = "style?1|0;3:2:0|🍅 and enough to fill more than two blocks";
    const auto file = dataFolder.path() / "plain.txt";
    WriteFileWhole(file, text);
    const ProgramOutput openssl = host.device().RunProgram(
        "openssl", {"enc", "-aes-256-cbc", "-a", "-A", "-in", file.string(), "-K",
                    "6b5d3251763b39775a28704c2d3478656b5d3251763b39775a28704c2d347865", "-iv",
                    "67253852625b33794d3a684e26367561"});
    SafeData::Set("a", text, Encrypt);
    EXPECT_EQ(store.GetString("a"), openssl.output.substr(0, openssl.output.find('\n')));
    EXPECT_EQ(SafeData::Get("a", std::string(), Encrypt), text);
}

TEST_F(PrefsTest, ARandomVectorTravelsInFront) {
    using namespace ConvertUtil;
    const std::string cipher = EncryptData("secret");
    EXPECT_NE(cipher, EncryptData("secret"));
    EXPECT_EQ(DecryptData(cipher), "secret");
    EXPECT_EQ(EncryptData(""), "");
    // A text cut at either end, or with a character added, has to throw, so that no caller
    // receives garbled plain text.
    for (const std::string& bad :
         {cipher.substr(25), cipher.substr(4), cipher.substr(0, 29), cipher + "!"}) {
        EXPECT_THROW(DecryptData(bad), CipherError) << bad;
    }
}

TEST(ConvertUtil, DigestsAndBase64) {
    using namespace ConvertUtil;
    // This is Base64 with -, _ and a comma in place of +, / and =. The usual code of "a>" is YT4=,
    // here it is YT4 and a comma.
    for (const auto& [text, code] :
         {std::pair("abc", "YWJj"), {"???", "Pz8_"}, {"a>", "YT4,"}, {"a?>", "YT8-"}, {"", ""}}) {
        EXPECT_EQ(StringToBase64(text), code);
        EXPECT_EQ(Base64ToString(code), text);
    }
    EXPECT_THROW(Base64ToString("YT4,", false), FormatError);
    EXPECT_EQ(JsonToBase64({{"a", 1}}), "eyJhIjoxfQ,,");

    std::istringstream stream("xabc");
    stream.get();
    EXPECT_EQ(MD5(stream), "900150983cd24fb0d6963f7d28e17f72");
    // The first four digest bytes, 90 01 50 98, are read low byte first as 0x98500190, which is
    // negative as an int.
    EXPECT_EQ(MD5HashToInt("abc"), -1739587184);
    EXPECT_EQ(CreateNick("1234567890"), "User#1237890");
    EXPECT_EQ(CreateNick("12"), "User#12");
}

TEST_F(PrefsTest, SafeValuesLoadAndWriteThrough) {
    for (const auto mode : {Normal, Encrypt}) {
        DeleteAll();
        // Each wrapper is a temporary that is gone at the end of its line, so the reads below can
        // find the new values only in the store.
        SafeInt(5, "i", mode).Incr(2);
        SafeBool(true, "b", mode).Toggle();
        SafeFloat(1, "f", mode).Incr(0.5F);
        SafeDouble(1, "d", mode).Incr(-1.5);
        SafeString("", "s", mode).Reset("é");
        SafeBigInteger(1, "n", mode).Incr(PowerOfTen(30));

        EXPECT_EQ(SafeInt("i", mode).Get(), 7);
        EXPECT_FALSE(SafeBool(true, "b", mode).Get());
        EXPECT_EQ(SafeFloat("f", mode).Get(), 1.5F);
        EXPECT_EQ(SafeDouble("d", mode).Get(), -0.5);
        EXPECT_EQ(SafeString("x", "s", mode).Get(), "é");
        EXPECT_EQ(SafeBigInteger("n", mode).Get(), PowerOfTen(30) + 1);
    }
    EXPECT_EQ(SafeInt(0, "memory", None).Incr(3), 3);
    EXPECT_FALSE(store.HasKey("memory"));
}

TEST_F(PrefsTest, ATextUnderAnotherKeyReadsAsTheDefault) {
    SafeData::Set("a", 5, Encrypt);
    ServiceSettings::instance().cipherKey.assign(32, 'k');
    EXPECT_EQ(SafeData::Get("a", 9, Encrypt), 9);
}

TEST_F(SafeValues, KeepTheirPrecision) {
    SafeFloat sum(0.1F);
    for (int i = 0; i < 1000; ++i) sum.Incr(0.1F);
    // The start value and 1000 increments are 1001 times 10000 whole units, so no rounding error
    // gathers as it would in a plain float sum.
    EXPECT_EQ(sum.Calc(), 10'010'000);
    // The precision is the scale itself, not a number of decimals: at 1, both 100.1 and 100.4 come
    // to 100.
    sum.SetPrecision(1);
    EXPECT_TRUE(sum.Equal(100.4F));

    EXPECT_EQ(SafeData::Get("none", 2.0004, Encrypt), 2) << "a default goes by its stored text";
    EXPECT_EQ(SafeDouble(1.05).Get(), 1.05);
    EXPECT_EQ(SafeDouble(2.0004).Get(), 2);
    EXPECT_EQ(SafeDouble(-1.0005).Get(), -1.001);
    EXPECT_EQ(SafeInt(INT_MAX).Incr(1), INT_MIN);
}

TEST_F(SafeValues, AFloatDrawsANewOffsetOnlyWhenItsQueueIsFolded) {
    const auto nextDrawAfter = [](int increments) {
        // With the same seed in each run, the next random value shows how many draws came before
        // it: equal results mean equally many draws.
        Random::SeedAll(7);
        SafeFloat sum(0.1F);
        for (int i = 0; i < increments; ++i) sum.Incr(0.1F);
        EXPECT_NEAR(sum.Get(), 0.1F * static_cast<float>(increments + 1), 1e-5F);
        return Random::Framework().Value();
    };
    // Nine increments draw nothing and the tenth does. The next draw comes with the nineteenth, so
    // after the first fold it takes nine increments to reach another.
    EXPECT_EQ(nextDrawAfter(9), nextDrawAfter(0));
    EXPECT_NE(nextDrawAfter(10), nextDrawAfter(9));
    EXPECT_EQ(nextDrawAfter(18), nextDrawAfter(10));
    EXPECT_NE(nextDrawAfter(19), nextDrawAfter(18));
}

}  // namespace
}  // namespace Tarvo
