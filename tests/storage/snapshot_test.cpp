#include "core/resources/streaming_asset_util.h"
#include "core/text/format_error.h"
#include "engine/base/files.h"
#include "engine/host/preference_store.h"
#include "storage/prefs/convert_util.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/snapshot/data_snapshot.h"
#include "support/engine_test.h"
#include "support/random_bytes.h"

namespace Tarvo {
namespace {

using ConvertUtil::Base64ToString;
using ConvertUtil::StringToBase64;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = DataSnapshot::ValueType;

class Snapshot : public EngineTest {
protected:
    PreferenceStore& plain = host.preferences();
    DataSnapshot snapshot;
};

TEST_F(Snapshot, WritesItsHeaderOnceAndCountsRevisionsUp) {
    EXPECT_EQ(snapshot.ToString(), "");
    snapshot.SetInt("a", 4, false);
    snapshot.SetArray<float>("b", {0.5F, 1.23456F});
    snapshot.SetInt("a", 5, true);
    EXPECT_EQ(Base64ToString(snapshot.ToString()),
              "_CLOUDDATA_REVISION:2:1:MQ,,|_CLOUDDATA_TIMESTAMP:2:1:MA,,|a:2:1:NQ,,|"
              "b:5:1:MC41MDAw;MS4yMzQ2");
    for (const int revision : {1, 2, 3}) {
        snapshot.timestamp = 100 * revision;
        ASSERT_TRUE(snapshot.Parse(snapshot.ToString()));
        EXPECT_EQ(snapshot.revision, revision);
        EXPECT_EQ(snapshot.timestamp, 100 * revision);
    }
    snapshot.Apply();
    EXPECT_EQ(EncryptedPrefs::GetInt(DataSnapshot::PF_KEY_REVISION), 3);
    EXPECT_THROW(snapshot.SetInt("a|b", 1, true), std::invalid_argument);
    EXPECT_FALSE(snapshot.Parse(""));
    EXPECT_TRUE(snapshot.isEmpty());
}

TEST_F(Snapshot, CarriesEveryKindIntoEmptyStoresAndSeesWhatChanged) {
    EncryptedPrefs::SetInt("int", -7);
    EncryptedPrefs::SetBool("bool", true);
    plain.SetFloat("float", 2.25F);
    plain.SetString("text", "a:b|é");
    EncryptedPrefs::SetArray<std::string>("texts", {"x;y", ""});
    EncryptedPrefs::SetArray<bool>("bools", {true, false});
    DataSnapshot::SaveFileContents("notes/open.txt", "soup", false);
    DataSnapshot::SaveFileContents("secret.txt", "sauce", true);
    const std::vector<DataSnapshot::Item> items = {{"int", Type::Int},
                                                   {"bool", Type::Bool},
                                                   {"float", Type::Float, false},
                                                   {"text", Type::String, false},
                                                   {"texts", Type::StringArray},
                                                   {"bools", Type::BoolArray},
                                                   {"secret.txt", Type::File},
                                                   {"notes/open.txt", Type::File, false},
                                                   {"nowhere", Type::Int}};

    EXPECT_EQ(snapshot.CheckChangedValues(items).size(), 8U);
    EXPECT_FALSE(snapshot.SetInt("nowhere", true) || snapshot.SetInt("float", true));
    ASSERT_TRUE(snapshot.SetInt("int", true) && snapshot.SetBool("bool", true) &&
                snapshot.SetFloat("float", false) && snapshot.SetString("text", false) &&
                snapshot.SetArray<std::string>("texts") && snapshot.SetArray<bool>("bools") &&
                snapshot.SetFileContents("notes/open.txt", false) &&
                snapshot.SetFileContents("secret.txt", true));
    EXPECT_THAT(snapshot.CheckChangedValues(items), IsEmpty());

    plain.DeleteAll();
    StreamingAssetUtil::RemoveFile("notes/open.txt");
    StreamingAssetUtil::RemoveFile("secret.txt");
    DataSnapshot carried;
    ASSERT_TRUE(carried.Parse(snapshot.ToString()));
    EXPECT_EQ(carried.CheckChangedValues(items).size(), 8U);
    carried.Apply();
    EXPECT_THAT(carried.CheckChangedValues(items), IsEmpty());
    EXPECT_EQ(EncryptedPrefs::GetInt("int"), -7);
    EXPECT_EQ(plain.GetString("text"), "a:b|é");
    EXPECT_EQ(ReadFile(dataFolder.path() / "notes/open.txt"), "soup");
    EXPECT_EQ(ConvertUtil::DecryptData(*ReadFile(dataFolder.path() / "secret.txt")), "sauce");

    EncryptedPrefs::SetArray<bool>("bools", {true, true});
    DataSnapshot::SaveFileContents("secret.txt", "gravy", true);
    EXPECT_THAT(carried.CheckChangedValues(items), ElementsAre("bools", "secret.txt"));
}

TEST_F(Snapshot, NeverReachesOutOfTheDataFolder) {
    const TempFolder outside;
    const auto victim = outside.path() / "victim";
    WriteFileWhole(victim, "mine");
    int failures = 0;
    StreamingAssetUtil::onFailure = [&](const std::string&, const std::string&) { ++failures; };

    for (const auto& path : {victim, victim.lexically_relative(dataFolder.path())}) {
        EXPECT_FALSE(snapshot.SetFileContents(path.string(), false));
        snapshot.SetFileContents(path.string(), "theirs", false);
    }
    snapshot.Apply();
    EXPECT_EQ(ReadFile(victim), "mine");
    EXPECT_EQ(failures, 2);
    StreamingAssetUtil::onFailure = nullptr;
}

TEST_F(Snapshot, StopsAtADamagedRecord) {
    ASSERT_TRUE(snapshot.Parse(StringToBase64("a:2:0:NQ,,|odd:77|b:2:0:eA,,|c:2:0:NQ,,")));
    EXPECT_THROW(snapshot.Apply(), FormatError);
    EXPECT_EQ(plain.GetInt("a"), 5);
    EXPECT_FALSE(plain.HasKey("b") || plain.HasKey("c"));

    EXPECT_FALSE(snapshot.Parse("not base64"));
    EXPECT_FALSE(snapshot.Parse(StringToBase64("_CLOUDDATA_REVISION:2:1:eA,,")));
    EXPECT_EQ(log.TakeErrors().size(), 2U);
}

TEST_F(Snapshot, MeetsAnyBytesWithAResultOrAFormatError) {
    Random random(1);
    int applied = 0;
    for (int i = 0; i < 1500; ++i) {
        std::string record = fmt::format("k:{}:{}:MQ,,;Mg,,|j:{}:1:MQ,,", i % 11, i % 2, i % 10);
        record[random.Next() % record.size()] = static_cast<char>(random.Next());
        const std::string noise = RandomBytes(random, i % 40);
        try {
            if (!snapshot.Parse(i % 50 == 0 ? noise : StringToBase64(i % 3 ? record : noise))) {
                continue;
            }
            snapshot.Apply();
            ++applied;
        } catch (const FormatError&) {
        }
    }
    EXPECT_GT(applied, 50);
    log.TakeErrors();
}

}  // namespace
}  // namespace Tarvo
