/*
 * Checks what survives on disk between launches of the game: after a normal quit, an abrupt end,
 * damage to the store or its copy, and a kill at a random moment. Launch forks a child that leaves
 * without cleaning up and reports through its exit status, which Wait collects; PlayHere runs a
 * whole game in this process and quits it properly. Both seal the store before the play begins.
 * Games on the same folder run one after another, and files are changed only between them.
 */
#include <atomic>
#include <csignal>
#include <new>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/random.h"
#include "platform/files/preference_file.h"
#include "storage/game/game_data.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/engine_test.h"
#include "support/run_sql.h"

namespace Tarvo {
namespace {

/// Runs launches of the game on one data folder, in processes of their own or in this one.
class RestartTest : public testing::Test {
protected:
    /// Starts a process that runs `play` and ends without a word of goodbye.
    template <class Play>
    pid_t Launch(Play play) {
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            HeadlessHost host(folder.path());
            Engine engine(host);
            EncryptedPrefs::SealStore();
            play([&] { engine.RunFrame(1.0 / 60); });
            // _exit does not flush stdio, so without this the failure messages of the child would
            // be lost.
            std::fflush(stdout);
            // No destructors run, so only what the game has already written survives. The child
            // has its own copy of the test result, and a failure reaches the parent only as exit
            // code 1; one recorded before the fork counts too.
            _exit(HasFailure() || engine.errorsLogged() > 0);
        } catch (...) {
            // An exception must not leave this function in the child, or the rest of the parent's
            // test would run there a second time.
            std::abort();
        }
    }

    /// Runs `play` and a frame in a game of this process on `data`, which then quits.
    template <class Play>
    static void PlayHere(const Play& play, const std::filesystem::path& data) {
        HeadlessHost host(data);
        Engine engine(host);
        EncryptedPrefs::SealStore();
        play();
        engine.RunFrame(1.0 / 60);
    }

    template <class Play>
    void PlayHere(const Play& play) {
        PlayHere(play, folder.path());
    }

    /// Plays a game that ends with these coins and this level.
    static void Save(const std::filesystem::path& data, int coins, int level) {
        PlayHere(
            [&] {
                EncryptedPrefs::SetInt("_COIN", coins);
                EncryptedPrefs::SetInt("_USER_LEVEL", level);
                EncryptedPrefs::SetBool("_AGREED", true);
            },
            data);
    }

    /// The coins and the level that a game on `data` reads.
    static std::pair<int, int> Progress(const std::filesystem::path& data) {
        std::pair<int, int> progress;
        PlayHere(
            [&] {
                progress = {EncryptedPrefs::GetInt("_COIN"), EncryptedPrefs::GetInt("_USER_LEVEL")};
            },
            data);
        return progress;
    }

    static int Wait(pid_t child) {
        int status = -1;
        // A failed waitpid leaves the -1, and death by a signal is not 0 either, so 0 means only a
        // normal exit with code 0.
        waitpid(child, &status, 0);
        return status;
    }

    TempFolder folder;
};

TEST_F(RestartTest, TheNextLaunchReadsWhatTheLastStored) {
    const pid_t first = Launch([](auto runFrame) {
        GameData& data = GameData::instance();
        data.IncrCoin(70);
        data.IncrItemShuffle(2, true);
        data.AddChef(12);
        data.ToggleBGM();
        GameData::SetGameData("a board");
        EncryptedPrefs::SetFloat("float", 0.1F);
        runFrame();
    });
    ASSERT_EQ(Wait(first), 0);

    const pid_t second = Launch([](auto) {
        GameData& data = GameData::instance();
        EXPECT_EQ(data.GetCoin(), 70);
        EXPECT_EQ(data.GetItem(ProductItemType::shuffle), 2);
        EXPECT_THAT(data.GetChefs(), testing::ElementsAre(0, 12));
        EXPECT_EQ(data.GetData(DataKey::SETTING_USE_BGM)->Value(), DataValue(false));
        EXPECT_EQ(GameData::GetGameData(), "a board");
        EXPECT_EQ(EncryptedPrefs::GetFloat("float"), 0.1F);
    });
    EXPECT_EQ(Wait(second), 0);
}

TEST_F(RestartTest, WhatTheStoreLostIsTakenFromACopyOfItsOwnInstall) {
    namespace fs = std::filesystem;
    const fs::path file = folder.path() / "prefs.db";
    const fs::path copy = folder.path() / "prefs.db.backup";
    struct Change {
        const char* name;
        std::function<void()> apply;
        /// How the warning ends, or none where nothing is to be said.
        const char* restored;
    };
    const std::vector<Change> changes = {
        {"a value", [&] { RunSql(file, "UPDATE prefs SET value = value + 1 WHERE key = '_COIN'"); },
         ": _COIN."},
        {"a digest",
         [&] {
             // Digests are hexadecimal, so this changes every one.
             RunSql(file,
                    "UPDATE prefs SET value = 'g' || substr(value, 2) WHERE key LIKE '%_dbl_qx'");
         },
         ": _AGREED, _COIN, _USER_LEVEL."},
        {"the store's identity",
         [&] { RunSql(file, "UPDATE prefs SET value = 'x' WHERE key = '_QX_'"); }, ": _QX_."},
        {"the copy's identity",
         [&] {
             // Only the copy is damaged here. The store still verifies, so nothing is restored
             // from the copy, which is replaced without a warning.
             RunSql(copy, "UPDATE prefs SET value = 'x' || substr(value, 2) WHERE key = '_QX_'");
         },
         nullptr},
        {"a pair deleted", [&] { RunSql(file, "DELETE FROM prefs WHERE key LIKE '_COIN%'"); },
         ": _COIN."},
        {"a value renamed",
         [&] { RunSql(file, "UPDATE prefs SET key = '_COINS' WHERE key = '_COIN'"); }, ": _COIN."},
        {"every row deleted", [&] { RunSql(file, "DELETE FROM prefs"); },
         ": _AGREED, _COIN, _QX_, _USER_LEVEL."},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        fs::remove_all(folder.path());
        Save(folder.path(), 1540, 27);
        change.apply();
        LogRecorder log;
        EXPECT_EQ(Progress(folder.path()), std::pair(1540, 27));
        // This second launch must find the store repaired, since the check below allows one
        // warning for both launches together.
        PlayHere([] { EXPECT_TRUE(EncryptedPrefs::GetBool("_AGREED")); });
        if (change.restored) {
            EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::AllOf(
                                                testing::HasSubstr("failed their digests"),
                                                testing::EndsWith(change.restored))));
        } else {
            EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
        }
        const PreferenceMap copied = PreferenceFile::ReadCopy(copy);
        EXPECT_EQ(copied.at("_COIN"), Preference(1540));
        EXPECT_EQ(copied.at("_QX_"), PreferenceFile::ReadCopy(file).at("_QX_"));
        EXPECT_EQ(Progress(folder.path()), std::pair(1540, 27));
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    }
}

TEST_F(RestartTest, WhatTheGameDeletesStaysDeleted) {
    const std::vector<std::pair<const char*, std::function<void()>>> deletions = {
        {"a key", [] { EncryptedPrefs::DeleteKey("_COIN"); }},
        {"everything", [] { EncryptedPrefs::DeleteAll(); }},
    };
    for (const auto& deletion : deletions) {
        SCOPED_TRACE(deletion.first);
        std::filesystem::remove_all(folder.path());
        Save(folder.path(), 1540, 27);
        PlayHere([&] {
            // The game's first commit has taken its copy already.
            Host::current().preferences().Commit();
            // The copy still holds these keys, so the next launch must not take them for lost and
            // bring them back, as it does with rows removed from outside.
            deletion.second();
        });
        LogRecorder log;
        EXPECT_EQ(Progress(folder.path()).first, 0);
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    }
}

TEST_F(RestartTest, TheProgressOfTwoInstallsIsEachKept) {
    namespace fs = std::filesystem;
    const fs::path copy = folder.path() / "prefs.db.backup";
    struct Meeting {
        const char* name;
        /// Which of the files of the other install takes the place of ours.
        const char* theirs;
        std::pair<int, int> played;
        std::pair<int, int> keptAside;
    };
    // The store is what gets played, whichever install it comes from, and the copy beside it is
    // set aside. Our 1540 coins are therefore played in the first case and kept aside in the
    // second.
    const std::vector<Meeting> meetings = {
        {"another install's copy beside our store", "prefs.db.backup", {1540, 27}, {99, 3}},
        {"another install's store in the place of ours", "prefs.db", {99, 3}, {1540, 27}},
    };
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(meeting.name);
        fs::remove_all(folder.path());
        const TempFolder elsewhere;
        Save(folder.path(), 1540, 27);
        Save(elsewhere.path(), 99, 3);
        fs::copy_file(elsewhere.path() / meeting.theirs, folder.path() / meeting.theirs,
                      fs::copy_options::overwrite_existing);
        // These journals belong to the store just replaced, and SQLite could apply them to the new
        // file. The / binds before +=, which gives prefs.db-wal and prefs.db-shm.
        for (const char* journal : {"-wal", "-shm"})
            fs::remove(folder.path() / "prefs.db" += journal);

        LogRecorder log;
        EXPECT_EQ(Progress(folder.path()), meeting.played);
        const auto warnings = log.TakeWarnings();
        ASSERT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("another install")));
        // The path runs from behind the eight characters of "kept as " to the next semicolon, so
        // rewording the warning breaks the test here.
        const std::string aside = warnings[0].substr(warnings[0].find("kept as ") + 8);
        const fs::path keptAside = aside.substr(0, aside.find(';'));
        EXPECT_EQ(keptAside.parent_path(), folder.path());
        const PreferenceMap kept = PreferenceFile::ReadCopy(keptAside);
        EXPECT_EQ(std::pair(std::get<int>(kept.at("_COIN")), std::get<int>(kept.at("_USER_LEVEL"))),
                  meeting.keptAside);
        EXPECT_TRUE(kept.contains("_AGREED"));

        // The copy is the played store's from now on, and what was kept aside stays.
        EXPECT_EQ(Progress(folder.path()), meeting.played);
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
        EXPECT_EQ(PreferenceFile::ReadCopy(copy).at("_COIN"), Preference(meeting.played.first));
        EXPECT_EQ(PreferenceFile::ReadCopy(keptAside), kept);
    }
}

TEST_F(RestartTest, AValueThatNoCopyHoldsReadsAsTheDefaultAndStaysOutOfTheCopy) {
    namespace fs = std::filesystem;
    const fs::path file = folder.path() / "prefs.db";
    const fs::path copy = folder.path() / "prefs.db.backup";
    PlayHere([] { EncryptedPrefs::SetInt("_COIN", 1540); });
    // With no copy there is nothing to restore from, and the digest made for 1540 does not fit the
    // 1541 written next.
    fs::remove(copy);
    RunSql(file, "UPDATE prefs SET value = value + 1 WHERE key = '_COIN'");
    LogRecorder log;
    PlayHere([] { EXPECT_EQ(EncryptedPrefs::GetInt("_COIN", 5), 5); });
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    const PreferenceMap copied = PreferenceFile::ReadCopy(copy);
    // Both halves of the pair stay out of the new copy, so a value that failed cannot be restored
    // from it later.
    EXPECT_FALSE(copied.contains("_COIN"));
    EXPECT_FALSE(copied.contains("_COIN_dbl_qx"));
    EXPECT_TRUE(copied.contains("_QX_"));
}

TEST_F(RestartTest, AKillNeitherLosesNorDoublesAReward) {
    constexpr int COINS_A_FRAME = 7;
    constexpr int KILLS = 25;

    // The number of rewards, one a frame, whose frames are known to have ended.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // A shared mapping is the same memory in the parent and the children forked later. An ordinary
    // variable would be copied by fork, and the parent would never see the count move.
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic<int>& rewards = *new (shared) std::atomic<int>(0);

    const auto checkStock = [&](auto) {
        const int bombs = GameData::instance().GetItem(ProductItemType::bomb);
        // A kill can fall after a reward is stored but before it is counted, so the stock may be
        // one ahead: with 12 counted, 13 bombs are right and 11 mean a lost reward.
        EXPECT_THAT(bombs - rewards, testing::AnyOf(0, 1));
        // Both parts of a reward have to reach the disk together: 13 bombs go with 91 coins.
        EXPECT_EQ(GameData::instance().GetCoin(), bombs * COINS_A_FRAME);
        // Takes in the reward that was not counted, so the allowance of one starts afresh for the
        // next kill.
        rewards = bombs;
    };
    const auto earnForever = [&](auto runFrame) {
        for (GameData& data = GameData::instance();; ++rewards) {
            data.IncrCoin(COINS_A_FRAME, true);
            data.IncrItemBomb(1, true);
            if (rewards % 3 == 0) data.ApplyRewardQueue();
            runFrame();
        }
    };

    Random moments(1);
    for (int round = 0; round < KILLS; ++round) {
        const int before = rewards;
        const pid_t player = Launch(earnForever);
        // A failed fork gives -1, and kill with -1 would signal every process this user may
        // signal.
        ASSERT_GT(player, 0);
        // Waits for a reward counted in this round, so the kill does not land while the game is
        // still starting. With WNOHANG, waitpid gives 0 while the player runs; another result ends
        // the test instead of looping forever.
        while (rewards == before) {
            ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 5000)));
        kill(player, SIGKILL);
        // The player has to be gone before the next process opens the folder. Its status is that
        // of a kill, so it is ignored.
        Wait(player);
        ASSERT_EQ(Wait(Launch(checkStock)), 0) << "after kill " << round;
    }
}

}  // namespace
}  // namespace Tarvo
