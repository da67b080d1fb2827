#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvo {

/// Something could not be enciphered or deciphered.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in CBC mode with PKCS #7 fill, from bytes to bytes. Every failure throws CipherError.
class AesCipher {
public:
    static constexpr size_t KEY_SIZE = 32;
    static constexpr size_t BLOCK_SIZE = 16;

    AesCipher(std::string_view key, std::string_view iv);

    /// A vector from the secure random source, with no zero byte in it.
    static std::string RandomIv();

    std::string Encrypt(std::string_view plain) const { return Run(plain, true); }
    std::string Decrypt(std::string_view cipher) const { return Run(cipher, false); }

private:
    std::string Run(std::string_view input, bool encrypt) const;

    std::string key_;
    std::string iv_;
};

}  // namespace Tarvo
