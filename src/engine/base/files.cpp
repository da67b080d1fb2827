/*
 * Reads and writes whole files through POSIX calls; a failed write throws, while a failed read
 * gives an empty result. `WriteFileWhole` ties most of the helpers together: it checks the target,
 * writes and syncs a draft beside it, renames the draft over it and syncs the folder. The order
 * matters, because the old contents stay in place until the new ones are complete on disk.
 */
#include "engine/base/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "no plain file";
}

fs::filesystem_error Failure(const fs::path& file, int error) {
    return {"Cannot write", file, std::error_code(error, std::generic_category())};
}

// A rename changes the folder, not the file, so the folder needs a sync of its own for the new
// name to outlast a power cut.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0 || fsync(opened.get()) != 0) throw Failure(folder, errno);
}

}  // namespace

void WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: if 4 of 10 are written, the loop goes on with
        // the other 6. A call cut short by a signal is simply repeated.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A result of 0 sets no `errno`, so EIO stands in for it and the loop cannot spin for
        // ever.
        if (written <= 0)
            throw std::system_error(written < 0 ? errno : EIO, std::generic_category());
        bytes.remove_prefix(std::size_t(written));
    }
}

void RenameDurably(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) {
        throw fs::filesystem_error("Cannot rename", from, to,
                                   std::error_code(errno, std::generic_category()));
    }
    // A bare file name has an empty parent path, which means the working folder.
    SyncFolder(to.parent_path().empty() ? "." : to.parent_path());
}

NotPlainFileError::NotPlainFileError(const fs::path& file, std::string_view kind)
    : fs::filesystem_error(fmt::format("Cannot write {}, as it is {} and not a plain file",
                                       file.filename().string(), kind),
                           file, std::make_error_code(std::errc::invalid_argument)),
      kind_(kind) {}

void RequirePlainFileOrNothing(const fs::path& file) {
    struct stat status {};
    // Follows links, so a link to a plain file passes, and one that leads nowhere counts as
    // nothing.
    if (stat(file.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) throw NotPlainFileError(file, KindOf(status.st_mode));
    } else if (errno != ENOENT) {
        throw Failure(file, errno);
    }
}

FileDescriptor OpenPlainFile(const fs::path& file, int flags) {
    // Creates the file if need be; existing contents stay unless `flags` say otherwise.
    FileDescriptor opened(
        open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | flags, 0644));
    // A folder cannot be opened to write, so it is told apart as it fails.
    if (opened.get() < 0 && errno == EISDIR) throw NotPlainFileError(file, "a folder");
    if (opened.get() < 0) throw Failure(file, errno);
    struct stat status {};
    // Asks the open descriptor rather than the path, so the answer is about the very file that is
    // handed back.
    if (fstat(opened.get(), &status) != 0) throw Failure(file, errno);
    if (!S_ISREG(status.st_mode)) throw NotPlainFileError(file, KindOf(status.st_mode));
    return opened;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    // Opened without waiting and then looked at, so that a named pipe or a device, which could hold
    // the game up for ever, is never read.
    const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (opened.get() < 0 || fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string bytes;
    // The size is only a hint for the buffer; reading goes on until the end, even if the file has
    // grown.
    bytes.reserve(std::size_t(status.st_size));
    std::array<char, 65536> chunk{};
    for (;;) {
        const ssize_t read = ::read(opened.get(), chunk.data(), chunk.size());
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) return bytes;
        bytes.append(chunk.data(), std::size_t(read));
    }
}

std::optional<fs::path> PathWithin(const fs::path& folder, const fs::path& path) {
    const fs::path full = (folder / path).lexically_normal();
    const fs::path relative = full.lexically_relative(folder.lexically_normal());
    // Compares the paths as text, without touching the disk. Within "data", "a/../b" gives
    // "data/b", while "../x" comes out as "../x" relative to the folder and is refused. An
    // absolute path replaces the folder when joined, so it passes only if it lies inside.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return full;
}

void WriteFileWhole(const fs::path& file, std::string_view bytes) {
    RequirePlainFileOrNothing(file);
    const fs::path draft = file.string() + ".part";
    // A draft left by an earlier write, or a link under its name, goes: none is written through.
    struct stat status {};
    // Looks at a link itself and not at its target, so that the link is what gets removed.
    if (lstat(draft.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
            throw NotPlainFileError(draft, KindOf(status.st_mode));
        if (unlink(draft.c_str()) != 0) throw Failure(draft, errno);
    }
    std::error_code error;
    {
        // `O_EXCL` makes this fail if something has taken the name again since the removal. The
        // inner scope closes the draft before it is renamed.
        const FileDescriptor opened = OpenPlainFile(draft, O_EXCL | O_NOFOLLOW);
        try {
            WriteAll(opened.get(), bytes);
            // Has to come before the rename, or a crash could leave the final name on contents
            // that never reached the disk.
            if (fsync(opened.get()) != 0) error = std::error_code(errno, std::generic_category());
        } catch (const std::system_error& failed) {
            error = failed.code();
        }
    }
    if (!error) {
        try {
            return RenameDurably(draft, file);
        } catch (const fs::filesystem_error& failed) {
            error = failed.code();
        }
    }
    // A failure to remove the draft is dropped, so that the caller hears of the error that stopped
    // the write.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw fs::filesystem_error("Cannot write", file, error);
}

}  // namespace Tarvo
