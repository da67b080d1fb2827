/*
 * Checks the files of the asset folder against the build's list and decides what happens when one
 * is damaged. `OfHost` parses the list once for each folder, `Find` looks a path up in it, and
 * `Read` compares size and digest before it hands out the bytes. Failures become an
 * `InstallationError`, which `Report` throws when no engine exists. Otherwise it logs the error
 * and keeps the first in the engine's state, until `ThrowIfInstallationDamaged` throws it.
 */
#include "engine/base/shipped_files.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <stdexcept>

#include <openssl/evp.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/installation_error.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t DIGEST_LENGTH = 64;

/// A name of the list leads to a file within the folder.
bool IsWithin(const fs::path& name) {
    return !name.empty() && name.is_relative() && PathWithin("folder", name).has_value();
}

/// "<bytes> <digest> <name>", where the name may hold spaces.
std::optional<ShippedFile> ParseLine(std::string_view line) {
    const std::size_t sizeEnd = line.find(' ');
    if (sizeEnd == std::string_view::npos) return std::nullopt;
    ShippedFile file;
    const auto [end, error] = std::from_chars(line.data(), line.data() + sizeEnd, file.size);
    // The number must reach right up to the space, so "12x" is refused as well as an empty or
    // overflowing size.
    if (error != std::errc() || end != line.data() + sizeEnd) return std::nullopt;
    line.remove_prefix(sizeEnd + 1);
    // At least 66 characters must remain: 64 of digest, the space and one of the name. The rest of
    // the line is the name, so its spaces need no quoting.
    if (line.size() < DIGEST_LENGTH + 2 || line[DIGEST_LENGTH] != ' ') return std::nullopt;
    file.digest = line.substr(0, DIGEST_LENGTH);
    if (file.digest.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    // Normalized because `Find` compares it with a normalized path.
    file.name = fs::path(line.substr(DIGEST_LENGTH + 1)).lexically_normal();
    if (!IsWithin(file.name)) return std::nullopt;
    return file;
}

/// Why a file of the installation could not be read: whether it is missing, no plain file, or
/// else unreadable.
InstallationError WhyUnread(const fs::path& file) {
    struct stat status {};
    // Looked at first, because `RequirePlainFileOrNothing` accepts a missing file. `errno` is read
    // before any other call can change it.
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return {file, "is missing"};
        return {file, fmt::format("cannot be looked at ({})", std::strerror(errno))};
    }
    try {
        RequirePlainFileOrNothing(file);
    } catch (const NotPlainFileError& error) {
        return {file, fmt::format("is {}, not a plain file", error.kind())};
    }
    return {file, "cannot be read"};
}

/// SHA-256 of the bytes, in lowercase hex, as the build's list holds it.
std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        // Not an `InstallationError`, so `ReadAsset` does not take it for a damaged file but lets
        // it through.
        throw std::runtime_error("SHA-256 is not available");
    }
    std::string hex;
    for (unsigned i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// Only the first damage is kept for the end of the frame; later ones are just logged.
struct Damage {
    std::optional<InstallationError> first;
};

void Report(const InstallationError& error) {
    if (!Engine::exists()) throw error;
    Log::Error("{}", error.what());
    auto& damage = EngineState<Damage>();
    if (!damage.first) damage.first = error;
}

}  // namespace

ShippedFiles::ShippedFiles(const fs::path& folder) : folder_(folder) {
    const fs::path list = folder / LIST;
    const std::optional<std::string> text = ReadFile(list);
    if (!text) throw WhyUnread(list);
    std::size_t number = 0;
    for (std::string_view rest = *text; !rest.empty();) {
        ++number;
        const std::size_t end = rest.find('\n');
        // Each line must end in a newline, the last one too, which is how a list that was cut off
        // in the middle of a line is noticed.
        if (end == std::string_view::npos) throw InstallationError(list, "is cut short");
        auto file = ParseLine(rest.substr(0, end));
        if (!file) throw InstallationError(list, fmt::format("makes no sense at line {}", number));
        files_.push_back(std::move(*file));
        rest.remove_prefix(end + 1);
    }
}

const ShippedFiles& ShippedFiles::OfHost() {
    // The files never change while the game runs, so each folder's list is read once.
    static std::map<fs::path, ShippedFiles> lists;
    const fs::path& folder = Host::current().assetFolder();
    if (const auto read = lists.find(folder); read != lists.end()) return read->second;
    ShippedFiles files;
    files.folder_ = folder;
    std::error_code error;
    if (fs::exists(folder / LIST, error)) {
        try {
            files = ShippedFiles(folder);
        } catch (const InstallationError& damaged) {
            // With an engine running this returns, and the empty list is kept below, so the damage
            // is reported once. Without one it throws before anything is kept, and the next call
            // reads the list again.
            Report(damaged);
        }
    }
    // A map does not move its entries when it grows, so references returned earlier stay valid.
    return lists.emplace(folder, std::move(files)).first->second;
}

const ShippedFile* ShippedFiles::Find(const fs::path& file) const {
    // Works on the text of the paths alone: in the folder "assets", "assets/a/../b.txt" is looked
    // up as "b.txt". The pointer returned leads into `files_` and lasts as long as the list.
    const fs::path name = file.lexically_normal().lexically_relative(folder_.lexically_normal());
    for (const ShippedFile& shipped : files_) {
        if (shipped.name == name) return &shipped;
    }
    return nullptr;
}

void ShippedFiles::RequirePresent(const ShippedFile& shipped) const {
    const fs::path file = folder_ / shipped.name;
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) throw WhyUnread(file);
    if (std::uintmax_t(status.st_size) != shipped.size) {
        throw InstallationError(file, fmt::format("has {} bytes, where the game shipped {}",
                                                  status.st_size, shipped.size));
    }
}

std::string ShippedFiles::Read(const ShippedFile& shipped) const {
    // Comes before the read, so that a missing file, a pipe or a wrong size is refused with its
    // own message before anything is opened.
    RequirePresent(shipped);
    const fs::path file = folder_ / shipped.name;
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw WhyUnread(file);
    // The size is compared again, now on the bytes really read, and the digest is worked out only
    // when it matches.
    if (bytes->size() != shipped.size || Sha256Hex(*bytes) != shipped.digest) {
        throw InstallationError(file, "is not the file that the game shipped");
    }
    return std::move(*bytes);
}

std::optional<std::string> ReadAsset(const fs::path& file) {
    const ShippedFiles& list = ShippedFiles::OfHost();
    const ShippedFile* shipped = list.Find(file);
    if (!shipped) {
        std::optional<std::string> bytes = ReadFile(file);
        if (!bytes) Log::Error("{} cannot be read", file.string());
        return bytes;
    }
    try {
        return list.Read(*shipped);
    } catch (const InstallationError& damaged) {
        Report(damaged);
        // Reached only while an engine runs, since otherwise `Report` has thrown.
        return std::nullopt;
    }
}

void ReportUnusableAsset(const fs::path& file, std::string_view problem) {
    if (ShippedFiles::OfHost().Find(file)) return Report(InstallationError(file, problem));
    Log::Error("{} {}", file.string(), problem);
}

void ThrowIfInstallationDamaged() {
    auto& damage = EngineState<Damage>();
    if (!damage.first) return;
    // Copied before the reset destroys it. Clearing it means one damage is thrown once, and a
    // later one can be recorded.
    const InstallationError error = *damage.first;
    damage.first.reset();
    throw error;
}

}  // namespace Tarvo
