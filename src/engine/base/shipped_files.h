#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

/// One file that the build put in the asset folder, as the build's list `shipped.txt` names it.
struct ShippedFile {
    /// Relative to the asset folder.
    std::filesystem::path name;
    std::uintmax_t size = 0;
    /// SHA-256, in lowercase hex.
    std::string digest;
};

/// The list of every file that the build ships in an asset folder. The start checks that each is
/// there, a plain file of its size, which costs one look at each; its digest is checked as the file
/// is first read whole, which the game does anyway, rather than at the start, which would read
/// every file.
class ShippedFiles {
public:
    static constexpr std::string_view LIST = "shipped.txt";

    /// Reads the list of `folder`. Throws `InstallationError` where it is missing or makes no
    /// sense.
    explicit ShippedFiles(const std::filesystem::path& folder);

    /// The list of the host's asset folder, read once. Empty for a folder without a list, such as
    /// the few files that a test puts together.
    static const ShippedFiles& OfHost();

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<ShippedFile>& files() const { return files_; }

    /// Null where `file`, a path within the folder, is not one of the list.
    const ShippedFile* Find(const std::filesystem::path& file) const;

    /// Throws `InstallationError` where the shipped file is not there as a plain file of its size.
    /// Opens nothing, so that nothing can wait.
    void RequirePresent(const ShippedFile& shipped) const;

    /// The bytes of the shipped file. Throws `InstallationError` where they cannot be read or are
    /// not what the build shipped.
    std::string Read(const ShippedFile& shipped) const;

private:
    ShippedFiles() = default;

    std::filesystem::path folder_;
    std::vector<ShippedFile> files_;
};

/// The bytes of a file of the host's asset folder; none where it cannot be read, which is reported
/// as `ReportUnusableAsset` does. Those of a shipped file must also be what the build shipped. A
/// file that the list does not name is read as it is.
std::optional<std::string> ReadAsset(const std::filesystem::path& file);

/// The one place for a file of the host's asset folder that cannot be read, parsed or decoded.
/// For a shipped file the installation is damaged: before an engine runs that throws
/// `InstallationError` at once, and while one runs the frame ends the game with it
/// (`ThrowIfInstallationDamaged`), since a hook's exception would only be logged. Anything else
/// is logged as an error. `problem` follows the file's name, as in "is no picture".
void ReportUnusableAsset(const std::filesystem::path& file, std::string_view problem);

/// Throws the first damage to the installation reported during this engine's frames.
void ThrowIfInstallationDamaged();

}  // namespace Tarvo
