#include "core/text/md5.h"

#include <array>
#include <stdexcept>

#include <fmt/ranges.h>
#include <openssl/evp.h>

namespace Tarvo {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("The system's cryptography library offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Tarvo
