/*
 * Drives the preference store through full launches: it opens a store on a temporary folder,
 * changes values, ends the session by a quit, a kill, a power cut or a full disk, and checks what
 * the next open finds. Three places can hold values: the store object in memory, `prefs.db` with
 * its SQLite journal, and the copy `prefs.db.backup`. A commit writes changes to `prefs.db`, and a
 * session takes the copy at its first commit and again when it closes. The tests for damage leave
 * newer values in the store than in the copy, so the value that comes back shows which file it was
 * read from. The kill and power-cut tests repeat one run from the same saved folder, with the stop
 * one step later each time, until a run ends undisturbed.
 */
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_checks.h"
#include "platform/files/sqlite_preference_store.h"
#include "platform/system/host_error.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/kill_at_write.h"
#include "support/power_cut.h"
#include "support/random_bytes.h"
#include "support/run_sql.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// googletest builds a new fixture for each test, so no test sees the files of another. A test that
// loops over cases has to clear the folder itself, which is why such loops begin with `remove_all`
// and `create_directories`.
class PreferenceStoreTest : public testing::Test {
protected:
    // Each call is a new launch on the same folder. A temporary such as `Open().SetInt("coins",
    // 1540);` is destroyed at the end of its statement, and that counts as a quit which saves, so
    // no `Commit` is needed there.
    SqlitePreferenceStore Open() { return SqlitePreferenceStore(folder.path()); }

    // Must stay declared before `file`, whose initializer reads this member; members are
    // initialized in the order of their declaration.
    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirKindAcrossLaunches) {
    // The `s` suffix keeps the length of the literal, so the zero byte stays inside the string
    // instead of ending it after `a`. The quotes would break SQL that was pasted together from
    // text, and `\xFF` is not valid UTF-8.
    const std::string awkward = "a\0b'); DROP TABLE prefs; \xFF"s;
    {
        // Nothing is committed in this block: the values reach the file when `store` is destroyed
        // at its end.
        auto store = Open();
        store.SetInt("int", -7);
        store.SetFloat("whole", 3);
        store.SetFloat("tenth", 0.1F);
        // SQLite turns a NaN that is bound as a double into NULL, and NULL reads back as 0, so NaN
        // does not survive by itself the way other floats do.
        store.SetFloat("nan", NAN);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetString(awkward, awkward);
    }
    const auto store = Open();
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("whole"), 3);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1F);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("digits"), "12");
    // The fallback differs from the stored value, so a stored empty string can be told from a
    // missing key.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);

    // A value read as another kind than it was stored as gives the fallback and is not converted:
    // the whole float 3 does not become the integer 3, nor the text "12" the integer 12.
    EXPECT_EQ(store.GetFloat("int", 1.5F), 1.5F);
    EXPECT_EQ(store.GetInt("whole", 9), 9);
    EXPECT_EQ(store.GetInt("digits", 9), 9);
}

TEST_F(PreferenceStoreTest, DeletionsAreStored) {
    auto store = Open();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.Commit();
    store.DeleteKey("a");
    store.Commit();
    // This second store opens beside the first, which is still alive, so it sees what is in the
    // file and not what the first holds in memory.
    EXPECT_FALSE(Open().HasKey("a"));
    EXPECT_TRUE(Open().HasKey("b"));

    // The deletion and the new value go into one commit. Their order counts: "c" is set after
    // `DeleteAll` and so must outlive it, while "b" must go.
    store.DeleteAll();
    store.SetInt("c", 3);
    store.Commit();
    EXPECT_FALSE(Open().HasKey("b"));
    EXPECT_EQ(Open().GetInt("c"), 3);
}

// SIGKILL cannot be caught, so no destructor runs and the last `SetInt` is never saved.
// `EXPECT_EXIT` runs the statement in a child process, which leaves the folder to the parent to
// open afterwards.
TEST_F(PreferenceStoreTest, AKilledGameKeepsWholeCommitsOnly) {
    const auto playAndDie = [this] {
        auto store = Open();
        store.SetInt("coins", 100);
        store.Commit();
        store.SetInt("coins", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Open().GetInt("coins"), 100);
}

TEST_F(PreferenceStoreTest, AFailedCommitIsLoggedOnceAndTriedAgain) {
    LogRecorder log;
    auto store = Open();
    store.SetInt("coins", 100);
    store.Commit();
    {
        // The disk counts as full until the end of this block, which is why the retry further down
        // can succeed.
        const FullDisk full;
        store.SetInt("coins", 0);
        store.SetInt("bombs", 1);
        EXPECT_FALSE(store.Commit());
        // The second failure in a row must return false again but add no second error to the log.
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Cannot save")));
    // The failed commit drops nothing: the open store goes on serving the new values, while the
    // file still holds the last whole commit, with 100 coins.
    EXPECT_EQ(store.GetInt("bombs"), 1);
    EXPECT_EQ(Open().GetInt("coins"), 100);

    EXPECT_TRUE(store.Commit());
    // The fallback of -1 tells a saved 0 from a key that is not there.
    EXPECT_EQ(Open().GetInt("coins", -1), 0);
    EXPECT_EQ(Open().GetInt("bombs"), 1);
}

// Runs a start on a full disk after three kinds of last session. After a quit or a crash the value
// is still in the store's own files; after `FileEmptied` it is left in the copy alone, so reading
// 1540 proves that the copy is used even when nothing can be written.
TEST_F(PreferenceStoreTest, AFullDiskAtTheStartPlaysOnAndSavesWhenItCan) {
    enum class Ending { Quit, Crash, FileEmptied };
    for (const Ending ending : {Ending::Quit, Ending::Crash, Ending::FileEmptied}) {
        SCOPED_TRACE(int(ending));
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        const auto play = [this, ending] {
            auto store = Open();
            store.SetInt("coins", 1540);
            store.Commit();
            if (ending == Ending::Crash) std::raise(SIGKILL);
        };
        // The crashing session has to run in a child of its own, or the kill would end the test
        // program. The other two endings run in this process and save on return.
        if (ending == Ending::Crash) {
            EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");
        } else {
            play();
        }
        if (ending == Ending::FileEmptied) std::ofstream(file, std::ios::trunc);
        LogRecorder log;
        // Held in an optional so that the store can be built while the disk is full and still live
        // on after that block, when the commit is tried again.
        std::optional<SqlitePreferenceStore> store;
        {
            const FullDisk full;
            store.emplace(folder.path());
            store->Seal(nullptr);
            EXPECT_EQ(store->GetInt("coins"), 1540);
            store->SetInt("coins", 1616);
            EXPECT_FALSE(store->Commit());
        }
        // Both the start and the commit meet the full disk, yet one error is expected for the two,
        // and it names the file.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(AllOf(HasSubstr(file.string()),
                                                                 HasSubstr("Cannot save"))));
        EXPECT_THAT(log.TakeWarnings(), testing::SizeIs(ending == Ending::FileEmptied ? 1 : 0));
        EXPECT_TRUE(store->Commit());
        // Closes the store before the next open, so the value is read from what was left on disk.
        store.reset();
        EXPECT_EQ(Open().GetInt("coins"), 1616);
    }
}

// The second error lists the keys changed since the last good commit, here two. The committed 1540
// stays in the file; what is lost is the 1616 and the level.
TEST_F(PreferenceStoreTest, AQuitThatCannotSaveSaysWhatIsLost) {
    LogRecorder log;
    auto store = Open();
    store.SetInt("coins", 1540);
    store.Commit();
    store.SetInt("coins", 1616);
    store.SetInt("level", 28);
    {
        const FullDisk full;
        EXPECT_FALSE(store.Close());
    }
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(HasSubstr("Cannot save"),
                                     HasSubstr("2 values are lost: coins, level.")));
}

// A quit fails on a full disk only if there is something to save. The start still reports the full
// disk once, but `Close` returns true because no value has changed since the load.
TEST_F(PreferenceStoreTest, AQuitWithNothingToSaveOnAFullDiskLosesNothing) {
    Open().SetInt("coins", 1540);
    LogRecorder log;
    {
        const FullDisk full;
        SqlitePreferenceStore store(folder.path());
        EXPECT_TRUE(store.Close());
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("saves as soon as it can")));
    EXPECT_EQ(Open().GetInt("coins"), 1540);
}

// Checks that the write-ahead log is reused and does not grow with the number of commits. It is
// measured after each commit while the store is open, since SQLite normally deletes it when the
// last connection closes.
TEST_F(PreferenceStoreTest, TheJournalStaysWithinAFewTimesTheStore) {
    auto store = Open();
    std::uintmax_t largest = 0;
    for (int commit = 0; commit < 3000; ++commit) {
        // The step varies the size of the commits: commit 0 steps by 1 and writes 100 keys, commit
        // 6 steps by 7 and writes 15 (0, 7, up to 98). The text is the commit's number, so each
        // written value really changes.
        for (int key = 0; key < 100; key += 1 + commit % 7) {
            store.SetString(fmt::format("_K{:03}", key), fmt::format("{:032}", commit));
        }
        ASSERT_TRUE(store.Commit());
        largest = std::max(largest, fs::file_size(file.string() + "-wal"));
    }
    const std::uintmax_t size = fs::file_size(file);
    // Guards the next check, whose bound scales with the store: for a store of 16 KiB the log may
    // reach 48 KiB.
    EXPECT_GE(size, 16 * 1024);
    EXPECT_LE(largest, 3 * size) << "the store has " << size << " bytes";
}

// Opening a named pipe for reading waits until someone opens it for writing, so a start that
// opened one carelessly would hang. Each case puts an odd thing under one name and expects either
// a refusal that names it or a start that works around it with one warning.
TEST_F(PreferenceStoreTest, NoFileUnderTheStoresNamesCanHoldUpTheStart) {
    enum class Kind { Pipe, Folder, LinkLoop, LinkToNothing };
    struct Odd {
        const char* name;
        Kind kind;
        /// Whether `prefs.db` is missing, which makes the copy be read.
        bool missing;
        /// What the start says, or what the game says where it starts.
        const char* says;
        // True where the session can run: the odd thing then stands in the way of writing the
        // copy, or beside a copy that can be read without it. False where it stands for something
        // that the start has to read.
        bool starts;
    };
    using enum Kind;
    const std::vector<Odd> odds = {
        {"prefs.db", Pipe, false, "prefs.db is a named pipe, where a file belongs", false},
        {"prefs.db", Folder, false, "prefs.db is a folder, where a file belongs", false},
        {"prefs.db", LinkLoop, false, "prefs.db is a link to prefs.db, where a file belongs",
         false},
        {"prefs.db", LinkToNothing, false, "prefs.db is a link to nowhere, where a file belongs",
         false},
        {"prefs.db-wal", Pipe, false, "prefs.db-wal is a named pipe", false},
        {"prefs.db-shm", Pipe, false, "prefs.db-shm is a named pipe", false},
        {"prefs.db-journal", Pipe, false, "prefs.db-journal is a named pipe", false},
        {"prefs.db.backup", Pipe, true, "prefs.db.backup is a named pipe", false},
        {"prefs.db.backup", Folder, true, "prefs.db.backup is a folder", false},
        {"prefs.db.backup", LinkLoop, true, "prefs.db.backup is a link to prefs.db.backup", false},
        // A copy is never written in place, so a journal beside it is not its own.
        {"prefs.db.backup-journal", Pipe, true, "damaged (the file is missing)", true},
        {"prefs.db.backup", Pipe, false, "prefs.db.backup is a named pipe", true},
        {"prefs.db.backup", Folder, false, "prefs.db.backup is a folder", true},
        {"prefs.db.backup", LinkLoop, false, "prefs.db.backup is a link to prefs.db.backup", true},
        {"prefs.db.backup", LinkToNothing, false, "a link to nowhere, where a file belongs", true},
        {"prefs.db.backup.new", Pipe, false, "prefs.db.backup.new is a named pipe", true},
        {"prefs.db.backup.new-journal", Pipe, false, "prefs.db.backup.new-journal is a named pipe",
         true},
    };
    for (const Odd& odd : odds) {
        SCOPED_TRACE(fmt::format("{} as a {}, prefs.db {}", odd.name, int(odd.kind),
                                 odd.missing ? "missing" : "there"));
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        // Makes both `prefs.db` and its copy, since the temporary store quits at once. Cases that
        // remove the store still have the copy to read.
        Open().SetInt("coins", 1540);
        if (odd.missing) fs::remove(file);
        const fs::path path = folder.path() / odd.name;
        // Clears the name for what follows. Most of these names have no file yet, and `fs::remove`
        // then just returns false.
        fs::remove(path);
        switch (odd.kind) {
            case Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            // The entry inside keeps the folder from being empty, so that neither a plain remove
            // nor a rename over it can make it disappear.
            case Folder: fs::create_directories(path / "inside"); break;
            // The target is relative and resolves against the link's own folder, so the link leads
            // back to itself and following it ends in an error.
            case LinkLoop: fs::create_symlink(path.filename(), path); break;
            case LinkToNothing: fs::create_symlink("nowhere", path); break;
        }
        // `symlink_status` looks at the link itself. `fs::status` would follow it and fail on the
        // loop.
        const fs::file_type kind = fs::symlink_status(path).type();
        LogRecorder log;
        if (!odd.starts) {
            EXPECT_THAT([this] { Open(); }, ThrowsMessage<HostError>(HasSubstr(odd.says)));
        } else {
            auto store = Open();
            store.Seal(nullptr);
            EXPECT_EQ(store.GetInt("coins"), 1540);
            store.SetInt("coins", 1616);
            EXPECT_TRUE(store.Commit());
            // Taken before the store closes, so it covers the start and the first commit.
            EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(HasSubstr(odd.says)));
        }
        // Whether the start was refused or not, the odd thing must still be there: the store may
        // neither delete nor replace it.
        EXPECT_EQ(fs::symlink_status(path).type(), kind);
        // Removes a link itself, not what it points to, and a folder along with its entry.
        fs::remove_all(path);
        // Left out where `prefs.db` is missing and the start was refused: the odd thing stood in
        // for the copy, so once it is removed nothing holds the coins. Elsewhere 1616 shows that
        // the session saved, and 1540 that a refused start changed nothing; where the odd thing
        // was `prefs.db` itself, the 1540 comes from the copy.
        if (!odd.missing || odd.starts) {
            auto store = Open();
            store.Seal(nullptr);
            EXPECT_EQ(store.GetInt("coins"), odd.starts ? 1616 : 1540);
        }
    }
}

// SQLite takes a `-journal` file beside a database for the rest of an interrupted transaction and
// rolls it back into that database. Left beside the copy, a foreign journal could therefore spoil
// a good copy as soon as it was opened in the ordinary way.
TEST_F(PreferenceStoreTest, TheCopyIsReadWhateverJournalOrLinkStandsBesideIt) {
    const fs::path copy = folder.path() / "prefs.db.backup";
    const auto anotherStoresJournal = [&] {
        // A transaction too large for memory writes a journal, which a crash leaves behind.
        const fs::path other = folder.path() / "other.db";
        RunSql(other, "CREATE TABLE t (x); INSERT INTO t VALUES (zeroblob(100000));");
        // The transaction needs a process of its own that ends in the middle. `_exit` skips
        // `sqlite3_close`, which would roll the transaction back and delete the journal; the
        // parent waits, so the journal is complete before it is moved.
        const pid_t child = fork();
        if (child == 0) {
            sqlite3* database = nullptr;
            sqlite3_open(other.c_str(), &database);
            sqlite3_exec(database,
                         "PRAGMA cache_size = 1; BEGIN; UPDATE t SET x = zeroblob(200000);",
                         nullptr, nullptr, nullptr);
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        // Makes sure that there is a journal with content; an empty one would put nothing to the
        // test.
        ASSERT_GT(fs::file_size(other.string() + "-journal"), 0);
        fs::rename(other.string() + "-journal", copy.string() + "-journal");
    };
    struct Beside {
        const char* name;
        std::function<void()> make;
        /// Whether `prefs.db` is emptied, which makes the copy be read.
        bool emptied;
    };
    const std::vector<Beside> besides = {
        {"another store's journal", anotherStoresJournal, false},
        {"another store's journal, the store emptied", anotherStoresJournal, true},
        {"the store hard-linked as its copy",
         [&] {
             fs::remove(copy);
             fs::create_hard_link(file, copy);
         },
         false},
    };
    for (const Beside& beside : besides) {
        SCOPED_TRACE(beside.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        Open().SetInt("coins", 1540);
        beside.make();
        if (beside.emptied) std::ofstream(file, std::ios::trunc);
        // Created after the setup, so that only what the next session logs is counted.
        LogRecorder log;
        {
            auto store = Open();
            store.Seal(nullptr);
            EXPECT_EQ(store.GetInt("coins"), 1540);
            store.SetInt("coins", 1616);
        }
        EXPECT_THAT(log.TakeWarnings(), testing::SizeIs(beside.emptied ? 1 : 0));
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        // The quit has replaced the copy with one of the new value, whatever stood beside it
        // before.
        EXPECT_EQ(PreferenceFile::ReadCopy(copy), PreferenceMap({{"coins", 1616}}));
        EXPECT_FALSE(fs::exists(copy.string() + "-journal"));
        // One link means that the copy is a file of its own again and no longer shares its content
        // with the store.
        EXPECT_EQ(fs::hard_link_count(copy), 1);
    }
}

// Tries the longest folder path that leaves room for the copy's name, then one character more. The
// first must work down to its copy; the second must be refused when the store is built, with both
// numbers in the message.
TEST(PreferenceStorePathTest, ALongPathKeepsItsCopyOrIsRefusedPlainly) {
    const TempFolder base;
    // Builds a path of exactly `length` characters from parts of at most 100, since file systems
    // limit each name as well as the whole path. From a base of 20 to a length of 300, two rounds
    // of a slash and 100 letters give 222, and a slash and 77 letters fill the rest. `length` must
    // exceed the base's own length, or the unsigned subtraction wraps.
    const auto folderOfLength = [&](std::size_t length) {
        fs::path folder = base.path();
        while (folder.string().size() + 101 < length) folder /= std::string(100, 'd');
        return folder / std::string(length - folder.string().size() - 1, 'e');
    };
    // The copy has the longer name of the two, so it sets the limit: its 16 characters, slash
    // included, are taken off the longest path a file may have.
    const std::size_t longest =
        PreferenceFile::LongestPath() - std::string_view("/prefs.db.backup").size();
    {
        const fs::path folder = folderOfLength(longest);
        ASSERT_EQ(folder.string().size(), longest);
        fs::create_directories(folder);
        LogRecorder log;
        {
            SqlitePreferenceStore store(folder);
            store.SetInt("coins", 1540);
        }
        EXPECT_EQ(PreferenceFile::ReadCopy(folder / "prefs.db.backup"),
                  PreferenceMap({{"coins", 1540}}));
    }
    const fs::path folder = folderOfLength(longest + 1);
    fs::create_directories(folder);
    EXPECT_THAT([&] { SqlitePreferenceStore store(folder); },
                ThrowsMessage<HostError>(
                    HasSubstr(fmt::format("is too long to keep the progress in: it has {} "
                                          "characters, and at most {} fit",
                                          longest + 1, longest))));
}

/// A store of pairs as the guarded store keeps them: a value, and under a companion key a text
/// that must match it.
class DamagedStoreTest : public PreferenceStoreTest {
protected:
    /// Enough for a 16 KiB file.
    static constexpr int PAIRS = 100;
    // The value in the copy. `NEWER` is written to the store after the copy was taken, so each
    // pair shows which of the two it came from.
    static constexpr int SAVED = 1;
    static constexpr int NEWER = 2;
    // The page size that the offsets below count in. The damage test asserts that the file has
    // exactly four such pages before it harms one of them.
    static constexpr std::size_t PAGE = 4096;

    // The padding makes the order of the text the order of the numbers. The table is sorted by
    // key, so a lost page costs one unbroken range of pairs, which the messages can name by its
    // bounds.
    static std::string Key(int pair) { return fmt::format("_K{:03}", pair); }
    // Sorts right after its key and before the next one, as in "_K048", "_K048_dbl_qx", "_K049",
    // so the two rows of a pair lie side by side. A page break can still part them.
    static std::string Companion(const std::string& key) { return key + "_dbl_qx"; }
    // Holds both the key and the value, so a number that comes from one file with a text from the
    // other does not match. The 28 digits also give the rows enough size to fill several pages.
    static std::string Digest(const std::string& key, int value) {
        return fmt::format("{}={:028}", key, value);
    }

    /// Sets every pair to `value`.
    static void SetPairs(SqlitePreferenceStore& store, int value) {
        for (int pair = 0; pair < PAIRS; ++pair) {
            store.SetInt(Key(pair), value);
            store.SetString(Companion(Key(pair)), Digest(Key(pair), value));
        }
    }

    /// A game that takes its copy at its first commit, saves newer values of every pair, and
    /// quits with one value more.
    void PlayAndQuit() {
        auto store = Open();
        // Nothing has changed yet, but the session's first commit still takes the copy, which
        // therefore holds the older values while the next commit writes the newer ones.
        store.Commit();
        SetPairs(store, NEWER);
        store.Commit();
        store.SetInt("fresh", 1);
    }

    /// Quits with every pair saved, then saves newer values of every pair and deletes one without
    /// quitting, as a crash would leave the file. Returns the file.
    std::string SaveThenCrash() {
        {
            // The quit at the end of this block takes the copy: 100 pairs and the pair of `GONE`,
            // 202 values in all.
            auto store = Open();
            store.SetInt(GONE, SAVED);
            store.SetString(Companion(GONE), Digest(GONE, SAVED));
            SetPairs(store, SAVED);
        }
        PreferenceMap newer;
        // Names each key that the write touches. A key that is listed here but has no entry in
        // `newer` is deleted, which is how the pair of `GONE` leaves the store.
        PreferenceKeys keys = {GONE, Companion(GONE)};
        for (int pair = 0; pair < PAIRS; ++pair) {
            newer.emplace(Key(pair), NEWER);
            newer.emplace(Companion(Key(pair)), Digest(Key(pair), NEWER));
            keys.insert({Key(pair), Companion(Key(pair))});
        }
        // Writes through `PreferenceFile` and not through a store, so no copy is taken and the old
        // one keeps the `SAVED` values and `GONE`.
        PreferenceFile(file).Write(keys, newer);
        return *ReadFile(file);
    }

    /// Checks that every pair is whole and as new as the copy at least, and counts the newer ones.
    static int CountNewer(const SqlitePreferenceStore& store) {
        int newer = 0;
        for (int pair = 0; pair < PAIRS; ++pair) {
            const std::string key = Key(pair);
            const int value = store.GetInt(key);
            EXPECT_TRUE(value == SAVED || value == NEWER) << key << " " << value;
            EXPECT_EQ(store.GetString(Companion(key)), Digest(key, value)) << key;
            newer += value == NEWER;
        }
        return newer;
    }

    /// Sorts first, so where a file can be read from its start, the deletion is seen.
    static constexpr const char* GONE = "_A";
};

// Damages a store that is newer than its copy in several ways and checks the mix that comes back.
// What can still be read keeps its newer value, the copy fills the gaps, and a pair is taken whole
// from one side or the other.
TEST_F(DamagedStoreTest, DamageLosesNothingThatAQuitSaved) {
    struct Damage {
        const char* name;
        std::function<std::string(std::string)> apply;
        /// How many pairs keep their newer values.
        int newer;
        /// Whether the deletion after the copy is seen.
        bool deleted;
        const char* account;
    };
    constexpr const char* NOTHING_READ =
        "0 values were read from it and 202 taken from the last good copy; any change since that "
        "copy to all keys is lost.";
    Random random(7);
    const std::vector<Damage> damages = {
        {"cut to 12 KiB", [](const std::string& good) { return good.substr(0, 3 * PAGE); }, 48,
         true,
         "96 values were read from it and 104 taken from the last good copy; any change since "
         "that copy to the keys from \"_K048\" on is lost."},
        {"a page of random bytes",
         [&](std::string good) { return good.replace(2 * PAGE, PAGE, RandomBytes(random, PAGE)); },
         52, false,
         "104 values were read from it and 98 taken from the last good copy; any change since "
         "that copy to the keys up to \"_K048\" is lost."},
        {"the top of the table's tree overwritten",
         [](std::string good) { return good.replace(PAGE, 64, 64, '\xFF'); }, 0, false,
         NOTHING_READ},
        {"the header overwritten",
         [](std::string good) {
             return good.replace(0, 64, "not a database, but long enough to be taken for one");
         },
         0, false, NOTHING_READ},
        {"0 bytes", [](const std::string&) { return ""; }, 0, false, NOTHING_READ},
        {"1 byte", [](const std::string&) { return "S"; }, 0, false, NOTHING_READ},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        const std::string saved = SaveThenCrash();
        ASSERT_EQ(saved.size(), 4 * PAGE);
        const std::string damaged = damage.apply(saved);
        // The stream is a temporary, so it is flushed and closed by the end of this statement and
        // the next open sees the full damage.
        std::ofstream(file, std::ios::trunc) << damaged;
        LogRecorder log;
        {
            auto store = Open();
            store.Seal(nullptr);
            ASSERT_TRUE(store.damagedFile());
            // The damaged file is kept byte for byte under another name, so whatever could not be
            // read from it is still there.
            EXPECT_EQ(ReadFile(*store.damagedFile()), damaged);
            // The log's index is not kept, nor a log that holds nothing.
            EXPECT_FALSE(IsThere(store.damagedFile()->string() + "-shm"));
            EXPECT_FALSE(IsThere(store.damagedFile()->string() + "-wal"));
            EXPECT_EQ(CountNewer(store), damage.newer);
            EXPECT_EQ(store.HasKey(GONE), !damage.deleted);
            EXPECT_EQ(store.HasKey(GONE), store.HasKey(Companion(GONE)));
            EXPECT_THAT(log.TakeWarnings(),
                        testing::ElementsAre(testing::AllOf(
                            HasSubstr("is damaged"), HasSubstr(store.damagedFile()->string()),
                            HasSubstr(damage.account))));
            store.SetInt("fresh", 1);
        }
        // A second launch must find an ordinary store: the mend was saved, and nothing is set
        // aside a second time.
        const auto store = Open();
        EXPECT_FALSE(store.damagedFile());
        EXPECT_EQ(store.GetInt("fresh"), 1);
        EXPECT_EQ(CountNewer(store), damage.newer);
    }
}

// Repeats the first start after some damage, killed at its first write, then at its second, and so
// on. After each kill the next start has to reach the same result as an undisturbed one, from
// whatever mixture of files the kill left.
TEST_F(DamagedStoreTest, NoKillDuringAMendOrARebuildLosesWhatTheFilesHeld) {
    struct Start {
        const char* name;
        std::function<void()> damage;
        /// How many pairs keep their newer values.
        int newer;
    };
    const std::vector<Start> starts = {
        {"a rebuild of a missing store",
         [&] {
             // Takes the journal files along with the store, so the copy is all that is left and
             // each pair comes back with its older value.
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
         },
         0},
        {"a mend of a store newer than its copy",
         [&] {
             // The header's count of free pages, which the integrity check compares.
             std::string bytes = *ReadFile(file);
             // The count is a big-endian number of four bytes at offset 36, and this is its lowest
             // byte. The rows are untouched, so all of them can still be read, and all pairs stay
             // newer.
             bytes[39] = 9;
             std::ofstream(file, std::ios::trunc) << bytes;
         },
         PAIRS},
    };
    // Lies beside the folder and not in it, because each round deletes the folder and fills it
    // again from here.
    const fs::path saved = folder.path().string() + ".saved";
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        SaveThenCrash();
        start.damage();
        // `fs::copy` fails on files that already exist, so what an earlier case left has to go
        // first.
        fs::remove_all(saved);
        fs::copy(folder.path(), saved);
        int kills = 0;
        // Ends with the first round in which the run finishes before its turn to be killed. That
        // round is counted too: a run of 25 writes leaves `kills` at 26.
        for (bool killed = true; killed; ++kills) {
            fs::remove_all(folder.path());
            fs::copy(saved, folder.path());
            killed = KillAtWrite(
                [this] {
                    auto store = Open();
                    store.Commit();
                },
                kills + 1);
            auto store = Open();
            store.Seal(nullptr);
            ASSERT_EQ(CountNewer(store), start.newer) << "after a kill at change " << kills + 1;
        }
        // Without this the test would pass even if no kill ever happened, since the loop would
        // then end after one round with a count of 1.
        EXPECT_GT(kills, 20);
        RecordProperty(start.name, kills);
    }
    fs::remove_all(saved);
}

// Commits must be whole or absent at whatever write the process dies, so the count may be 0 or 100
// and nothing between. The copy has to be readable after each kill as well: it holds 200 values,
// or 201 once the quit has added "fresh".
TEST_F(DamagedStoreTest, NoKillDuringACommitOrAQuitPartsAValueFromItsDigest) {
    {
        auto store = Open();
        SetPairs(store, SAVED);
    }
    const fs::path saved = folder.path().string() + ".saved";
    fs::remove_all(saved);
    fs::copy(folder.path(), saved);
    int kills = 0;
    for (bool killed = true; killed; ++kills) {
        fs::remove_all(folder.path());
        fs::copy(saved, folder.path());
        killed = KillAtWrite([this] { PlayAndQuit(); }, kills + 1);
        // The copy is the store as some commit left it, "fresh" included after the quit.
        EXPECT_THAT(PreferenceFile::ReadCopy(folder.path() / "prefs.db.backup").size(),
                    testing::AnyOf(2 * PAIRS, 2 * PAIRS + 1));
        const auto store = Open();
        EXPECT_THAT(CountNewer(store), testing::AnyOf(0, PAIRS))
            << "after a kill at change " << kills + 1;
        // A kill alone must not look like damage; a false alarm here would set a good store aside.
        ASSERT_FALSE(store.damagedFile());
    }
    EXPECT_GT(kills, 10);
    RecordProperty("a commit and a quit", kills);
    fs::remove_all(saved);
}

// Works like the kill tests, but cuts at syncs, where writes that were not yet synced may be lost.
// Besides the values it checks the order of the work: the copy must not get ahead of the store,
// and files set aside must be whole however early the cut comes.
TEST_F(DamagedStoreTest, APowerCutAtAnySyncLosesNothingThatWasSynced) {
    const fs::path wal = file.string() + "-wal";
    const fs::path copy = folder.path() / "prefs.db.backup";
    /// A commit that a crash left in the journal beside the store, of a page of its rows.
    const auto crashed = [&] {
        SaveThenCrash();
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // When its last connection closes, SQLite moves the log into the database and deletes it.
        // This setting stops that, so the `-wal` file stays as after a crash.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(
            sqlite3_exec(database, "INSERT INTO prefs VALUES ('_Z', 1)", nullptr, nullptr, nullptr),
            SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
        ASSERT_GT(fs::file_size(wal), 0);
    };
    struct Run {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> play;
        /// How many pairs every start after a cut plays newer; where none, the newer values of a
        /// commit are played once a cut comes late enough, and ever after.
        std::optional<int> newer;
        /// The files that the start finds, and where they must be kept whole.
        std::vector<std::pair<fs::path, fs::path>> kept;
    };
    const auto openAndCommit = [&] {
        auto store = Open();
        store.Commit();
    };
    const std::vector<Run> runs = {
        {"a commit and a quit",
         [&] {
             auto store = Open();
             SetPairs(store, SAVED);
         },
         [&] { PlayAndQuit(); },
         std::nullopt,
         {}},
        {"a mend of a store newer than its copy, its journal beside it",
         [&] {
             crashed();
             // The header's count of free pages, which the integrity check compares.
             std::string bytes = *ReadFile(file);
             bytes[39] = 9;
             std::ofstream(file, std::ios::trunc) << bytes;
         },
         openAndCommit,
         PAIRS,
         {{file, file.string() + ".damaged"}, {wal, file.string() + ".damaged-wal"}}},
        {"a rebuild of a missing store beside its journal",
         [&] {
             crashed();
             fs::remove(file);
             fs::remove(file.string() + "-shm");
         },
         openAndCommit,
         0,
         {{wal, file.string() + ".damaged-wal"}}},
    };
    // Unlike `CountNewer` this reads a plain map and checks nothing: a missing pair or an older
    // value simply does not count.
    const auto countNewer = [](const PreferenceMap& values) {
        int newer = 0;
        for (int pair = 0; pair < PAIRS; ++pair) {
            const auto entry = values.find(Key(pair));
            newer += entry != values.end() && entry->second == Preference(NEWER);
        }
        return newer;
    };
    const fs::path saved = folder.path().string() + ".saved";
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        run.prepare();
        std::map<fs::path, std::optional<std::string>> found;
        // Read before the first cut, as the measure for the files set aside in each later round.
        for (const auto& [path, aside] : run.kept) found[path] = ReadFile(path);
        fs::remove_all(saved);
        fs::copy(folder.path(), saved);
        int cuts = 0;
        int newerBefore = 0;
        for (bool cut = true; cut; ++cuts) {
            SCOPED_TRACE(fmt::format("a power cut at sync {}", cuts + 1));
            fs::remove_all(folder.path());
            fs::copy(saved, folder.path());
            cut = CutPowerAt(folder.path(), run.play, cuts + 1);
            // Has to come before the store is opened, because the quit at the end of each round
            // takes a new copy over the one that the cut left.
            const PreferenceMap copied = PreferenceFile::ReadCopy(copy);
            auto store = Open();
            // As start-up does, which mends what the cut left.
            store.Seal(nullptr);
            const int newer = CountNewer(store);
            if (run.newer) {
                ASSERT_EQ(newer, *run.newer);
            } else {
                ASSERT_THAT(newer, testing::AnyOf(0, PAIRS));
                // Later cuts can only keep more. Once the commit has been synced, the counts may
                // run 0, 0, 100, 100, but never back to 0.
                ASSERT_GE(newer, newerBefore) << "a later cut lost what an earlier one kept";
                ASSERT_FALSE(store.damagedFile());
            }
            newerBefore = newer;
            // The copy lends nothing to a store whose pairs all hold, so it must be no newer.
            ASSERT_LE(countNewer(copied), newer) << "the copy was newer than the store";
            // Between two truth values `<=` means "implies": if the copy has "fresh", the store
            // must have it too.
            ASSERT_LE(copied.contains("fresh"), store.HasKey("fresh"));
            for (const auto& [path, aside] : run.kept) {
                // Compared inside `ASSERT_TRUE`, so a failure prints the two names and not the
                // bytes of two databases.
                ASSERT_TRUE(ReadFile(aside) == found[path])
                    << aside.filename() << " does not hold what " << path.filename() << " held";
            }
            if (cut) continue;
            // Once the run has ended, all of it outlasts a cut, the copy that it took included.
            if (!run.newer) {
                EXPECT_EQ(newer, PAIRS);
                EXPECT_EQ(store.GetInt("fresh"), 1);
            }
            EXPECT_EQ(countNewer(copied), newer);
            EXPECT_EQ(copied.contains("fresh"), store.HasKey("fresh"));
        }
        RecordProperty(run.name, cuts);
    }
    fs::remove_all(saved);
}

// The damaged store cannot be set aside while nothing can be written, so the mend lives in memory
// and the damaged file stays as it was. The first commit with room on the disk sets it aside and
// saves the mended values.
TEST_F(DamagedStoreTest, AFullDiskReadsADamagedStoreAsAFreeOneDoes) {
    const std::string damaged = SaveThenCrash().substr(0, 3 * PAGE);
    std::ofstream(file, std::ios::trunc) << damaged;
    LogRecorder log;
    std::optional<SqlitePreferenceStore> store;
    {
        const FullDisk full;
        store.emplace(folder.path());
        store->Seal(nullptr);
        // The same cut as in the test of damage above: pairs 0 to 47 from the store, the rest from
        // the copy.
        EXPECT_EQ(CountNewer(*store), 48);
        store->SetInt("fresh", 1);
        EXPECT_FALSE(store->Commit());
    }
    // Moving the file now would leave no store at all under its name until the disk has room
    // again.
    EXPECT_FALSE(store->damagedFile());
    EXPECT_EQ(ReadFile(file), damaged);
    EXPECT_THAT(
        log.TakeWarnings(),
        testing::ElementsAre(HasSubstr("it is set aside once the mended store can be saved")));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("the disk is full")));

    EXPECT_TRUE(store->Commit());
    ASSERT_TRUE(store->damagedFile());
    EXPECT_EQ(ReadFile(*store->damagedFile()), damaged);
    store.reset();
    const auto reopened = Open();
    EXPECT_EQ(CountNewer(reopened), 48);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

TEST_F(DamagedStoreTest, WithoutACopyWhatCanBeReadIsKept) {
    const std::string damaged = SaveThenCrash().substr(0, 3 * PAGE);
    fs::remove(folder.path() / "prefs.db.backup");
    std::ofstream(file, std::ios::trunc) << damaged;
    LogRecorder log;
    auto store = Open();
    store.Seal(nullptr);
    EXPECT_EQ(ReadFile(*store.damagedFile()), damaged);
    EXPECT_EQ(store.GetInt(Key(0)), NEWER);
    // The last pair lay on the page that was cut off, and with no copy to lend it, it is missing
    // instead of being made up.
    EXPECT_FALSE(store.HasKey(Key(PAIRS - 1)));
    // Where the cut parts a value from its digest, the half that could be read must not be kept
    // alone.
    for (int pair = 0; pair < PAIRS; ++pair) {
        EXPECT_EQ(store.HasKey(Key(pair)), store.HasKey(Companion(Key(pair)))) << pair;
    }
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::AllOf(
                                        HasSubstr("with no good copy they are lost"),
                                        HasSubstr("the keys from \"_K048\" on could not be"))));
}

// The copy is made from the store's file, so damage that happens during play could replace a good
// copy with a bad one. Both attempts, at the first commit and at the quit, must notice it and
// leave the old copy unchanged to the byte.
TEST_F(DamagedStoreTest, DamageWhileTheGamePlaysNeverReachesTheCopy) {
    const fs::path copy = folder.path() / "prefs.db.backup";
    SaveThenCrash();
    const std::optional<std::string> copied = ReadFile(copy);
    LogRecorder log;
    {
        auto store = Open();
        // Another program breaks a page of rows and writes to the store, so that the game reads
        // the store's pages anew.
        Random random(7);
        // Opening for both reading and writing keeps the rest of the file; an output stream alone
        // would empty it.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(2 * PAGE)
            << RandomBytes(random, PAGE);
        RunSql(file, "PRAGMA user_version = 1");
        // Sorts after all the pairs, so its row goes to the end of the table, away from the broken
        // page with the first keys. The commit can therefore succeed while the copy fails.
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_THAT(log.TakeWarnings(),
                testing::ElementsAre(
                    AllOf(HasSubstr("Cannot keep a copy"), HasSubstr("The last copy stays.")),
                    AllOf(HasSubstr("Cannot keep a copy"), HasSubstr("The last copy stays."))));
    EXPECT_TRUE(ReadFile(copy) == copied);
}

// A copy that cannot be read is moved aside and reported, even if the store is sound and does not
// need it. If both are damaged, nothing is left to start from and the game begins with no values.
TEST_F(DamagedStoreTest, ADamagedCopyIsSetAside) {
    const fs::path copy = folder.path() / "prefs.db.backup";
    constexpr const char* NOT_A_STORE = "not a database, but long enough to be taken for one";
    for (const bool storeDamaged : {true, false}) {
        SCOPED_TRACE(storeDamaged ? "the store damaged too" : "a sound store");
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        SaveThenCrash();
        std::ofstream(copy, std::ios::trunc) << NOT_A_STORE;
        if (storeDamaged) std::ofstream(file, std::ios::trunc) << "";
        LogRecorder log;
        auto store = Open();
        store.Seal(nullptr);
        EXPECT_EQ(store.HasKey(Key(0)), !storeDamaged);
        EXPECT_EQ(ReadFile(folder.path() / "prefs.db.backup.damaged"), NOT_A_STORE);
        // The two texts differ right after "is damaged", so each branch matches just its own
        // message.
        const auto damagedCopy =
            HasSubstr(storeDamaged ? "copy of the saved progress is damaged too"
                                   : "copy of the saved progress is damaged (");
        if (storeDamaged) {
            EXPECT_THAT(log.TakeWarnings(),
                        testing::ElementsAre(damagedCopy, HasSubstr("no good copy")));
        } else {
            EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(damagedCopy));
        }
    }
}

TEST_F(DamagedStoreTest, AMissingFileIsTakenFromTheCopy) {
    SaveThenCrash();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    auto store = Open();
    store.Seal(nullptr);
    // There was no file to set aside, so the store reports none, although its values come from the
    // copy.
    EXPECT_FALSE(store.damagedFile());
    EXPECT_EQ(CountNewer(store), 0);
    EXPECT_TRUE(store.HasKey(Key(0)));
}

TEST_F(PreferenceStoreTest, TheCopyIsTheStoreAsItWasFirstCommittedOrClosed) {
    const fs::path copy = folder.path() / "prefs.db.backup";
    {
        auto store = Open();
        // Opening a store takes no copy; the first commit does.
        EXPECT_FALSE(fs::exists(copy));
        store.SetInt("coins", 5);
        store.Commit();
        EXPECT_EQ(PreferenceFile::ReadCopy(copy), PreferenceMap({{"coins", 5}}));
        store.SetInt("coins", 6);
        store.Commit();
        // Later commits of the same session leave the copy as it was, one commit behind here,
        // until the close renews it.
        EXPECT_EQ(PreferenceFile::ReadCopy(copy), PreferenceMap({{"coins", 5}}));
    }
    EXPECT_EQ(PreferenceFile::ReadCopy(copy), PreferenceMap({{"coins", 6}}));

    // A copy that a crash cut short is never taken up.
    std::ofstream(copy.string() + ".new") << "half a copy";
    std::ofstream(copy.string() + ".new-journal") << "its journal";
    const auto playAndDie = [this] {
        auto store = Open();
        store.SetInt("coins", 7);
        store.Commit();
        store.SetInt("coins", 8);
        store.Commit();
        std::raise(SIGKILL);
    };
    // The copy is from the first commit, with 7, and the store has 8. The kill keeps the close
    // from bringing the copy up to date.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(PreferenceFile::ReadCopy(copy), PreferenceMap({{"coins", 7}}));
    // A new session's first commit takes a copy even though nothing has changed, which brings it
    // to 8.
    Open().Commit();
    EXPECT_EQ(PreferenceFile::ReadCopy(copy), PreferenceMap({{"coins", 8}}));
    EXPECT_FALSE(fs::exists(copy.string() + ".new"));
}

// The copy is written under a `.new` name first, so a failure must leave the last good copy in
// place and clear away its own beginnings. A failed copy gives a warning but does not fail the
// commit or the close, whose values are saved.
TEST_F(PreferenceStoreTest, ACopyThatCannotBeWrittenLeavesTheLastOneAndNothingOfItself) {
    const fs::path copy = folder.path() / "prefs.db.backup";
    const auto leftOfTheNewCopy = [&] {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            // The prefix also matches `.new-journal` and whatever else SQLite puts beside the
            // unfinished copy.
            if (entry.path().string().starts_with(copy.string() + ".new"))
                left.push_back(entry.path().filename());
        }
        return left;
    };
    LogRecorder log;
    {
        auto store = Open();
        const FullDisk full;
        // Nothing to save, so the copies are all that fails.
        EXPECT_TRUE(store.Commit());
        EXPECT_TRUE(store.Close());
    }
    EXPECT_THAT(log.TakeWarnings(), testing::Each(AllOf(HasSubstr("Cannot keep a copy"),
                                                        HasSubstr("There is no copy yet."))));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_THAT(leftOfTheNewCopy(), testing::IsEmpty());

    auto store = Open();
    store.SetInt("coins", 5);
    store.Commit();
    store.SetInt("coins", 6);
    store.Commit();
    {
        const FullDisk full;
        EXPECT_TRUE(store.Close());
    }
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(AllOf(HasSubstr("Cannot keep a copy"),
                                                               HasSubstr("The last copy stays."))));
    // The copy still has the value of the first commit, since the one due at the close could not
    // be written.
    EXPECT_EQ(PreferenceFile::ReadCopy(copy), PreferenceMap({{"coins", 5}}));
    EXPECT_THAT(leftOfTheNewCopy(), testing::IsEmpty());
}

// Reads the application id through a plain connection, past the store. It is 0 in a database where
// nobody has set it. The statement is finalized first, because `sqlite3_close` refuses to close a
// connection that still has one.
int ApplicationId(const fs::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA application_id", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int id = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return id;
}

// Lays out the table without an application id. Tests append further statements to this text, so
// it has to end with a semicolon.
constexpr const char* EARLIER_STORE =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('coins', 7);";

TEST_F(PreferenceStoreTest, AStoreOfAnEarlierVersionIsOursAndGetsOurMark) {
    RunSql(file, EARLIER_STORE);
    ASSERT_EQ(ApplicationId(file), 0);
    {
        const auto store = Open();
        EXPECT_FALSE(store.damagedFile());
        EXPECT_EQ(store.GetInt("coins"), 7);
    }
    // No value was set in the session above, so opening and closing alone are enough to mark the
    // file.
    EXPECT_NE(ApplicationId(file), 0);
    EXPECT_EQ(Open().GetInt("coins"), 7);
}

// Each layout is a sound SQLite database, so an integrity check finds nothing wrong; the table
// layout or the application id gives it away. None of its values may be used, even where the
// `prefs` table is right: the coins must be the 5 from the copy, not the 7 or 9 in the file.
TEST_F(PreferenceStoreTest, AFileThatIsNotOursIsSetAsideAndTheCopyTakesItsPlace) {
    const std::vector<std::pair<const char*, std::string>> layouts = {
        {"other columns",
         "CREATE TABLE prefs (key TEXT, value, kind TEXT); INSERT INTO prefs VALUES ('coins', 9, "
         "'int'); INSERT INTO prefs VALUES ('coins', 10, 'int');"},
        {"no key", "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('coins', 9);"},
        {"a trigger", std::string(EARLIER_STORE) +
                          "CREATE TRIGGER keep BEFORE DELETE ON prefs BEGIN SELECT 1; END;"},
        {"an index", std::string(EARLIER_STORE) + "CREATE INDEX byValue ON prefs (value);"},
        {"an extra table", std::string(EARLIER_STORE) + "CREATE TABLE notes (text);"},
        {"no prefs table",
         "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('a', 1);"},
        {"another application id", std::string(EARLIER_STORE) + "PRAGMA application_id = 42;"},
    };
    for (const auto& [name, sql] : layouts) {
        SCOPED_TRACE(name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        {
            auto store = Open();
            store.SetInt("coins", 5);
        }
        // The store's own file has to go first, or the statements would run on its table instead
        // of making the foreign one.
        fs::remove(file);
        // Leaving WAL mode puts all the content into the one file, so that its bytes can be
        // compared as a whole later.
        RunSql(file, sql + "PRAGMA journal_mode = DELETE;");
        const std::string foreign = *ReadFile(file);
        LogRecorder log;
        {
            auto store = Open();
            store.Seal(nullptr);
            ASSERT_TRUE(store.damagedFile());
            EXPECT_EQ(ReadFile(*store.damagedFile()), foreign);
            EXPECT_EQ(store.GetInt("coins"), 5);
            EXPECT_THAT(log.TakeWarnings(),
                        testing::ElementsAre(testing::AllOf(
                            HasSubstr("is not a store of this game"),
                            HasSubstr("0 values were read from it and 1 taken from the last good "
                                      "copy"))));
            store.SetInt("coins", 6);
        }
        EXPECT_EQ(Open().GetInt("coins"), 6);
    }
}

TEST_F(PreferenceStoreTest, AStoreThatWentWhileTheGamePlayedIsWrittenAnew) {
    // A folder below the temporary one, so that it can be deleted during play, or replaced by a
    // file, without touching the fixture's own.
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    LogRecorder log;
    {
        SqlitePreferenceStore store(data);
        store.SetInt("coins", 1540);
        ASSERT_TRUE(store.Commit());
        // On POSIX systems an open file can still be written after its name is gone, so a commit
        // could appear to succeed while saving nothing that a later launch could find.
        fs::remove_all(data);
        store.SetInt("coins", 1550);
        EXPECT_TRUE(store.Commit());
        EXPECT_THAT(log.TakeWarnings(),
                    testing::ElementsAre(AllOf(HasSubstr((data / "prefs.db").string()),
                                               HasSubstr("went while the game ran; the progress "
                                                         "is written anew in its place"))));
        EXPECT_TRUE(store.Close());
    }
    // The whole progress has to be in the new file, and the close gives it a new copy too.
    // `ReadCopy` serves here to read the store itself.
    EXPECT_EQ(PreferenceFile::ReadCopy(data / "prefs.db"), PreferenceMap({{"coins", 1550}}));
    EXPECT_EQ(PreferenceFile::ReadCopy(data / "prefs.db.backup"), PreferenceMap({{"coins", 1550}}));

    // Where nothing can be written anew, the quit fails and says what is lost.
    {
        SqlitePreferenceStore store(data);
        fs::remove_all(data);
        // A plain file under the folder's name keeps the folder from being made again.
        std::ofstream(data) << "a file where the folder was";
        // No value was changed in this session, but the store's file is gone, so even the loaded
        // coins count as lost.
        EXPECT_FALSE(store.Close());
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Cannot save"),
                                                       HasSubstr("could not be saved to " +
                                                                 (data / "prefs.db").string() +
                                                                 "; 1 values are lost: coins.")));
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(PreferenceStoreTest, ADataFolderServesOneGameAtATime) {
    // The temporary gives up its claim when the lambda returns, so a claim that succeeds does not
    // block the next one.
    const auto claim = [this] { DataFolder(folder.path() / "new/folder"); };
    {
        const DataFolder first(folder.path() / "new/folder");
        EXPECT_THAT(claim, ThrowsMessage<HostError>(HasSubstr("already running")));
    }
    // `first` is gone by now, and the folder can be claimed again although it already exists.
    EXPECT_NO_THROW(claim());
}

}  // namespace
}  // namespace Tarvo
