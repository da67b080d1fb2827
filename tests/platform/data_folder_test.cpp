/*
 * Checks that claiming a data folder fails with a reason the player can act on, and that the
 * message names the --data-dir option. One test uses paths that lead through a dangling link or a
 * plain file. The other makes a temporary folder unwritable, claims it or a folder inside it, and
 * checks that nothing was created. What a machine permits depends on the user's rights, so ways
 * that have no effect are passed over.
 */
#include "platform/files/data_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "platform/files/temp_folder.h"
#include "platform/system/host_error.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Leaves `folder` unwritable in one of the ways that a player meets, for as long as it lives. A
/// way that this machine does not allow leaves it writable.
class Unwritable {
public:
    enum class Way { Permissions, Immutable, ReadOnlyDisk };

    Unwritable(const fs::path& folder, Way way) : folder_(folder), way_(way) {
        switch (way) {
            // Reading and searching stay allowed, so the test can still list the folder
            // afterwards.
            case Way::Permissions: chmod(folder.c_str(), 0500); break;
            case Way::Immutable: SetImmutable(true); break;
            case Way::ReadOnlyDisk:
                // Binding the folder to itself makes it a mount of its own, which the second call
                // can turn read-only without touching the rest of the disk. Linux ignores the
                // read-only flag on the first bind, hence the two calls.
                isMounted_ =
                    mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                    mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                          nullptr) == 0;
                break;
        }
    }
    // Gives write access back, so that the temporary folder, which outlives this object, can be
    // removed.
    ~Unwritable() {
        chmod(folder_.c_str(), 0700);
        if (way_ == Way::Immutable) SetImmutable(false);
        if (isMounted_) umount(folder_.c_str());
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    // Asks the system instead of trusting the calls above: for root, for example, the permission
    // bits alone forbid nothing.
    bool works() const { return access(folder_.c_str(), W_OK) != 0; }

private:
    void SetImmutable(bool isImmutable) const {
        const int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The present flags are read first so that the others survive the change. Where they
        // cannot be read, the folder is left as it is.
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }

    fs::path folder_;
    Way way_;
    bool isMounted_ = false;
};

/// Claims the folder at `path`, which the test expects to throw.
void Claim(const fs::path& path) {
    const DataFolder claimed(path);
}

TEST(DataFolderTest, AFolderThatCannotBeMadeSaysWhyAndWhatToDo) {
    const TempFolder folder;
    const fs::path drive = folder.path() / "unplugged drive";
    // The target is never created, so the link leads nowhere, like one to a drive that is not
    // plugged in.
    fs::create_directory_symlink(drive, folder.path() / "link");
    WriteFileWhole(folder.path() / "file", "");
    struct Case {
        fs::path path;
        std::string reason;
    };
    for (const Case& each :
         {Case{folder.path() / "link",
               "link to " + drive.string() + ", which is not there. Plug in"},
          Case{folder.path() / "link/kitchen", "Plug in the drive"},
          Case{folder.path() / "file/kitchen",
               (folder.path() / "file").string() + " is a file, where a folder belongs"}}) {
        EXPECT_THAT(
            [&] { Claim(each.path); },
            ThrowsMessage<HostError>(AllOf(HasSubstr(each.reason), HasSubstr("--data-dir"))))
            << each.path;
    }
}

TEST(DataFolderTest, AFolderThatCannotBeWrittenOrMadeIsRefusedBeforeTheStoreOpens) {
    using Way = Unwritable::Way;
    int tried = 0;
    for (const auto& [way, reason] : {std::pair{Way::Permissions, "it cannot be written"},
                                      std::pair{Way::Immutable, "it cannot be written"},
                                      std::pair{Way::ReadOnlyDisk, "its disk is read-only"}}) {
        // The folder itself, and one that is to be made in it, as `~/.local/share` of another user.
        for (const fs::path& within : {fs::path(), fs::path("share/kitchen")}) {
            // Declared before the guard, so it is destroyed after the guard has made it writable
            // again.
            const TempFolder folder;
            const Unwritable unwritable(folder.path(), way);
            if (!unwritable.works()) continue;
            ++tried;
            const fs::path path = folder.path() / within;
            // For a nested path the reason names the folder that does exist, since that is where
            // making the new one fails.
            const std::string where =
                within.empty() ? "" : "it cannot be made in " + folder.path().string() + ": ";
            EXPECT_THAT(
                [&] { Claim(path); },
                ThrowsMessage<HostError>(AllOf(HasSubstr(where + reason), HasSubstr("--data-dir"))))
                << int(way) << " " << within;
            // Not even the outer folder "share" may be left behind by the failed attempt.
            EXPECT_TRUE(fs::is_empty(folder.path()));
        }
    }
    // Without this the test would pass on such a machine though it had checked nothing.
    if (tried == 0) GTEST_SKIP() << "this machine lets every folder be written";
}

}  // namespace
}  // namespace Tarvo
