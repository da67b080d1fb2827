/*
 * Converts text to digests, base64 and AES cipher text, and back again. Encrypt enciphers first
 * and then encodes, and Decrypt undoes the steps in reverse, reading the vector from the front of
 * the text when none is given. EncryptData and DecryptData do the same with the key from the
 * settings. Both sides must agree on the key, the vector and the kind of base64.
 */
#include "storage/prefs/convert_util.h"

#include <istream>
#include <iterator>

#include "core/json/json.h"
#include "core/text/format_error.h"
#include "core/text/md5.h"
#include "core/text/unicode.h"
#include "storage/prefs/base64.h"
#include "storage/settings/service_settings.h"

namespace Tarvo::ConvertUtil {
namespace {

// Paired by position with the marks below, so the two must keep the same length and order: "+"
// with "-", "/" with "_" and "=" with ",".
constexpr std::string_view STANDARD_MARKS = "+/=";
constexpr std::string_view WEB_SAFE_MARKS = "-_,";

// Expects `to` to be at least as long as `from`, since an index found in one is used in the other.
std::string Translate(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    for (char& c : result) {
        if (const size_t index = from.find(c); index != from.npos) c = to[index];
    }
    return result;
}

std::optional<std::string> Decode(std::string_view text, bool safeBase64) {
    // The translated string is a temporary that lasts until the call returns, so the view passed
    // on stays valid.
    return Base64::Decode(safeBase64 ? Translate(text, WEB_SAFE_MARKS, STANDARD_MARKS) : text);
}

// Reports bad base64 as CipherError, so that Decrypt fails with one kind of exception whether the
// encoding or the cipher is wrong.
std::string CipherBytes(std::string_view text, bool safeBase64) {
    if (auto bytes = Decode(text, safeBase64)) return std::move(*bytes);
    throw CipherError("The cipher text is not base64");
}

}  // namespace

std::string MD5Sum(std::string_view data) {
    return Md5Hex(data);
}

std::string MD5(std::string_view data) {
    return Md5Hex(data);
}

// Leaves the stream at its end and holds its whole content in memory meanwhile.
std::string MD5(std::istream& data) {
    return Md5Hex(std::string(std::istreambuf_iterator<char>(data), {}));
}

int MD5HashToInt(std::string_view input) {
    // The hex digits read as big-endian, hence the swap: a digest starting "01020304" gives
    // 0x04030201, which is 67305985. If the fourth byte is 0x80 or more, the result is negative.
    const auto bigEndian = std::stoul(Md5Hex(input).substr(0, 8), nullptr, 16);
    return static_cast<int>(__builtin_bswap32(static_cast<uint32_t>(bigEndian)));
}

AesCipher CreateAES(std::string_view key, std::string_view iv) {
    return AesCipher(key, iv);
}

std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv,
                    bool safeBase64) {
    // Returns before any cipher is made, so with an empty text even a key of the wrong size does
    // not throw.
    if (data.empty()) return {};
    if (!iv.empty()) return StringToBase64(CreateAES(key, iv).Encrypt(data), safeBase64);
    const std::string randomIv = AesCipher::RandomIv();
    // The inner call has a vector and returns one line earlier, so this recurses only once. The 16
    // vector bytes take 24 characters.
    return StringToBase64(randomIv, safeBase64) + "|" + Encrypt(data, key, randomIv, safeBase64);
}

std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv,
                    bool safeBase64) {
    if (data.empty()) return {};
    // A given vector means that the text is all cipher; no "|" is looked for.
    if (!iv.empty()) return CreateAES(key, iv).Decrypt(CipherBytes(data, safeBase64));
    // Neither kind of base64 contains "|", so the first one ends the vector.
    const size_t bar = data.find('|');
    if (bar == data.npos) throw CipherError("The cipher text carries no vector");
    return CreateAES(key, CipherBytes(data.substr(0, bar), safeBase64))
        .Decrypt(CipherBytes(data.substr(bar + 1), safeBase64));
}

std::string EncryptData(std::string_view data, std::string_view iv, bool safeBase64) {
    return Encrypt(data, ServiceSettings::instance().cipherKey, iv, safeBase64);
}

std::string DecryptData(std::string_view data, std::string_view iv, bool safeBase64) {
    return Decrypt(data, ServiceSettings::instance().cipherKey, iv, safeBase64);
}

std::string StringToBase64(std::string_view data, bool safeBase64) {
    return safeBase64 ? StringToWebSafeBase64(data) : Base64::Encode(data);
}

// Unlike CipherBytes, this reports bad text as FormatError, since no cipher is involved.
std::string Base64ToString(std::string_view data, bool safeBase64) {
    if (auto text = Decode(data, safeBase64)) return std::move(*text);
    throw FormatError("The text is not base64");
}

std::string StringToWebSafeBase64(std::string_view data) {
    return Base64ToWebSafeBase64(Base64::Encode(data));
}

std::string Base64ToWebSafeBase64(std::string_view data) {
    return Translate(data, STANDARD_MARKS, WEB_SAFE_MARKS);
}

std::string JsonToBase64(const JsonMap& data) {
    return StringToWebSafeBase64(Json::Serialize(data));
}

std::string CreateNick(std::string_view pid) {
    std::u32string id = Unicode::ToUtf32(pid);
    // Counts code points, so no character is cut in two. "abcdefgh" becomes "abcefgh"; with
    // exactly four the parts overlap, and "abcd" becomes "abcabcd".
    if (id.size() >= 4) id = id.substr(0, 3).append(id, id.size() - 4);
    return "User#" + Unicode::ToUtf8(id);
}

// 60 gives 2, and ConvertSpeedM2H turns 2 back into 60.
float ConvertSpeedH2M(float kmsSpeed) {
    return kmsSpeed * 4 / 120;
}

float ConvertSpeedM2H(float blockSpeed) {
    return blockSpeed * 120 * 0.25F;
}

}  // namespace Tarvo::ConvertUtil
