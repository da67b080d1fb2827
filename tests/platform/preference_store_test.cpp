#include <cmath>
#include <csignal>
#include <fstream>

#include "engine/base/files.h"
#include "platform/files/data_folder.h"
#include "platform/files/sqlite_preference_store.h"
#include "platform/system/host_error.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferenceStoreTest : public testing::Test {
protected:
    SqlitePreferenceStore Open() { return SqlitePreferenceStore(folder.path()); }

    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirKindAcrossLaunches) {
    const std::string awkward = "a\0b'); DROP TABLE prefs; \xFF"s;
    {
        auto store = Open();
        store.SetInt("int", -7);
        store.SetFloat("whole", 3);
        store.SetFloat("tenth", 0.1F);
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
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);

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
    EXPECT_FALSE(Open().HasKey("a"));
    EXPECT_TRUE(Open().HasKey("b"));

    store.DeleteAll();
    store.SetInt("c", 3);
    store.Commit();
    EXPECT_FALSE(Open().HasKey("b"));
    EXPECT_EQ(Open().GetInt("c"), 3);
}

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
        const FullDisk full;
        store.SetInt("coins", 0);
        store.SetInt("bombs", 1);
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(store.GetInt("bombs"), 1);
    EXPECT_EQ(Open().GetInt("coins"), 100);

    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Open().GetInt("coins", -1), 0);
    EXPECT_EQ(Open().GetInt("bombs"), 1);
}

TEST_F(PreferenceStoreTest, EachDamagedFileIsSetAsideUntouched) {
    Open().SetString("progress", std::string(20000, 'x'));
    const std::string good = *ReadFile(file);
    const std::vector<std::string> damages = {
        "not a database, but long enough to be taken for the start of one",
        good.substr(0, good.size() / 2),
        std::string(good).replace(4096, 64, 64, '\xFF'),
    };
    std::vector<fs::path> setAside;
    for (const std::string& damaged : damages) {
        std::ofstream(file) << damaged;
        {
            auto store = Open();
            ASSERT_TRUE(store.damagedFile());
            setAside.push_back(*store.damagedFile());
            EXPECT_FALSE(store.HasKey("progress"));
            store.SetInt("fresh", 1);
        }
        EXPECT_EQ(Open().GetInt("fresh"), 1);
    }
    for (std::size_t i = 0; i < damages.size(); ++i) EXPECT_EQ(ReadFile(setAside[i]), damages[i]);
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsNotTakenForDamaged) {
    fs::create_directory(file);
    EXPECT_THAT([this] { Open(); }, ThrowsMessage<HostError>(HasSubstr(file.string())));
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(PreferenceStoreTest, ADataFolderServesOneGameAtATime) {
    const auto claim = [this] { DataFolder(folder.path() / "new/folder"); };
    {
        const DataFolder first(folder.path() / "new/folder");
        EXPECT_THAT(claim, ThrowsMessage<HostError>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(claim());
}

}  // namespace
}  // namespace Tarvo
