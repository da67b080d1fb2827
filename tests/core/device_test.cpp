/*
 * Tests what the game learns from the device and asks of it: identifiers, locale, store pages,
 * Android objects and cloud services, and the small text tools for stack traces, patterns and
 * hashes. The tests set fields of the fake device and read back what it recorded. Several answers
 * are remembered after the first question, so the order of the calls within a test matters.
 */
#include "core/device/cloud_services.h"
#include "core/device/engine_util.h"
#include "core/device/stack_trace.h"
#include "core/text/md5.h"
#include "core/text/pattern.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using namespace EngineUtil;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheInstallIdIsMadeOnceAndNeverRepaired) {
    const std::string id = GetUniqueIdentifier();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(GetUniqueIdentifier(), id);
    RunFrames();
    // A second store opened on the same folder shows that the id reached the disk, not just the
    // memory.
    EXPECT_EQ(SqlitePreferenceStore(dataFolder.path()).GetString("_QX_"), id);

    host.preferences().DeleteAll();
    EXPECT_NE(GetUniqueIdentifier(), id);

    // A stored value is returned as it stands, even an empty one; a new id is made when the entry
    // is missing.
    host.preferences().SetString("_QX_", "");
    EXPECT_EQ(GetUniqueIdentifier(), "");
}

TEST_F(DeviceTest, TheInstallIdStandsInForAMissingOrForbiddenAdvertisingId) {
    const auto request = [](bool force) {
        // The starting word differs from any real id, so a callback that is not run shows up as a
        // mismatch.
        std::string delivered = "nothing";
        RequestAdvertisingIdentifier([&](std::string id) { delivered = std::move(id); }, force);
        EXPECT_EQ(GetAdvertisingIdentifier(), delivered);
        return delivered;
    };
    EXPECT_EQ(GetAdvertisingIdentifier(), "");
    EXPECT_EQ(request(false), GetUniqueIdentifier());

    host.device().advertisingId = AdvertisingId{"ad-1", true};
    // The earlier answer is kept although the device now has an advertising id; force makes it ask
    // again.
    EXPECT_EQ(request(false), GetUniqueIdentifier());
    EXPECT_EQ(request(true), "ad-1");

    host.device().advertisingId->trackingEnabled = false;
    // With tracking switched off, the device's own id must not be handed out, even on a forced
    // request.
    EXPECT_EQ(request(true), GetUniqueIdentifier());
}

TEST_F(DeviceTest, LocalesAreFolded) {
    // A script or region inside the language tag outweighs the country: zh-Hans in TW stays zh-cn,
    // and pt_BR in the US stays pt-br. The old code "in" becomes "id", and letter case is ignored.
    // Consent and China depend on the country, so zh in SG is not China.
    const struct {
        DeviceLocale device;
        const char* language;
        bool needsConsent;
        bool isChina;
    } cases[] = {
        {{"zh", "SG"}, "zh-cn", false, false},      {{"zh", "tw"}, "zh-tw", false, false},
        {{"zh", "CN"}, "zh-cn", false, true},       {{"zh_HK", ""}, "zh-tw", false, false},
        {{"zh-Hans", "TW"}, "zh-cn", false, false}, {{"in", "ID"}, "id", false, false},
        {{"pt_BR", "US"}, "pt-br", false, false},   {{"DE", "de"}, "de", true, false},
        {{"en", "GB"}, "en", true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.device.language + " " + each.device.country);
        host.device().userLocale = each.device;
        EXPECT_EQ(GetLanguageCode(true), each.language);
        EXPECT_EQ(IsGDPRCountry(), each.needsConsent);
        EXPECT_EQ(IsChina(), each.isChina);
    }
}

TEST_F(DeviceTest, TheCountryIsReadOnlyUntilThereIsOne) {
    // An empty country is asked for again, but once KR is known the later JP goes unnoticed.
    for (const auto& [device, known] : {std::pair{"", ""}, {"KR", "KR"}, {"JP", "KR"}}) {
        host.device().userLocale.country = device;
        EXPECT_EQ(GetCountryCode(), known);
    }
}

TEST_F(DeviceTest, StorePagesCarryTheEscapedId) {
    // An empty address opens nothing, which is why two pages are recorded below and not three. An
    // empty id stands for the application itself.
    OpenUrl("");
    OpenMarketForReview("");
    SetMarketAddress("https://store.example/{0}");
    // Letters, points and underscores stay, while é is escaped as its two UTF-8 bytes.
    OpenMarket("a.b_c&d é");
    EXPECT_THAT(host.device().openedUrls, ElementsAre("market://details?id=" + GetApplicationID(),
                                                      "https://store.example/a.b_c%26d%20%C3%A9"));
}

TEST_F(DeviceTest, TheActivityKnowsItsPackageAndFailsWhereItHasNoAnswer) {
    const std::string& application = host.device().facts().applicationId;
    const std::unique_ptr<BridgeObject> activity = GetCurrentActivity();
    EXPECT_EQ(GetPackageName(activity.get()), application);
    EXPECT_EQ(GetApplicationContext()->CallText("getPackageName"), application);
    EXPECT_EQ(GetApplicationID(), application);
    // An object that does not know the method throws instead of returning an empty text.
    EXPECT_THROW(GetPackageManager(activity.get())->CallText("getPackageName"), std::runtime_error);
    EXPECT_THROW(activity->CallObject("getContentResolver"), std::runtime_error);
}

TEST_F(DeviceTest, WhoWaitsForTheCloudServicesGoesOnOnceTheyAnswer) {
    host.device().holdsCloudServices = true;
    int answers = 0;
    CloudServices::Initialize(CloudServices::PRODUCTION, [&] { ++answers; });
    // The component sends its request when frames run, not when it is added, so the environment
    // can still be set after Add.
    SceneObject::Create("placed").Add<InitializeCloudServices>().environment = "staging";
    EXPECT_THAT(host.device().cloudEnvironments, ElementsAre("production"));
    RunFrames();
    EXPECT_THAT(host.device().cloudEnvironments, ElementsAre("production", "staging"));
    EXPECT_EQ(answers, 0);

    // Both requests are answered, but just the first came with a callback that counts.
    for (const auto& answer : host.device().heldCloudAnswers) answer();
    EXPECT_EQ(answers, 1);
}

TEST(StackTraceTest, FramesAreShortened) {
    // Without a known file the class name stands in and the line becomes 0, even where a number
    // was given. A line that is no frame is skipped, but a byte that is not valid UTF-8 empties
    // the whole result.
    const std::pair<const char*, const char*> cases[] = {
        {"Game.Board.Drop (int x) (at src/board:42)\nnoise\nGame.Flow.Run () (at src/flow:7)\n",
         "<board, L42> Game.Board:: Drop\n<flow, L7> Game.Flow:: Run\n"},
        {"Game.Board.Drop (int x)", "<Game.Board, L0> Game.Board:: Drop\n"},
        {"A.B () (at x/<filename unknown>:9)", "<A, L0> A:: B\n"},
        {"no frame \xFF\nGame.Board.Drop (int x)", ""},
        {"", ""},
    };
    for (const auto& [trace, text] : cases) EXPECT_EQ(ParseStackTraceToString(trace), text);
    // The pattern matches, but its method group took no part, so there is no frame.
    EXPECT_FALSE(ParseFrameString("(?<class>A)(?<method>B)?", "AC"));
}

TEST(PatternTest, EmptyMatchesEndAndMalformedPatternsThrow) {
    // The empty matches lie before a, before é and at the end. Stepping by bytes would split é and
    // find four.
    EXPECT_EQ(Pattern("x*").Matches("aé").size(), 3U);
    EXPECT_THROW(Pattern("("), std::invalid_argument);
}

TEST(Md5Test, MatchesTheStandardsVector) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace Tarvo
