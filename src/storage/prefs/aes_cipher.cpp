/*
 * Enciphers and deciphers bytes through OpenSSL, with one routine for both directions. The
 * constructor fixes the key and vector, and each run makes its own context, so no cipher state
 * passes between calls.
 */
#include "storage/prefs/aes_cipher.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Tarvo {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

// OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so a shorter text would be read
// past its end.
AesCipher::AesCipher(std::string_view key, std::string_view iv) : key_(key), iv_(iv) {
    if (key.size() != KEY_SIZE) throw CipherError("The cipher key is not 32 bytes long");
    if (iv.size() != BLOCK_SIZE) throw CipherError("The cipher vector is not 16 bytes long");
}

std::string AesCipher::RandomIv() {
    std::string iv;
    while (iv.size() < BLOCK_SIZE) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw CipherError("There is no secure random source");
        // A zero byte is dropped and drawn again, so this can take more than 16 draws.
        if (byte != 0) iv += static_cast<char>(byte);
    }
    return iv;
}

std::string AesCipher::Run(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The fill adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, so a null context is not used. The final block goes
    // right behind the body.
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key_), Bytes(iv_),
                          encrypt) &&
        EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!succeeded) {
        // An error left in OpenSSL's queue would be blamed on the next secure connection.
        ERR_clear_error();
        throw CipherError(encrypt ? "The text cannot be enciphered" : "The text does not decipher");
    }
    // The buffer was sized for the worst case; 5 plain bytes leave 16 of 21 in use.
    output.resize(body + tail);
    return output;
}

}  // namespace Tarvo
