#include "engine/base/files.h"

#include <array>
#include <cerrno>
#include <fstream>

namespace Tarvo {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (stream) {
        stream.read(chunk.data(), chunk.size());
        bytes.append(chunk.data(), std::size_t(stream.gcount()));
    }
    if (!stream.eof() || stream.bad()) return std::nullopt;
    return bytes;
}

std::optional<fs::path> PathWithin(const fs::path& folder, const fs::path& path) {
    const fs::path full = (folder / path).lexically_normal();
    const fs::path relative = full.lexically_relative(folder.lexically_normal());
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return full;
}

void WriteFileWhole(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();

    std::error_code error;
    if (stream) {
        fs::rename(draft, file, error);
    } else {
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!error) return;
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw fs::filesystem_error("Cannot write", file, error);
}

}  // namespace Tarvo
