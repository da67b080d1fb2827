#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/file_descriptor.h"

namespace Tarvo {

/// The file's bytes; none when it is missing, unreadable or anything but a plain file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// `path` joined to `folder`, or none when it leads out of the folder. Names can come from a
/// server, so none may reach beyond its folder, nor name the folder's parent by "..".
std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& folder,
                                                const std::filesystem::path& path);

/// Something other than a plain file stands where one is written. It is never opened to write, nor
/// replaced: a named pipe or a device could make the game wait for ever.
class NotPlainFileError : public std::filesystem::filesystem_error {
public:
    NotPlainFileError(const std::filesystem::path& file, std::string_view kind);

    /// "a folder", "a named pipe", "a socket", "a device" or "no plain file".
    const std::string& kind() const { return kind_; }

private:
    std::string kind_;
};

/// Throws `NotPlainFileError` where anything but a plain file stands at `file`.
void RequirePlainFileOrNothing(const std::filesystem::path& file);

/// Opens a plain file to read and write, creating it where it is missing, with further `flags` such
/// as `O_APPEND`. Anything else at that name throws `NotPlainFileError`, without a wait, and any
/// other failure `std::filesystem::filesystem_error`.
FileDescriptor OpenPlainFile(const std::filesystem::path& file, int flags = 0);

/// Writes all of `bytes`, going on where a signal or a short write stops it. Throws
/// `std::system_error`.
void WriteAll(int descriptor, std::string_view bytes);

/// Renames `from` to `to`, in one folder, and syncs the folder, so that the rename outlasts a power
/// cut once this returns. What `from` holds must have been synced by its writer. Throws
/// `std::filesystem::filesystem_error`, with the rename done where only the sync failed.
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

/// Creates or replaces the plain file in one step, so that nobody ever finds half of it, not even
/// after a power cut once this returns. The draft beside it is made anew, never through a link. On
/// failure it throws `std::filesystem::filesystem_error` and the file is as it was, unless only the
/// last sync failed.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Tarvo
