#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "storage/prefs/aes_cipher.h"

namespace Tarvo {

class JsonMap;

/// Digests, cipher texts and base64. Web-safe base64 has "-", "_" and "," for "+", "/" and "=".
namespace ConvertUtil {

/// 32 lowercase hexadecimal digits.
std::string MD5Sum(std::string_view data);
std::string MD5(std::string_view data);
/// Digests the stream from its position to its end.
std::string MD5(std::istream& data);
/// The digest's first four bytes, little-endian.
int MD5HashToInt(std::string_view input);

AesCipher CreateAES(std::string_view key, std::string_view iv);

/// The cipher text as base64; empty for an empty text. Without an `iv` a random one is drawn and
/// written in front, before a "|".
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv = {},
                    bool safeBase64 = true);
/// Undoes `Encrypt` with the same arguments. Throws CipherError for any other text.
std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv = {},
                    bool safeBase64 = true);

/// The same under the key in the settings.
std::string EncryptData(std::string_view data, std::string_view iv = {}, bool safeBase64 = true);
std::string DecryptData(std::string_view data, std::string_view iv = {}, bool safeBase64 = true);

std::string StringToBase64(std::string_view data, bool safeBase64 = true);
/// Throws FormatError for a text that is not base64.
std::string Base64ToString(std::string_view data, bool safeBase64 = true);
std::string StringToWebSafeBase64(std::string_view data);
std::string Base64ToWebSafeBase64(std::string_view data);
std::string JsonToBase64(const JsonMap& data);

/// "User#", the id's first three characters and its last four; a shorter id than that stands whole.
std::string CreateNick(std::string_view pid);

float ConvertSpeedH2M(float kmsSpeed);
float ConvertSpeedM2H(float blockSpeed);

}  // namespace ConvertUtil
}  // namespace Tarvo
