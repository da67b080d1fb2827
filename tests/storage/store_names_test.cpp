#include "platform/files/store_names.h"

#include <fstream>
#include <functional>
#include <map>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "platform/files/preference_file.h"
#include "platform/system/host_error.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/engine_test.h"
#include "support/run_sql.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// Everything that can stand under a name of the store.
enum class Kind {
    Absent,
    /// A store of ours, older than the one in place, newer, or of another install.
    Older,
    Newer,
    Theirs,
    /// Our newest store with the page of its install's identity overwritten.
    Damaged,
    Empty,
    CutShort,
    Folder,
    Pipe,
    LinkLoop,
    LinkToNowhere,
    LinkToFile,
    /// A rollback journal that a crash left of our older store, or of another install's.
    OurJournal,
    TheirJournal,
    /// The write-ahead log that a game killed after a commit left, of our store in place or of
    /// another install's store.
    OurLog,
    TheirLog,
};

constexpr std::array KINDS = {
    Kind::Absent,     Kind::Older,        Kind::Newer,         Kind::Theirs,
    Kind::Damaged,    Kind::Empty,        Kind::CutShort,      Kind::Folder,
    Kind::Pipe,       Kind::LinkLoop,     Kind::LinkToNowhere, Kind::LinkToFile,
    Kind::OurJournal, Kind::TheirJournal, Kind::OurLog,        Kind::TheirLog};

constexpr std::array KIND_NAMES = {"absent",
                                   "an older store of ours",
                                   "a newer store of ours",
                                   "another install's store",
                                   "a damaged store",
                                   "an empty file",
                                   "a store cut short",
                                   "a folder",
                                   "a named pipe",
                                   "a link loop",
                                   "a link to nowhere",
                                   "a link to a plain file",
                                   "a hot journal of ours",
                                   "a hot journal of another store",
                                   "a log of ours",
                                   "a log of another store"};

bool IsPlain(Kind kind) {
    return kind < Kind::Folder || kind > Kind::LinkToFile;
}

/// What a start played, or why it was refused, and what it logged.
struct Start {
    std::optional<std::string> refusal;
    std::pair<int, int> played;
    std::vector<std::string> said;
};

/// The progress that a file holds: its install's identity and its coins.
using Progress = std::pair<std::string, int>;

/// Starts games on data folders whose store's names hold every kind of file, and checks what each
/// start plays and keeps.
class StoreNamesTest : public testing::Test {
protected:
    static constexpr int COINS = 1550;
    static constexpr int OLDER = 1540;
    static constexpr int NEWER = 1560;
    static constexpr int THEIRS = 99;

    static fs::path Data(const fs::path& folder) { return folder / "data"; }

    /// Plays a game on `data` as start-up plays one, reading the coins and the level.
    static Start Play(
        const fs::path& data, const std::function<void()>& play = [] {}) {
        LogRecorder log;
        Start start;
        try {
            HeadlessHost host(data);
            Engine engine(host);
            EncryptedPrefs::SealStore();
            start.played = {EncryptedPrefs::GetInt("_COIN"), EncryptedPrefs::GetInt("_USER_LEVEL")};
            play();
            engine.RunFrame(1.0 / 60);
        } catch (const HostError& error) {
            start.refusal = error.what();
        }
        start.said = log.TakeWarnings();
        for (std::string& error : log.TakeErrors()) start.said.push_back(std::move(error));
        return start;
    }

    static void Save(const fs::path& data, int coins, int level) {
        Play(data, [&] {
            EncryptedPrefs::SetInt("_COIN", coins);
            EncryptedPrefs::SetInt("_USER_LEVEL", level);
            // Enough pairs for a store of several pages, the identity's among them.
            for (int pair = 0; pair < 100; ++pair) {
                EncryptedPrefs::SetInt(fmt::format("_K{:03}", pair), pair);
                EncryptedPrefs::SetInt(fmt::format("_R{:03}", pair), pair);
            }
        });
    }

    static std::string Bytes(const fs::path& file) { return ReadFile(file).value_or(""); }

    /// A rollback journal that a crash left of a transaction over the store `file`.
    static std::string HotJournal(const fs::path& file) {
        const TempFolder scratch;
        const fs::path store = scratch.path() / "store.db";
        fs::copy_file(file, store);
        RunSql(store, "PRAGMA journal_mode = DELETE");
        const pid_t child = fork();
        if (child == 0) {
            sqlite3* database = nullptr;
            sqlite3_open(store.c_str(), &database);
            sqlite3_exec(database,
                         "PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = zeroblob(9000);",
                         nullptr, nullptr, nullptr);
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        return Bytes(store.string() + "-journal");
    }

    /// The write-ahead log that a game killed after the commit of `coins` and `level` leaves
    /// beside the store `bytes`.
    static std::string KilledLog(const std::string& bytes, int coins, int level) {
        const TempFolder scratch;
        const fs::path data = Data(scratch.path());
        fs::create_directories(data);
        std::ofstream(data / "prefs.db") << bytes;
        const pid_t child = fork();
        if (child == 0) {
            HeadlessHost host(data);
            Engine engine(host);
            EncryptedPrefs::SealStore();
            EncryptedPrefs::SetInt("_COIN", coins);
            EncryptedPrefs::SetInt("_USER_LEVEL", level);
            engine.RunFrame(1.0 / 60);
            // Dies before it could fold the log into the file.
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        return Bytes(data / "prefs.db-wal");
    }

    /// Our store with the page that holds its identity overwritten.
    static std::string WithoutIdentityPage(std::string bytes, const std::string& identity) {
        constexpr std::size_t PAGE = 4096;
        const std::size_t at = bytes.rfind(identity);
        EXPECT_NE(at, std::string::npos);
        EXPECT_GT(at, PAGE) << "the identity is on the first page";
        return bytes.replace(at / PAGE * PAGE, PAGE, PAGE, '\x5A');
    }

    void SetUp() override {
        const fs::path ours = Data(made.path() / "ours");
        const fs::path theirs = Data(made.path() / "theirs");
        Save(ours, OLDER, 27);
        older = Bytes(ours / "prefs.db");
        ourJournal = HotJournal(ours / "prefs.db");
        Save(ours, COINS, 27);
        base[""] = Bytes(ours / "prefs.db");
        // As a crash after the first commit leaves them: the copy as the game started.
        base[".backup"] = older;
        Save(ours, NEWER, 28);
        newer = Bytes(ours / "prefs.db");
        Save(theirs, THEIRS, 3);
        theirsStore = Bytes(theirs / "prefs.db");
        theirJournal = HotJournal(theirs / "prefs.db");
        ourLog = KilledLog(base[""], NEWER, 28);
        theirLog = KilledLog(theirsStore, THEIRS + 1, 4);
        ASSERT_FALSE(ourLog.empty() || theirLog.empty()) << "no commit was left in a log";
        ourIdentity = std::get<std::string>(PreferenceFile::ReadCopy(ours / "prefs.db").at("_QX_"));
        theirIdentity =
            std::get<std::string>(PreferenceFile::ReadCopy(theirs / "prefs.db").at("_QX_"));
        damaged = WithoutIdentityPage(base[""], ourIdentity);
        const fs::path changed = made.path() / "changed.db";
        std::ofstream(changed) << base[""];
        RunSql(changed, "UPDATE prefs SET value = value + 1 WHERE key = '_COIN'");
        changedCoin = Bytes(changed);
        // The header's count of free pages, which the integrity check compares.
        damagedHeader = older;
        damagedHeader[39] = 9;
    }

    std::string BytesOf(Kind kind) const {
        switch (kind) {
            case Kind::Older: return older;
            case Kind::Newer: return newer;
            case Kind::Theirs: return theirsStore;
            case Kind::Damaged: return damaged;
            default: return "";
        }
    }

    /// The files of `base` with `kind` under `suffix`, or without one there.
    std::map<std::string, std::string> With(const std::string& suffix, Kind kind) const {
        std::map<std::string, std::string> files = base;
        files.erase(suffix);
        if (kind != Kind::Absent) files[suffix] = BytesOf(kind);
        return files;
    }

    /// Makes a data folder of the store files `files`, by suffix, with `kind` under `name`.
    fs::path Make(const std::map<std::string, std::string>& files, const std::string& name,
                  Kind kind) {
        fs::path data = Data(cases.path() / std::to_string(++made_));
        fs::create_directories(data);
        std::ofstream(data / "elsewhere.db") << newer;
        for (const auto& [suffix, bytes] : files)
            std::ofstream(data / ("prefs.db" + suffix)) << bytes;
        Place(data / name, kind);
        return data;
    }

    void Place(const fs::path& path, Kind kind) const {
        fs::remove(path);
        const auto write = [&](const std::string& bytes) { std::ofstream(path) << bytes; };
        if (kind >= Kind::Older && kind <= Kind::Damaged) return write(BytesOf(kind));
        switch (kind) {
            case Kind::Empty: write(""); break;
            case Kind::CutShort: write(base.at("").substr(0, base.at("").size() / 2)); break;
            case Kind::Folder: fs::create_directories(path / "inside"); break;
            case Kind::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case Kind::LinkLoop: fs::create_symlink(path.filename(), path); break;
            case Kind::LinkToNowhere: fs::create_symlink("nowhere", path); break;
            case Kind::LinkToFile: fs::create_symlink("elsewhere.db", path); break;
            case Kind::OurJournal: write(ourJournal); break;
            case Kind::TheirJournal: write(theirJournal); break;
            case Kind::OurLog: write(ourLog); break;
            case Kind::TheirLog: write(theirLog); break;
            default: break;
        }
    }

    /// The progress of every plain file in `data` that can be read as a store, each read as it is,
    /// whatever stands beside it.
    static std::vector<Progress> ProgressIn(const fs::path& data) {
        std::vector<Progress> found;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (!fs::is_regular_file(entry.symlink_status())) continue;
            const PreferenceSalvage read = PreferenceFile::SalvageCopy(entry.path());
            const auto coins = read.values.find("_COIN");
            const auto identity = read.values.find("_QX_");
            if (coins == read.values.end() || !std::holds_alternative<int>(coins->second)) continue;
            found.emplace_back(identity == read.values.end()
                                   ? std::string()
                                   : std::get<std::string>(identity->second),
                               std::get<int>(coins->second));
        }
        return found;
    }

    /// Two starts on `data`, `name` holding `kind`: both play `played`, or are refused naming the
    /// file; no progress that a file held is lost, the odd file stays as it was, and the second
    /// start says nothing that the first did not.
    void Check(const fs::path& data, const std::string& name, Kind kind,
               std::optional<std::pair<int, int>> played) {
        const fs::path odd = data / name;
        const fs::file_type type = fs::symlink_status(odd).type();
        const std::vector<Progress> before = ProgressIn(data);
        const Start first = Play(data);
        const Start second = Play(data);
        if (!played) {
            ASSERT_TRUE(first.refusal) << "played " << first.played.first;
            EXPECT_THAT(*first.refusal, testing::HasSubstr(odd.string()));
            EXPECT_EQ(second.refusal, first.refusal);
        } else {
            ASSERT_FALSE(first.refusal) << *first.refusal;
            EXPECT_EQ(first.played, *played);
            EXPECT_EQ(second.played, *played);
        }
        for (const std::string& said : second.said)
            EXPECT_THAT(first.said, testing::Contains(said)) << "said anew";
        if (!IsPlain(kind)) {
            EXPECT_EQ(fs::symlink_status(odd).type(), type);
        }
        EXPECT_EQ(Bytes(data / "elsewhere.db"), newer) << "a link was followed";
        const std::vector<Progress> after = ProgressIn(data);
        for (const Progress& held : before) {
            EXPECT_TRUE(std::ranges::any_of(after,
                                            [&](const Progress& kept) {
                                                return kept.first == held.first &&
                                                       kept.second >= held.second;
                                            }))
                << "lost " << held.first << " with " << held.second << " coins";
        }
    }

    TempFolder made;
    TempFolder cases;
    int made_ = 0;
    std::map<std::string, std::string> base;
    std::string older, newer, theirsStore, damaged, ourJournal, theirJournal, ourLog, theirLog;
    std::string changedCoin, damagedHeader;
    std::string ourIdentity, theirIdentity;
};

/// The names under which a start refuses anything but a plain file, and what a start plays where
/// `prefs.db` holds each kind; under every other name it plays the store in place.
const std::vector<std::string_view> REFUSING = {"",         "-wal",    "-shm",
                                                "-journal", ".mended", ".mended-journal"};

std::optional<std::pair<int, int>> PlayedWithStoreOf(Kind kind) {
    switch (kind) {
        // The copy takes the place of what held no store.
        case Kind::Absent:
        case Kind::Older:
        case Kind::Empty:
        case Kind::OurJournal:
        case Kind::TheirJournal:
        case Kind::OurLog:
        case Kind::TheirLog: return std::pair(1540, 27);
        case Kind::Newer: return std::pair(1560, 28);
        case Kind::Theirs: return std::pair(99, 3);
        case Kind::Damaged:
        case Kind::CutShort: return std::pair(1550, 27);
        default: return std::nullopt;
    }
}

TEST_F(StoreNamesTest, EveryKindOfFileUnderEveryNameLosesNothing) {
    for (const StoreName& name : STORE_NAMES) {
        std::string file = "prefs.db" + std::string(name.suffix);
        if (name.family) file += "-2";
        for (const Kind kind : KINDS) {
            SCOPED_TRACE(fmt::format("{} as {}", file, KIND_NAMES[std::size_t(kind)]));
            std::optional<std::pair<int, int>> played = std::pair(COINS, 27);
            if (name.suffix.empty()) played = PlayedWithStoreOf(kind);
            // The store's own log holds its last commit; another store's is never applied.
            if (name.suffix == "-wal" && kind == Kind::OurLog) played = std::pair(NEWER, 28);
            if (!IsPlain(kind) && std::ranges::find(REFUSING, name.suffix) != REFUSING.end())
                played.reset();
            Check(Make(base, file, kind), file, kind, played);
        }
    }
}

TEST_F(StoreNamesTest, WhateverTakesTheNamesOfWhatIsSetAsideLosesNothing) {
    for (const StoreName& name : STORE_NAMES) {
        if (!name.family) continue;
        // What puts a file under the name.
        std::string family = std::string(name.suffix);
        std::map<std::string, std::string> files = base;
        if (family == DAMAGED) {
            files[""] = damaged;
        } else if (family == ".backup.damaged") {
            files[".backup"] = "";
        } else if (family.ends_with(ANOTHER_INSTALL)) {
            files[".backup"] = theirsStore;
            family += theirIdentity.substr(0, 8);
        } else {
            files[family.substr(0, family.size() - UNUSED.size())] = older;
        }
        for (const char* journal : {"", "-wal", "-shm", "-journal"}) {
            const std::string file = "prefs.db" + family + journal;
            // Whatever stands there takes the name alike; a file, a folder and a link stand for
            // all.
            for (const Kind kind : {Kind::Theirs, Kind::Folder, Kind::LinkToNowhere}) {
                SCOPED_TRACE(fmt::format("{} as {}", file, KIND_NAMES[std::size_t(kind)]));
                Check(Make(files, file, kind), file, kind, std::pair(COINS, 27));
            }
        }
    }
}

TEST_F(StoreNamesTest, OddFilesWhereTheyMeetLoseNothing) {
    struct Meeting {
        std::string name;
        std::map<std::string, std::string> files;
        std::optional<std::pair<int, int>> played;
        /// What stands under a name besides the files.
        std::string odd = "nothing";
        Kind kind = Kind::Absent;
    };
    std::vector<Meeting> meetings;
    constexpr std::array STORES = {Kind::Absent, Kind::Older,   Kind::Newer,
                                   Kind::Theirs, Kind::Damaged, Kind::Empty};
    const auto progressOf = [](Kind kind) {
        if (kind == Kind::Older) return std::pair(OLDER, 27);
        if (kind == Kind::Newer) return std::pair(NEWER, 28);
        if (kind == Kind::Theirs) return std::pair(THEIRS, 3);
        return std::pair(0, 0);
    };
    // A journal and its store.
    for (const Kind store : STORES) {
        for (const Kind journal : {Kind::OurJournal, Kind::TheirJournal}) {
            auto files = With("", store);
            files["-journal"] = journal == Kind::OurJournal ? ourJournal : theirJournal;
            meetings.push_back({fmt::format("prefs.db as {}, beside {}", KIND_NAMES[int(store)],
                                            KIND_NAMES[int(journal)]),
                                files, *PlayedWithStoreOf(store)});
        }
    }
    // The copy and the mend, where the store is missing: the mend if it was written whole.
    for (const Kind copy : {Kind::Absent, Kind::Older, Kind::Newer, Kind::Theirs, Kind::Empty}) {
        for (const Kind mend : STORES) {
            auto files = With(".backup", copy);
            files.erase("");
            if (mend != Kind::Absent) files[".mended"] = BytesOf(mend);
            const bool whole = mend != Kind::Absent && mend != Kind::Damaged && mend != Kind::Empty;
            meetings.push_back({fmt::format("the copy as {}, the mend as {}", KIND_NAMES[int(copy)],
                                            KIND_NAMES[int(mend)]),
                                files, progressOf(whole ? mend : copy)});
        }
    }
    meetings.push_back({"the store without its identity's page, beside another install's copy",
                        {{"", damaged}, {".backup", theirsStore}},
                        std::pair(COINS, 27)});
    meetings.push_back({"a changed value, beside a copy whose header is damaged",
                        {{"", changedCoin}, {".backup", damagedHeader}},
                        std::pair(OLDER, 27)});
    for (const Kind kind : {Kind::Folder, Kind::Pipe, Kind::LinkToFile}) {
        meetings.push_back(
            {fmt::format("the mend's name as {}, the store damaged", KIND_NAMES[int(kind)]),
             With("", Kind::Damaged), std::nullopt, "prefs.db.mended", kind});
    }
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(meeting.name);
        Check(Make(meeting.files, meeting.odd, meeting.kind), meeting.odd, meeting.kind,
              meeting.played);
    }
}

}  // namespace
}  // namespace Tarvo
