#include "storage/settings/settings.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/installation_error.h"
#include "platform/files/temp_folder.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public EngineTest {
protected:
    void Override(std::string_view json) {
        WriteFileWhole(dataFolder.path() / "mine.json", json);
        Settings::Load(dataFolder.path() / "mine.json");
    }
};

TEST_F(SettingsTest, AFileOverridesSingleEntries) {
    const GameSettings& game = GameSettings::instance();
    EXPECT_EQ(game.GetPriceRevive(9), 1000);
    EXPECT_EQ(game.crossPromotionDataUrl(), "");

    Override(R"({"reviveMax": 2, "crossPromotionDataUri": "https://a.test/common-m{0}.json"})");
    EXPECT_EQ(game.GetPriceRevive(0), 100);
    EXPECT_EQ(game.GetPriceRevive(5), 200);
    EXPECT_EQ(game.crossPromotionDataUrl(), "https://a.test/common-m12.json?c=20250615");
    EXPECT_EQ(ServiceSettings::instance().cipherKey.size(), 32U);
}

TEST_F(SettingsTest, ABadEntryIsRefusedByNameAndChangesNothing) {
    const std::pair<std::string, std::string> cases[] = {{"reviveMax", "5"},
                                                         {"reviveMax", "2.5"},
                                                         {"reviveMax", R"("2")"},
                                                         {"priceRevive", "[100]"},
                                                         {"priceRevive", "[1,2,3,-4]"},
                                                         {"initialChefs", "[]"},
                                                         {"initialChefs", "[37]"},
                                                         {"guestMax", "0"},
                                                         {"buildNumber", "4294967297"},
                                                         {"useDebugControls", "1"},
                                                         {"version", "null"},
                                                         {"timeLimitSceneToTitle", "1.0e300"},
                                                         {"cipherKey", R"("short")"},
                                                         {"crossPromotionDataUri", R"("{1}")"},
                                                         {"crossPromotionDataUri", R"("{0,9}")"},
                                                         {"revivemax", "1"}};
    for (const auto& [name, value] : cases) {
        const std::string json = fmt::format(R"({{"priceStageSkip1": 1, "{}": {}}})", name, value);
        EXPECT_THAT([&] { Override(json); }, ThrowsMessage<SettingsError>(HasSubstr(name))) << json;
        EXPECT_EQ(GameSettings::instance().priceStageSkip1, 200);
    }
    EXPECT_THAT([&] { Override("{\n\"guestMax\": 3x}"); },
                ThrowsMessage<SettingsError>(HasSubstr("mine.json: line 2")));
    EXPECT_THROW(Override("[]"), SettingsError);
}

TEST_F(SettingsTest, AFileThatIsMissingOrUnreadableIsRefusedByName) {
    const auto load = [&](const char* name) { Settings::Load(dataFolder.path() / name); };
    EXPECT_THAT([&] { load("none.json"); },
                ThrowsMessage<SettingsError>(HasSubstr("none.json: the file is missing")));
    std::filesystem::create_directory(dataFolder.path() / "folder.json");
    EXPECT_THAT([&] { load("folder.json"); },
                ThrowsMessage<SettingsError>(HasSubstr("folder.json: the file cannot be read")));
}

TEST(ShippedSettingsTest, AreCheckedBeforeAGameIsThere) {
    const TempFolder assets;
    const std::filesystem::path file = assets.path() / "settings.json";
    const auto check = [&] { Settings::CheckShipped(assets.path()); };
    EXPECT_THAT(check, ThrowsMessage<InstallationError>(
                           HasSubstr("settings.json cannot be used (the file is missing)")));
    WriteFileWhole(file, "{ not json");
    EXPECT_THAT(check, ThrowsMessage<InstallationError>(HasSubstr("settings.json cannot be used")));
    WriteFileWhole(file, "{}");
    EXPECT_NO_THROW(check());
}

}  // namespace
}  // namespace Tarvo
