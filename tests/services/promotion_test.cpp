/*
 * Follows a cross promotion from its catalogue to a playing tile and its link, and tests the
 * catalogue on its own. The first fixture serves a catalogue whose single app points at a clip on
 * the same server, then runs the real screens until the tile can be clicked. The second feeds
 * catalogue texts straight to PromotionControl, whose data is shared and outlives a call, so
 * reading an empty text serves as its reset. Counting the requests received shows what came from
 * the cache.
 */
#include <gmock/gmock.h>

#include "core/text/md5.h"
#include "engine/draw/pictures/texture.h"
#include "engine/widgets/texture_widget.h"
#include "platform/video/module_video_decoder.h"
#include "services/http/exchange.h"
#include "services/http/request_util.h"
#include "services/promotion/promotion_control.h"
#include "services/promotion/widget_cross_promotion.h"
#include "services/test_server.h"
#include "services/tiny_clip.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "support/board_test.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

using namespace testing;
using enum TestServer::Delivery;

class PromotionTest : public BoardTest {
protected:
    // Has to run before the scene that shows the tile, since it sets the address the catalogue is
    // loaded from. The clip is served first because its URL goes into the catalogue. Calling it
    // again replaces the answers on the same two paths.
    void Offer(TestServer::Answer clip, const std::string& link = "https://games.example/soup") {
        const std::string catalogue =
            fmt::format(R"({{"p":[{{"a":"soup","n":"Soup Race","l":"{}","c":"{}"}}]}})", link,
                        server.Serve("/clips/soup.mp4", std::move(clip)));
        GameSettings::instance().crossPromotionDataUri =
            server.Serve("/common-m12.json", {catalogue});
    }

    void Await(const auto& isDone) {
        StepUntil([this] { driver.RunFrames(); }, isDone);
    }

    void AwaitTile() {
        Await([] { return CanClick("btnOpen"); });
    }

    // Waits for the old controller to be gone before looking for the button; otherwise the old
    // scene's button would satisfy the wait.
    void ReloadTitle() {
        const Ref<UINavigationController> old = UINavigationController::instance();
        old->ReloadScene();
        RunUntil([&] { return !old; }, "the next scene");
        WaitForButton("btnPlay");
    }

    static WidgetCrossPromotion& Tile() {
        return *UINavigationController::instance()
                    ->object()
                    .GetAllInBranch<WidgetCrossPromotion>(Search::IncludeInactive)
                    .at(0);
    }

    TestServer server;
    // A cached clip is named after the MD5 of its file name, not of its whole URL.
    std::filesystem::path clipFile = folder.path() / (Md5Hex("soup.mp4") + ".mp4");
};

TEST_F(PromotionTest, TheTilePlaysItsClipInALoopOpensItsLinkAndComesFromTheCacheNextTime) {
    Offer({MakeTinyClip()});
    GoToTitle();
    AwaitTile();
    // Runs some frames and then reads the red of one pixel of the clip's picture.
    const auto brightnessAfter = [&](int frames) {
        driver.RunFrames(frames);
        return int{Tile().texVideo->mainTexture()->Read().At(69, 49).r};
    };
    const int early = brightnessAfter(8);
    EXPECT_GT(brightnessAfter(30), early + 80);
    // This reading comes 60 frames after the first. The pixel has brightened by more than 80 in
    // between and is back at its first value, which shows that the clip has begun again.
    EXPECT_EQ(brightnessAfter(30), early);

    Click("btnOpen");
    EXPECT_THAT(driver.host().device().openedUrls, ElementsAre("https://games.example/soup"));
    EXPECT_THAT(Analytics(), ContainsRegex("CROSSPROMOTION_VIEW.*CROSSPROMOTION_CLICK"));
    // One showing counts as one view, however often the clip loops.
    EXPECT_THAT(Analytics(), Not(ContainsRegex("CROSSPROMOTION_VIEW.*CROSSPROMOTION_VIEW")));

    ReloadTitle();
    AwaitTile();
    EXPECT_TRUE(exists(clipFile));
    // The two requests are the first scene's catalogue and clip; the reload added none.
    EXPECT_EQ(server.received().size(), 2);
}

TEST_F(PromotionTest, TheGameOverDialogHasATileToo) {
    Offer({MakeTinyClip()});
    Load("0;2:0:6", "0:1");
    UINavigationController::instance()->PushPanel(PanelType::GAME_OVER);
    AwaitTile();
    Click("btnOpen");
    // The pattern stays within one line, so the panel's name must belong to the click itself.
    EXPECT_THAT(Analytics(), ContainsRegex("CROSSPROMOTION_CLICK[^\n]*game_over"));
}

TEST_F(PromotionTest, TheCatalogueCannotOpenLocalFiles) {
    // The link comes from a downloaded file, so its scheme is checked on a click: the tile still
    // appears, but the device is asked to open nothing.
    Offer({MakeTinyClip()}, "file:///etc/passwd");
    GoToTitle();
    AwaitTile();
    Click("btnOpen");
    EXPECT_THAT(driver.host().device().openedUrls, IsEmpty());
}

TEST_F(PromotionTest, ABadDownloadLeavesNoTileAndNoFile) {
    Offer({MakeTinyClip(), 200, Truncated});
    GoToTitle();
    // A failed download has no visible sign, so its entry in the analytics is what ends the wait.
    Await([&] { return Analytics().find("RequestUtil.ByteAsync2") != std::string::npos; });
    EXPECT_FALSE(exists(clipFile));

    // These answers arrive whole but aren't playable: nothing, no video, and the first 300 bytes
    // of a real clip. The callback must still be called, and with false, and the file must not
    // remain in the cache.
    for (const std::string& bytes :
         {std::string(), std::string("rubbish"), MakeTinyClip().substr(0, 300)}) {
        Offer({bytes});
        std::optional<bool> isShown;
        Tile().Show([&](bool shown) { isShown = shown; }, false);
        Await([&] { return isShown.has_value(); });
        EXPECT_FALSE(*isShown || CanClick("btnOpen") || exists(clipFile));
    }
}

TEST_F(PromotionTest, ASceneChangeAndAQuitInMidDownloadAreClean) {
    // The clip's answer never comes, so its download is still open when the scene is reloaded. The
    // catalogue is cached by then, which makes the third request the new scene's try at the clip.
    // That one is open when the test ends.
    Offer({"", 200, Never});
    GoToTitle();
    Await([&] { return server.received().size() == 2; });
    ReloadTitle();
    Await([&] { return server.received().size() == 3; });
    EXPECT_FALSE(CanClick("btnOpen"));
}

TEST_F(PromotionTest, APlayerWithoutAdsIsNeitherCountedNorShownAnything) {
    Offer({""});
    driver.Set("_AGREEMENT_SHOW", 1);
    driver.RunFrames(10);
    // The purchase is made before the title is waited for, so that the title never starts a
    // promotion for this player.
    GameData::instance().SetPurchasedNoAds();
    WaitForButton("btnPlay");
    driver.RunFrames(60);
    EXPECT_EQ(GameData::instance().GetCrossPromotionCount("common"), -1);
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(PromotionTest, WithoutTheModuleNoClipOpens) {
    ModuleVideoDecoder decoder(folder.path() / "missing.so");
    EXPECT_FALSE(decoder.IsAvailable());
    EXPECT_FALSE(decoder.Open(clipFile));
    // Both calls above run into the missing module, yet there is a single warning.
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
}

class CatalogueTest : public EngineTest {
protected:
    // Gives the text to PromotionControl by way of a file and tells whether it holds any app
    // afterwards. The result stays in force for the calls that follow.
    bool Read(const std::string& text) {
        const std::filesystem::path file = dataFolder.path() / "catalogue";
        WriteFileWhole(file, text);
        PromotionControl::FetchData(file, {});
        return PromotionControl::hasData();
    }

    // Makes 700 picks, a multiple of the weights' sum of 7 below. The catalogue must hold an app,
    // as the pick is dereferenced unchecked.
    static int TimesPicked(const std::string& appId, bool notInstalled) {
        int count = 0;
        for (int i = 0; i < 700; ++i) count += PromotionControl::Get(notInstalled)->appId == appId;
        return count;
    }
};

TEST_F(CatalogueTest, OneThatIsMalformedOrNamesOnlyThisGameHasNoData) {
    for (const char* text :
         {"", "[]", "{}", R"({"p":3})", R"({"p":[null]})", R"({"p":[{"w":"x"}]})",
          R"({"p":[{"n":"\u1)", R"({"p":[{"a":"games.tarvo.kitchen"}]})", R"({"p":[{},[x]]})",
          R"({"p":[{"n":{"x"}}]})", R"({"p":[{"n":"Soup"}})"}) {
        // Sound data is loaded before each bad text, so an empty result proves that the bad text
        // cleared it. An app without any fields is enough to count as data.
        EXPECT_TRUE(Read(R"({"p":[{}]})"));
        EXPECT_FALSE(Read(text)) << text;
        EXPECT_FALSE(PromotionControl::Get(false));
    }
    // What is broken outside the list of apps leaves them as they are.
    EXPECT_TRUE(Read(R"({"x":{"y"},"p":[{"i":"a"}],"z":tru})"));
    EXPECT_EQ(PromotionControl::Get(false)->appId, "a");
}

TEST_F(CatalogueTest, AppsArePickedByWeightOrEvenlyAmongThoseNotInstalled) {
    Read(R"({"p":[{"i":"a","w":0},{"i":"b","w":1},{"i":"c","w":5}]})");
    // A weight of 0 counts as 1, so the sum is 1 + 1 + 5 = 7: "a" is due 700 / 7 = 100 picks and
    // "c" 500.
    EXPECT_NEAR(TimesPicked("a", false), 100, 40);
    EXPECT_NEAR(TimesPicked("c", false), 500, 50);
    host.device().installedApplications = {"c"};
    EXPECT_EQ(TimesPicked("c", true), 0);
    host.device().installedApplications = {"a", "b", "c"};
    // With nothing left to install, the choice is even among all three and ignores the weights:
    // 700 / 3 = 233.
    EXPECT_NEAR(TimesPicked("c", true), 233, 50);

    // The sum of these weights doesn't fit 32 signed bits; each app must still get about half of
    // the picks.
    Read(R"({"p":[{"i":"a","w":2147483647},{"i":"b","w":2147483647}]})");
    EXPECT_NEAR(TimesPicked("a", false), 350, 60);
}

TEST_F(CatalogueTest, AppsAreListedByRewardAndExtraAndMarkedForGood) {
    Read(R"({"p":[{"i":"a","r":1},{"i":"b","r":1,"e":"x"},{"i":"c","e":"y"}]})");
    const auto ids = [](const std::vector<PromotionInfo>& apps) {
        std::string text;
        for (const PromotionInfo& app : apps) text += app.appId;
        return text;
    };
    EXPECT_EQ(ids(PromotionControl::GetAll(1)), "ab");
    // A bool selects another overload than the number 1 does: it lists the apps that have an
    // extra, and gives the same for true and false.
    EXPECT_EQ(ids(PromotionControl::GetAll(true)), "bc");
    EXPECT_EQ(ids(PromotionControl::GetAll(false)), "bc");
    EXPECT_EQ(ids(PromotionControl::GetAll(1, true)), "b");
    EXPECT_EQ(PromotionControl::Get("c")->extra, "y");
    EXPECT_FALSE(PromotionControl::Get("d"));

    EXPECT_FALSE(PromotionControl::IsMarked("b"));
    PromotionControl::MarkApp("b");
    EXPECT_TRUE(PromotionControl::IsMarked("b"));
    EXPECT_FALSE(PromotionControl::IsMarked("a"));
    // Clears the list of apps but not the marks, which are kept apart from the catalogue.
    Read("");
    EXPECT_EQ(ids(PromotionControl::GetAll(1)), "");
    EXPECT_TRUE(PromotionControl::IsMarked("b"));
}

TEST_F(CatalogueTest, ItIsDownloadedOnceADayAndReplacesYesterdays) {
    TestServer server;
    const std::string url = server.Serve("/common-m12.json", {R"({"p":[{}]})"});
    // The day is a part of the URL, and so of the cache's key. The data in memory is cleared
    // first, as a new launch would find it.
    const auto launchOn = [&](const std::string& day) {
        Read("");
        PromotionControl::CheckData(url + day, {});
        StepUntil([this] { RunFrames(); }, PromotionControl::hasData);
    };
    launchOn("?c=1");
    launchOn("?c=1");
    EXPECT_EQ(server.received().size(), 1);
    EXPECT_TRUE(RequestUtil::IsCached(url + "?c=1"));
    launchOn("?c=2");
    // Storing the new day's catalogue removes the file of the day before, so old ones don't pile
    // up.
    EXPECT_FALSE(RequestUtil::IsCached(url + "?c=1"));
    EXPECT_TRUE(RequestUtil::IsCached(url + "?c=2"));
}

TEST_F(CatalogueTest, OnlyACatalogueThatParsesIsCachedAndABrokenCacheIsFetchedAgain) {
    TestServer server;
    const std::string url = server.Serve("/common-m12.json", {"rubbish"}) + "?c=1";
    const std::filesystem::path cacheFile = RequestUtil::GetCacheFilepath(url);
    // Unlike a wait for data, this waits for the callback, because a launch may rightly end
    // without data.
    const auto launch = [&] {
        Read("");
        std::optional<bool> result;
        PromotionControl::CheckData(url, [&](bool hasData) { result = hasData; });
        StepUntil([this] { RunFrames(); }, [&] { return result.has_value(); });
        return *result;
    };
    EXPECT_FALSE(launch());
    // Well-formed JSON, but its filler alone is as long as the limit for texts, so the size is
    // what gets it refused.
    server.Serve("/common-m12.json",
                 {R"({"p":[{}],"x":")" + std::string(AnswerLimit::TEXT, 'x') + R"("})"});
    EXPECT_FALSE(launch());
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("bytes, and is refused: " + url)));
    EXPECT_FALSE(exists(cacheFile));

    server.Serve("/common-m12.json", {R"({"p":[{}]})"});
    EXPECT_TRUE(launch());
    for (const char* stale : {"", "rubbish"}) {
        WriteFileWhole(cacheFile, stale);
        // An empty cache file is fetched anew within the same launch. One with rubbish makes that
        // launch fail and is removed, so the next launch fetches again.
        EXPECT_EQ(launch(), *stale == '\0');
        EXPECT_TRUE(launch());
    }
    // Three downloads before the loop, and one for each stale file; the other launches used the
    // cache or failed on it.
    EXPECT_EQ(server.received().size(), 5);
    EXPECT_TRUE(exists(cacheFile));
}

}  // namespace
}  // namespace Tarvo
