#include "core/text/md5.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/ranges.h>
#include <openssl/evp.h>

namespace Tarvo {

namespace {

/// Fetched once: looking the algorithm up costs several times as much as a short digest.
const EVP_MD* Md5() {
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md5(
        EVP_MD_fetch(nullptr, "MD5", nullptr), &EVP_MD_free);
    return md5.get();
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    const EVP_MD* md5 = Md5();
    if (!md5 || EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, md5, nullptr) != 1) {
        throw std::runtime_error("The system's cryptography library offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Tarvo
