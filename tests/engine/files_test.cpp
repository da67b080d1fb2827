/*
 * Checks writing to disk under trouble: signals that stop a write, odd things lying under the
 * draft's name, and power cuts. The first test pushes bytes through a pipe to a reader thread that
 * also sends the signals. The others work in a temporary folder, write with WriteFileWhole and
 * judge by what ReadFile then returns.
 */
#include "engine/base/files.h"

#include <array>
#include <csignal>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include "platform/files/temp_folder.h"
#include "support/power_cut.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, AWriteGoesOnWhereASignalStopsIt) {
    // A handler without SA_RESTART makes a write that a signal stops before any byte fail.
    struct sigaction handler {};
    handler.sa_handler = [](int) {};
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGUSR1, &handler, &before), 0);
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const FileDescriptor reading(pipe[0]);

    // A megabyte is more than a pipe holds by default, so the writer has to wait for the reader.
    // The varied bytes make a lost or repeated piece show.
    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 / 3);
    // Taken outside the lambda, where pthread_self() would name the reader.
    const pthread_t writer = pthread_self();
    std::string read;
    std::thread reader([&] {
        // The pipe is full well before the signals, which come while the writer waits.
        for (int signal = 0; signal < 5; ++signal) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            pthread_kill(writer, SIGUSR1);
        }
        std::array<char, 65536> chunk{};
        for (ssize_t count; (count = ::read(reading.get(), chunk.data(), chunk.size())) > 0;) {
            read.append(chunk.data(), std::size_t(count));
        }
    });
    {
        // The write end must close before the join, since the reader's loop ends only once read()
        // stops returning bytes.
        const FileDescriptor writing(pipe[1]);
        EXPECT_NO_THROW(WriteAll(writing.get(), bytes));
    }
    reader.join();
    sigaction(SIGUSR1, &before, nullptr);
    EXPECT_TRUE(read == bytes) << read.size() << " of " << bytes.size() << " bytes";
}

TEST(FilesTest, NothingUnderTheDraftsNameIsWrittenThrough) {
    const TempFolder folder;
    const fs::path file = folder.path() / "settings.json";
    const fs::path draft = file.string() + ".part";
    const fs::path elsewhere = folder.path() / "elsewhere";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a link to a file elsewhere", [&] { fs::create_symlink(elsewhere, draft); }},
        {"a link to nowhere", [&] { fs::create_symlink(folder.path() / "nowhere", draft); }},
        {"a stale draft", [&] { WriteFileWhole(draft, "stale"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        WriteFileWhole(elsewhere, "private");
        fs::remove(file);
        each.make();
        WriteFileWhole(file, "{}");
        EXPECT_EQ(ReadFile(file), "{}");
        EXPECT_EQ(ReadFile(elsewhere), "private");
        // symlink_status looks at the link itself; exists(draft) would follow it and miss one that
        // leads nowhere.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
    }
    fs::create_directory(draft);
    EXPECT_THROW(WriteFileWhole(file, "[]"), NotPlainFileError);
    EXPECT_EQ(ReadFile(file), "{}");
}

TEST(FilesTest, APowerCutLeavesTheOldFileOrTheNewWhole) {
    const TempFolder folder;
    const fs::path file = folder.path() / "cache";
    const std::string old = "old";
    const std::string next(10000, 'n');
    int cuts = 0;
    bool wasNew = false;
    // Round n cuts the power at sync n, starting from the old file in an emptied folder. The first
    // round that reports no cut is still checked, then ends the loop.
    for (bool cut = true; cut; ++cuts) {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        WriteFileWhole(file, old);
        cut = CutPowerAt(
            folder.path(), [&] { WriteFileWhole(file, next); }, cuts + 1);
        // An empty optional equals neither text, so a lost file fails as well.
        const std::optional<std::string> kept = ReadFile(file);
        ASSERT_TRUE(kept == old || kept == next) << "after a cut at sync " << cuts + 1;
        EXPECT_TRUE(kept == next || !wasNew) << "a later cut went back to the old file";
        wasNew = kept == next;
    }
    EXPECT_TRUE(wasNew) << "the new file did not outlast a cut after its write";
    RecordProperty("cuts", cuts);
}

}  // namespace
}  // namespace Tarvo
