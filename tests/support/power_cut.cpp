/*
 * Simulates a power cut by forking a child that runs the given code while a model in memory keeps
 * the folder as of its syncs. SQLite's syncs reach the model through a wrapping VFS and a replaced
 * system call, the program's own through the `fsync` and `fdatasync` defined at the end. Each is
 * counted before it is recorded, so the chosen one never takes effect. The child then rewrites the
 * folder from the model and exits with a status that tells the parent how it ended. In the parent
 * `disk` stays null, and the sync functions only pass calls on.
 */
#include "support/power_cut.h"

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/file_descriptor.h"
#include "engine/base/files.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// How the process of a run ends.
constexpr int CUT = 40;
// Not 0, so that a run that calls `exit(0)` itself is not taken for one that came to its end.
constexpr int ENDED = 41;
constexpr int FAILED = 42;

/// The folder as a power cut would leave it, kept up as the process syncs.
class Disk {
public:
    Disk(const fs::path& folder, int cutAt) : folder_(folder), cutAt_(cutAt) {
        if (stat(folder.c_str(), &folderStatus_) != 0) throw std::runtime_error("no folder");
        FolderSynced();
        // Needs the names that FolderSynced has just read. Neither step counts as a sync.
        for (const auto& [name, node] : names_) FileSynced(folder / name);
    }

    bool IsFolder(const struct stat& status) const {
        // An inode number is unique only within its device, so both are compared. This recognises
        // the folder under any path or descriptor.
        return status.st_dev == folderStatus_.st_dev && status.st_ino == folderStatus_.st_ino;
    }

    bool Holds(const fs::path& file) const {
        struct stat status {};
        return stat(file.parent_path().c_str(), &status) == 0 && IsFolder(status);
    }

    /// Counts a sync that is about to be made; the cut comes instead of the chosen one.
    void Count() {
        // With `cutAt` 3, two syncs are recorded and the third ends the process here, before its
        // caller can record it.
        if (++syncs_ == cutAt_) Cut(CUT);
    }

    void FileSynced(const fs::path& file) {
        const std::optional<std::string> bytes = ReadFile(file);
        struct stat status {};
        if (!bytes || stat(file.c_str(), &status) != 0) return;
        // Kept by inode and not by name, so bytes synced under a temporary name are found under
        // the new one once a rename is synced with the folder.
        Hold(file, status.st_ino).bytes = *bytes;
    }

    void FolderSynced() {
        // Only the names start afresh, which makes removals and renames last; the nodes keep their
        // bytes.
        names_.clear();
        for (const auto& entry : fs::directory_iterator(folder_)) {
            struct stat status {};
            if (lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
                throw std::runtime_error(fmt::format(
                    "{} is no plain file, which the disk does not model", entry.path().string()));
            }
            names_[entry.path().filename()] = status.st_ino;
            // A file never synced gets an empty node here: after a cut its name is there, but
            // nothing in it.
            Hold(entry.path(), status.st_ino);
        }
    }

    /// Leaves the folder as the disk keeps it, and ends the process.
    [[noreturn]] void Cut(int status) {
        // Lists the folder in full before removing anything, as a directory iterator need not cope
        // with entries that vanish under it.
        const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder_), {});
        for (const fs::directory_entry& entry : entries) fs::remove_all(entry.path());
        for (const auto& [name, node] : names_) {
            // The stream is a temporary, so it is flushed and closed by the end of the statement;
            // `_exit` would not flush it.
            std::ofstream(folder_ / name, std::ios::binary) << nodes_.at(node).bytes;
        }
        // Skips destructors and exit handlers, which could still write to the folder just
        // restored.
        _exit(status);
    }

private:
    struct Node {
        /// Keeps the file's number from going to another file once it is removed.
        FileDescriptor held;
        std::string bytes;
    };

    Node& Hold(const fs::path& file, ino_t number) {
        Node& node = nodes_[number];
        // O_PATH pins the inode without opening the file for reading or writing.
        if (node.held.get() < 0) node.held = FileDescriptor(open(file.c_str(), O_PATH | O_CLOEXEC));
        return node;
    }

    fs::path folder_;
    struct stat folderStatus_ {};
    int cutAt_;
    int syncs_ = 0;
    std::map<ino_t, Node> nodes_;
    /// The folder's names as last synced, and their files.
    std::map<std::string, ino_t> names_;
};

Disk* disk = nullptr;
/// Set while SQLite syncs, whose syncs the VFS counts.
thread_local bool inSqlite = false;

/// The game's own sync of the file or folder open as `descriptor`.
void Synced(int descriptor) {
    // SQLite's default VFS ends in these same functions, so without the flag its syncs would count
    // twice.
    if (!disk || inSqlite) return;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return;
    if (disk->IsFolder(status)) {
        disk->Count();
        return disk->FolderSynced();
    }
    std::error_code error;
    // A removed file reads as its old path with " (deleted)" added, so its sync still counts but
    // finds no bytes to record.
    const fs::path file = fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), error);
    if (error || !S_ISREG(status.st_mode) || !disk->Holds(file)) return;
    disk->Count();
    disk->FileSynced(file);
}

/// The default VFS, which the VFS wraps.
sqlite3_vfs* wrapped = nullptr;

/// A file of the VFS, followed in memory by the default VFS's file that it wraps.
struct CutFile {
    // Must come first: SQLite hands back a pointer to this member, which RealOf casts to the whole
    // CutFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<CutFile*>(file)->real;
}

/// The open files in the folder, by their names.
std::map<const sqlite3_file*, fs::path> held;

// The method is a template argument, so each instance is a plain function that fits a slot of
// METHODS. It passes on the wrapped file, as the default VFS knows nothing of CutFile.
template <auto Method, class... Args>
int Forward(sqlite3_file* file, Args... args) {
    return (RealOf(file)->pMethods->*Method)(RealOf(file), args...);
}

int Close(sqlite3_file* file) {
    // Forgotten at once, since SQLite may reuse this address for another file.
    held.erase(file);
    return Forward<&sqlite3_io_methods::xClose>(file);
}

int Sync(sqlite3_file* file, int flags) {
    const auto name = held.find(file);
    if (disk && name != held.end()) {
        disk->Count();
        disk->FileSynced(name->second);
    }
    // The forwarded call may also sync the folder, as for a new journal. That counts separately in
    // OpenFolderToSync, so a cut can fall between the file's bytes and its name.
    inSqlite = true;
    const int result = Forward<&sqlite3_io_methods::xSync>(file, flags);
    inSqlite = false;
    return result;
}

const sqlite3_io_methods METHODS = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = Forward<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = Sync,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = [](sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); },
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* cut = reinterpret_cast<CutFile*>(file);
    // The wrapped file lies right behind the wrapper, in the room that InstallVfs adds to
    // `szOsFile`.
    cut->real = reinterpret_cast<sqlite3_file*>(cut + 1);
    const int result = wrapped->xOpen(wrapped, name, cut->real, flags, outFlags);
    // SQLite closes a file whose methods are set even if opening it failed, so they are set
    // exactly when the wrapped file's are.
    file->pMethods = cut->real->pMethods ? &METHODS : nullptr;
    // SQLite opens temporary files without a name; those are not tracked.
    if (file->pMethods && name && disk->Holds(name)) held[file] = name;
    return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    // With `syncFolder` set, OpenFolderToSync counts the folder's sync, and the flag keeps the
    // `fsync` that follows from counting it again.
    inSqlite = true;
    const int result = wrapped->xDelete(wrapped, name, syncFolder);
    inSqlite = false;
    return result;
}

sqlite3_syscall_ptr openFolder = nullptr;

/// The default VFS opens a folder only to sync it.
int OpenFolderToSync(const char* file, int* descriptor) {
    const int result = reinterpret_cast<int (*)(const char*, int*)>(openFolder)(file, descriptor);
    struct stat status {};
    // The folder is open but not yet synced, so a cut here still comes before the sync.
    if (result == SQLITE_OK && disk && fstat(*descriptor, &status) == 0 && disk->IsFolder(status)) {
        disk->Count();
        disk->FolderSynced();
    }
    return result;
}

/// Makes the VFS the default one, in a process that ends with it.
void InstallVfs() {
    wrapped = sqlite3_vfs_find(nullptr);
    // Static because SQLite keeps the pointer once it is registered. The copy carries over plain
    // fields such as the longest path.
    static sqlite3_vfs vfs = *wrapped;
    vfs.pNext = nullptr;
    vfs.zName = "power-cut";
    vfs.pAppData = wrapped;
    vfs.szOsFile = int(sizeof(CutFile)) + wrapped->szOsFile;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    // This and the forwards below pass `wrapped` instead of their own VFS, whose `pAppData` and
    // file size differ from what the default methods expect.
    vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        return wrapped->xAccess(wrapped, name, flags, out);
    };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        return wrapped->xFullPathname(wrapped, name, size, out);
    };
    vfs.xDlOpen = nullptr;
    vfs.xDlError = nullptr;
    vfs.xDlSym = nullptr;
    vfs.xDlClose = nullptr;
    vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) {
        return wrapped->xRandomness(wrapped, size, out);
    };
    vfs.xSleep = [](sqlite3_vfs*, int microseconds) {
        return wrapped->xSleep(wrapped, microseconds);
    };
    vfs.xCurrentTime = [](sqlite3_vfs*, double* now) {
        return wrapped->xCurrentTime(wrapped, now);
    };
    vfs.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
        return wrapped->xGetLastError(wrapped, size, out);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
        return wrapped->xCurrentTimeInt64(wrapped, now);
    };
    vfs.xSetSystemCall = nullptr;
    vfs.xGetSystemCall = nullptr;
    vfs.xNextSystemCall = nullptr;
    // SQLite's Unix VFS lets its system calls be replaced by name. The original is kept, as
    // OpenFolderToSync still has to call it.
    openFolder = wrapped->xGetSystemCall(wrapped, "openDirectory");
    if (!openFolder) throw std::runtime_error("SQLite syncs its folders unseen");
    wrapped->xSetSystemCall(wrapped, "openDirectory",
                            reinterpret_cast<sqlite3_syscall_ptr>(OpenFolderToSync));
    sqlite3_vfs_register(&vfs, 1);
}

}  // namespace

bool CutPowerAt(const fs::path& folder, const std::function<void()>& run, int cutAt) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            // Built before the VFS is installed, since Open uses `disk` without a check, and
            // before `run`, so that what the folder holds now counts as synced.
            Disk cut(folder, cutAt);
            disk = &cut;
            InstallVfs();
            run();
            cut.Cut(ENDED);
        } catch (const std::exception& error) {
            fmt::print(stderr, "The run failed: {}\n", error.what());
        }
        // Returning would let the forked copy carry on with the rest of the test program.
        _exit(FAILED);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CUT) return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == ENDED) return false;
    ADD_FAILURE() << "the run before a power cut at sync " << cutAt << " ended by itself, "
                  << (WIFSIGNALED(status) ? "killed by signal " : "with status ")
                  << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    return false;
}

}  // namespace Tarvo

extern "C" int fsync(int descriptor) {
    Tarvo::Synced(descriptor);
    // Calls the kernel directly, as `fsync` by name would lead back here. Like the library's, it
    // returns -1 and sets `errno` on failure.
    return int(syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor) {
    Tarvo::Synced(descriptor);
    return int(syscall(SYS_fdatasync, descriptor));
}
