/*
 * Checks the text encoders in two ways: against fixed pairs of bytes and text, and by round trips
 * over random, all-zero and all-0xFF input. ExpectPair tests one pair in both directions, and
 * EveryEncoder builds the collection that the round-trip and the malformed-text tests loop over.
 * Further tests pin the refused settings, the choice of block size and the character encoding used
 * for strings. An encoder can be changed after it is built, through SetParallel and SetEncoding,
 * so the order of calls inside a test matters.
 */
#include <string>
#include <tuple>

#include "core/encoders/base85.h"
#include "core/encoders/base91.h"
#include "core/encoders/base_n.h"
#include "core/encoders/power_of_two.h"
#include "core/encoders/string_generator.h"
#include "core/text/format_error.h"
#include "support/engine_test.h"
#include "support/random_bytes.h"

namespace Tarvo::BaseEncoding {
namespace {

using namespace std::string_literals;
using StringGenerator::GetAlphabet;
using testing::HasSubstr;
using testing::ThrowsMessage;
using StringGenerators = EngineTest;

constexpr TextEncoding UTF8 = TextEncoding::Utf8;
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view HEX = "0123456789ABCDEF";

// Builds new objects on each call, so a test that switches its encoders to parallel work does not
// affect another test. The result holds 40 encoders: eight listed ones and four for each of the
// eight sizes.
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
        // True for 2, 10, 58 and 62, false for 36, 85, 255 and 256. Passing the flag to one
        // encoder and its negation to the next gives both classes both digit orders at every size.
        const bool reversed = size % 4 == 2;
        all.push_back(std::make_shared<BaseN>(alphabet, 32, UTF8, reversed));
        all.push_back(std::make_shared<BaseN>(alphabet, 64, UTF8, !reversed));
        all.push_back(std::make_shared<BaseBigN>(alphabet, 200, UTF8, reversed));
        all.push_back(std::make_shared<BaseBigN>(alphabet, 64, UTF8, !reversed, false, true));
    }
    return all;
}

// Decodes the expected text rather than the encoder's own output, so a mistake that Encode and
// Decode share cannot cancel itself out. Both checks run even when the first fails.
void ExpectPair(const Base& encoder, const std::string& bytes, const std::string& text) {
    EXPECT_EQ(encoder.Encode(bytes), text);
    EXPECT_EQ(encoder.Decode(text), bytes) << text;
}

TEST(Encoders, GiveThePublishedTexts) {
    // The columns are bytes, Base32 and Base64. For "f", 8 bits need two 5-bit characters, padded
    // to a group of eight, or two 6-bit characters, padded to a group of four.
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
    // The s suffix keeps the zero byte; a plain literal would end at it and become an empty
    // string. Eight bits take two 5-bit characters, without padding.
    ExpectPair(ZBase32(), "\0"s, "yy");
    ExpectPair(ZBase32(), "\xF0\xBF\xC7", "6n9hq");
    // Nine bytes are two blocks of four and one byte left over, which gives 5 + 5 + 2 = 12
    // characters.
    ExpectPair(Base85(), "Man sure.", "9jqo^F*2M7/c");
    // The first four zero bytes shrink to "z". The fifth is an incomplete block and is written out
    // as two zero digits.
    ExpectPair(Base85(), "\0\0\0\0\0"s, "z!!");
    ExpectPair(Base85(Base85::DefaultAlphabet, 0, true), "", "<~~>");
    ExpectPair(Base91(), "test", "fPNKd");
    ExpectPair(Base91(), "Hello, World!", ">OwJh>}AQ;r@@Y?F");
    // Byte 1 becomes '#', so the quotation mark is left out of the alphabet. Byte 0x5C is then
    // '~', and 0x5D moves on to U+00A0, past the control characters.
    ExpectPair(Base256(), "\0\1\x5C\x5D\xFF"s, "!#~\u00A0\u0142");
    // The bytes form the number 65539. A block here takes 23 bits in 7 digits: 65539 / 2 = 32769
    // fills the first and the remaining 1 bit the second. Lowest digit first, that is "9672300"
    // and "1"; the next line, highest digit first, has "0032769" and "1".
    ExpectPair(BaseN(DIGITS), "\x01\x00\x03"s, "96723001");
    ExpectPair(BaseN(DIGITS, 32, UTF8, true), "\x01\x00\x03"s, "00327691");
    // All 24 bits fit one block here, so the decimal number 65539 itself appears, filled up to
    // eight digits.
    ExpectPair(BaseBigN(DIGITS, 64, UTF8, true, false, true), "\x01\x00\x03"s, "00065539");
}

TEST(Encoders, GiveTheStandardFormsOfShortAndLongTexts) {
    const Base64 url(std::string(Base64::DefaultAlphabet.substr(0, 62)) + "-_", '=', UTF8, true);
    const Base85 z85(
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#");
    const BaseN base16(HEX);
    const BaseBigN base2("01");
    const auto times = [](int count, const std::string& text) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    // The long rows repeat whole blocks, so their expected text is a plain repetition too. Leading
    // zero bytes must keep their digits, or decoding would return fewer bytes. "\x05" and "A" are
    // separate literals because "\x05A" would be read as one hexadecimal escape.
    const std::tuple<const Base*, std::string, std::string> cases[] = {
        {&url, "\xFB\xFF", "-_8="},
        {&url, times(334, "\xFB\xFF\xBF"), times(334, "-_-_")},
        {&z85, "\x86\x4F\xD2\x6F\xB5\x59\xF7\x5B", "HelloWorld"},
        {&z85, "\0\0\0\0"s + times(125, "\x86\x4F\xD2\x6F\xB5\x59\xF7\x5B"),
         "00000" + times(125, "HelloWorld")},
        {&base16, "foobar", "666F6F626172"},
        {&base16, "\0\0"s + times(1000, "\xAB"), "0000" + times(1000, "AB")},
        {&base2,
         "\x05"
         "A",
         "0000010101000001"},
        {&base2, "\0\0"s + times(1000, "\x0F"), times(16, "0") + times(1000, "00001111")}};
    for (const auto& [encoder, bytes, text] : cases) ExpectPair(*encoder, bytes, text);
}

TEST(Encoders, RoundTripEveryLengthSeriallyAndInParallel) {
    Random random(2);
    for (const auto& encoder : EveryEncoder()) {
        SCOPED_TRACE(encoder->CharsCount());
        // 33 bytes are 264 bits, more than the largest block limit that EveryEncoder sets, 200
        // bits, so lengths below, at and above a block occur.
        for (int size = 0; size <= 33; ++size) {
            for (const std::string& bytes :
                 {RandomBytes(random, size), std::string(size, '\0'), std::string(size, '\xFF')}) {
                ASSERT_EQ(encoder->Decode(encoder->Encode(bytes)), bytes);
            }
        }
        // 3001 leaves a remainder of 1 when divided by 3, 4 or 5, so Base64, Base85 and Base32 end
        // in an incomplete block.
        const std::string bytes = RandomBytes(random, 3001);
        const std::string serial = encoder->Encode(bytes);
        // The serial text has to be made before this switch; afterwards it is the reference for
        // the parallel result.
        encoder->SetParallel(true);
        ExpectPair(*encoder, bytes, serial);
    }
}

TEST(Encoders, MeetAnyTextWithBytesOrAFormatError) {
    Random random(3);
    for (const auto& encoder : EveryEncoder()) {
        // Odd rounds draw from the encoder's own characters plus padding and the zero shorthand,
        // which gets further into decoding than arbitrary bytes do.
        const std::string nearMisses = encoder->Alphabet() + "==z";
        for (int i = 0; i < 200; ++i) {
            const std::string text = RandomBytes(random, i % 23, i % 2 ? nearMisses : "");
            try {
                // One character may stand for up to four bytes, as "z" does in Base85. An
                // exception other than FormatError escapes the handler and fails the test.
                EXPECT_LE(encoder->Decode(text).size(), 4 * text.size());
            } catch (const FormatError&) {
            }
        }
    }
    // Decode insists on exact padding at the very end and refuses even a line break, which
    // DecodeToString skips in a later test.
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
        // The init-capture gives the structured binding a name of its own, as not every compiler
        // accepts capturing such a binding directly.
        const auto decode = [&marked, &text = text] { marked.Decode(text); };
        EXPECT_THAT(decode, ThrowsMessage<FormatError>(HasSubstr(reason)));
    }
}

TEST(Encoders, RefuseBadSettings) {
    // Lambdas without captures convert to plain function pointers, so the table can hold them.
    // GetAlphabet(32) reaches as far as '=', which clashes with the padding character.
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
    // The columns are alphabet size, bit limit, and the expected bits and characters per block.
    // For 36, six characters give 2176782336 values, just above 2^31. For 8, longer blocks are no
    // denser than 3 bits in one character, so the shortest wins.
    const std::array<int, 4> cases[] = {
        {36, 32, 31, 6}, {10, 32, 23, 7}, {62, 64, 59, 10}, {85, 32, 32, 5}, {8, 64, 3, 1}};
    int chars = 0;
    for (const auto& [size, limit, blockBits, blockChars] : cases) {
        EXPECT_EQ(Base::GetOptimalBitsCount(size, chars, limit), blockBits);
        EXPECT_EQ(chars, blockChars);
    }
    // Ten characters of 58 fall short of 2^64 values, and eleven suffice.
    EXPECT_EQ(Base::GetOptimalBitsCount2(58, chars, 64, true), 64);
    EXPECT_EQ(chars, 11);
}

TEST(Encoders, CarryTextInTheChosenEncoding) {
    Base64 encoder;
    EXPECT_EQ(encoder.DecodeToString("w6\r\nk=\n"), "é");
    // The same character is one byte, E9, in Latin1, and E9 00 or 00 E9 in UTF-16, depending on
    // the byte order.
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
    // The 94 visible ASCII characters end with '~'. The next one is '¡', so the control characters
    // and the no-break space between them are skipped.
    EXPECT_THAT(GetAlphabet(95), testing::EndsWith("~¡"));
    EXPECT_THAT(StringGenerator::GetRandom(99, true), testing::MatchesRegex("[a-zA-Z0-9]{99}"));
    // With 5000 draws, missing the space or the '~' is practically impossible. For a range, minmax
    // returns copies, so the temporary string may be gone afterwards.
    const auto [least, most] = std::ranges::minmax(StringGenerator::GetRandom(5000, false));
    EXPECT_EQ(std::string({least, most}), " ~");
}

}  // namespace
}  // namespace Tarvo::BaseEncoding
