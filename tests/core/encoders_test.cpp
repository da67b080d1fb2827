#include "core/encoders/base85.h"
#include "core/encoders/base91.h"
#include "core/encoders/base_n.h"
#include "core/encoders/power_of_two.h"
#include "core/encoders/string_generator.h"
#include "core/text/format_error.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/random_bytes.h"

namespace Tarvo::BaseEncoding {
namespace {

using namespace std::string_literals;
using StringGenerator::GetAlphabet;
using testing::HasSubstr;
using testing::ThrowsMessage;
using EncodersAndPrograms = EngineTest;
using StringGenerators = EngineTest;

constexpr TextEncoding UTF8 = TextEncoding::Utf8;
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view HEX = "0123456789ABCDEF";

std::vector<std::shared_ptr<Base>> EveryEncoder() {
    std::vector<std::shared_ptr<Base>> all = {
        std::make_shared<Base32>(),
        std::make_shared<ZBase32>(),
        std::make_shared<Base64>(),
        std::make_shared<Base85>(),
        std::make_shared<Base91>(),
        std::make_shared<Base256>(),
        std::make_shared<Base85>(GetAlphabet(90).substr(5), 0, true),
        std::make_shared<BaseN>(GetAlphabet(300))};
    for (const int size : {2, 10, 36, 58, 62, 85, 255, 256}) {
        const std::string alphabet = GetAlphabet(size);
        const bool reversed = size % 4 == 2;
        all.push_back(std::make_shared<BaseN>(alphabet, 32, UTF8, reversed));
        all.push_back(std::make_shared<BaseN>(alphabet, 64, UTF8, !reversed));
        all.push_back(std::make_shared<BaseBigN>(alphabet, 200, UTF8, reversed));
        all.push_back(std::make_shared<BaseBigN>(alphabet, 64, UTF8, !reversed, false, true));
    }
    return all;
}

void ExpectPair(const Base& encoder, const std::string& bytes, const std::string& text) {
    EXPECT_EQ(encoder.Encode(bytes), text);
    EXPECT_EQ(encoder.Decode(text), bytes) << text;
}

TEST(Encoders, GiveThePublishedTexts) {
    const std::array<std::string, 3> RFC_4648[] = {{"", "", ""},
                                                   {"f", "MY======", "Zg=="},
                                                   {"fo", "MZXQ====", "Zm8="},
                                                   {"foo", "MZXW6===", "Zm9v"},
                                                   {"foob", "MZXW6YQ=", "Zm9vYg=="},
                                                   {"fooba", "MZXW6YTB", "Zm9vYmE="},
                                                   {"foobar", "MZXW6YTBOI======", "Zm9vYmFy"}};
    for (const auto& [bytes, base32, base64] : RFC_4648) {
        ExpectPair(Base32(), bytes, base32);
        ExpectPair(Base64(), bytes, base64);
    }
    ExpectPair(ZBase32(), "\0"s, "yy");
    ExpectPair(ZBase32(), "\xF0\xBF\xC7", "6n9hq");
    ExpectPair(Base85(), "Man sure.", "9jqo^F*2M7/c");
    ExpectPair(Base85(), "\0\0\0\0\0"s, "z!!");
    ExpectPair(Base85(Base85::DefaultAlphabet, 0, true), "", "<~~>");
    ExpectPair(Base91(), "test", "fPNKd");
    ExpectPair(Base91(), "Hello, World!", ">OwJh>}AQ;r@@Y?F");
    ExpectPair(Base256(), "\0\1\x5C\x5D\xFF"s, "!#~\u00A0\u0142");
    ExpectPair(BaseN(DIGITS), "\x01\x00\x03"s, "96723001");
    ExpectPair(BaseN(DIGITS, 32, UTF8, true), "\x01\x00\x03"s, "00327691");
    ExpectPair(BaseBigN(DIGITS, 64, UTF8, true, false, true), "\x01\x00\x03"s, "00065539");
}

TEST_F(EncodersAndPrograms, AgreeWithBasenc) {
    const Base32 base32;
    const Base64 base64;
    const Base64 url(std::string(Base64::DefaultAlphabet.substr(0, 62)) + "-_", '=', UTF8, true);
    const Base85 z85(
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#");
    const BaseN base16(HEX);
    const BaseBigN base2("01");
    const std::pair<std::string, const Base*> cases[] = {
        {"base32", &base32}, {"base64", &base64}, {"base64url", &url},
        {"z85", &z85},       {"base16", &base16}, {"base2msbf", &base2}};

    const std::string file = dataFolder.path() / "bytes";
    Random random(1);
    for (const int size : {996, 1000, 1004, 1008}) {
        const std::string bytes = std::string(4, '\0') + RandomBytes(random, size);
        WriteFileWhole(file, bytes);
        for (const auto& [name, encoder] : cases) {
            const auto basenc = host.device().RunProgram("basenc", {"--" + name, "-w0", file});
            ExpectPair(*encoder, bytes, basenc.output);
        }
    }
}

TEST(Encoders, RoundTripEveryLengthSeriallyAndInParallel) {
    Random random(2);
    for (const auto& encoder : EveryEncoder()) {
        SCOPED_TRACE(encoder->CharsCount());
        for (int size = 0; size <= 33; ++size) {
            for (const std::string& bytes :
                 {RandomBytes(random, size), std::string(size, '\0'), std::string(size, '\xFF')}) {
                ASSERT_EQ(encoder->Decode(encoder->Encode(bytes)), bytes);
            }
        }
        const std::string bytes = RandomBytes(random, 3001);
        const std::string serial = encoder->Encode(bytes);
        encoder->SetParallel(true);
        ExpectPair(*encoder, bytes, serial);
    }
}

TEST(Encoders, MeetAnyTextWithBytesOrAFormatError) {
    Random random(3);
    for (const auto& encoder : EveryEncoder()) {
        const std::string nearMisses = encoder->Alphabet() + "==z";
        for (int i = 0; i < 200; ++i) {
            const std::string text = RandomBytes(random, i % 23, i % 2 ? nearMisses : "");
            try {
                EXPECT_LE(encoder->Decode(text).size(), 4 * text.size());
            } catch (const FormatError&) {
            }
        }
    }
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\n"}) {
        EXPECT_THROW(Base64().Decode(text), FormatError) << text;
    }
    EXPECT_THROW(BaseN(HEX).Decode("ABC"), FormatError);
    EXPECT_EQ(ZBase32().Decode("6n-9h q"), "\xF0\xBF\xC7");
    EXPECT_EQ(Base91().Decode("fP N-Kd"), "test");
}

TEST(Encoders, Base85NamesWhatIsWrong) {
    const Base85 marked(Base85::DefaultAlphabet, 0, true);
    for (const auto& [text, reason] :
         std::map<std::string, std::string>{{"<~>", "should begin with"},
                                            {"<~9z~>", "'z' is invalid"},
                                            {"<~9jqo^F~>", "single"}}) {
        const auto decode = [&marked, &text = text] { marked.Decode(text); };
        EXPECT_THAT(decode, ThrowsMessage<FormatError>(HasSubstr(reason)));
    }
}

TEST(Encoders, RefuseBadSettings) {
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { Base32(GetAlphabet(31)); }, "should contain 32 chars"},
        {[] { Base32(GetAlphabet(31) + "!"); }, "distinct"},
        {[] { Base32(GetAlphabet(32)); }, "special"},
        {[] { BaseN("a"); }, "at least 2"},
        {[] { BaseN(HEX, 3); }, "at least one char"},
        {[] { BaseN(HEX, 65); }, "at most 64"},
        {[] { BaseN(GetAlphabet(1000), 64); }, "lose a byte"},
        {[] { BaseBigN(GetAlphabet(257), 64, UTF8, false, false, true); }, "lose a byte"}};
    for (const auto& [make, reason] : cases) {
        EXPECT_THAT(make, ThrowsMessage<std::invalid_argument>(HasSubstr(reason)));
    }
}

TEST(Encoders, ChooseTheDensestBlock) {
    const std::array<int, 4> cases[] = {
        {36, 32, 31, 6}, {10, 32, 23, 7}, {62, 64, 59, 10}, {85, 32, 32, 5}, {8, 64, 3, 1}};
    int chars = 0;
    for (const auto& [size, limit, blockBits, blockChars] : cases) {
        EXPECT_EQ(Base::GetOptimalBitsCount(size, chars, limit), blockBits);
        EXPECT_EQ(chars, blockChars);
    }
    EXPECT_EQ(Base::GetOptimalBitsCount2(58, chars, 64, true), 64);
    EXPECT_EQ(chars, 11);
}

TEST(Encoders, CarryTextInTheChosenEncoding) {
    Base64 encoder;
    EXPECT_EQ(encoder.DecodeToString("w6\r\nk=\n"), "é");
    const std::pair<TextEncoding, std::string> cases[] = {{TextEncoding::Utf16, "6QA="},
                                                          {TextEncoding::Utf16BigEndian, "AOk="},
                                                          {TextEncoding::Utf32, "6QAAAA=="},
                                                          {TextEncoding::Latin1, "6Q=="}};
    for (const auto& [encoding, text] : cases) {
        encoder.SetEncoding(encoding);
        EXPECT_EQ(encoder.EncodeString("é"), text);
        EXPECT_EQ(encoder.DecodeToString(text), "é");
    }
}

TEST_F(StringGenerators, KeepToVisibleCharacters) {
    EXPECT_EQ(GetAlphabet(85), Base85::DefaultAlphabet);
    EXPECT_THAT(GetAlphabet(95), testing::EndsWith("~¡"));
    EXPECT_THAT(StringGenerator::GetRandom(99, true), testing::MatchesRegex("[a-zA-Z0-9]{99}"));
    const auto [least, most] = std::ranges::minmax(StringGenerator::GetRandom(5000, false));
    EXPECT_EQ(std::string({least, most}), " ~");
}

}  // namespace
}  // namespace Tarvo::BaseEncoding
