/*
 * Exercises the services that stand between the game and its device: file providers, sharing,
 * reminders, screenshots and diagnostics. The fixtures are plain aliases of the engine fixture,
 * whose temporary data folder, host and log the tests read back. Failures are provoked with a full
 * disk or a missing file, and are expected as empty results or log lines, while a path outside the
 * data folder and a runaway loop throw. Services reached through a shared instance have to be
 * driven by frames before the host shows their effect.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/draw/pictures/image_file.h"
#include "engine/widgets/widget_panel.h"
#include "services/diagnostics/infinite_loop_detector.h"
#include "services/diagnostics/memory_profiler.h"
#include "services/diagnostics/screen_shot_maker.h"
#include "services/diagnostics/stopwatch_scope.h"
#include "services/files/persistent_asset_provider.h"
#include "services/files/resource_asset_provider.h"
#include "services/files/streaming_asset_provider.h"
#include "services/notifications/local_notification_control.h"
#include "services/share/social_share.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Tarvo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

using FileProviderTest = EngineTest;

TEST_F(FileProviderTest, AFailedWriteIsAFailureAndKeepsTheOldFile) {
    auto& files = *PersistentAssetProvider::impl;
    // A write doesn't create the folder it needs: the first fails while "a" is missing, and the
    // same path works once the folder exists.
    EXPECT_EQ(files.WriteText("a/note", "x"), std::nullopt);
    files.CreateDirectory("a/b");
    EXPECT_EQ(files.WriteText("a/note", "old"), dataFolder.path() / "a/note");
    {
        // The disk is full just for this scope. The old text must survive the failed write, so a
        // write may not empty the file before the new bytes are stored.
        const FullDisk fullDisk;
        EXPECT_EQ(files.WriteBytes("a/note", "new"), std::nullopt);
    }
    EXPECT_EQ(files.ReadText(dataFolder.path() / "a/note"), "old");

    files.WriteText("a/b/deep", "x");
    // Files directly in the folder go, while those in its subfolders stay.
    files.RemoveFiles("a");
    EXPECT_EQ(files.ReadBytes("a/note"), std::nullopt);
    EXPECT_TRUE(files.IsExists("a/b/deep"));
}

TEST_F(FileProviderTest, NoPathLeavesTheDataFolder) {
    auto& files = *PersistentAssetProvider::impl;
    const fs::path& folder = dataFolder.path();
    EXPECT_EQ(files.GetRealPath("a/note"), folder / "a/note");
    EXPECT_EQ(files.GetRealPath(folder / "a/note"), folder / "a/note");

    const TempFolder outside;
    const fs::path victim = outside.path() / "file";
    WriteFileWhole(victim, "private");
    // Three ways out are tried: an absolute path, a relative one that climbs from the data folder,
    // and one that first enters "a" and climbs from there. Checking just the first component would
    // let the last one through.
    for (const fs::path& path : {victim, victim.lexically_relative(folder),
                                 fs::path("a") / victim.lexically_relative(folder / "a")}) {
        // GetRealPath throws, but the calls built for everyday use report a plain failure instead,
        // and the removal does nothing. The victim's text is compared at the end because a removal
        // has no result to check.
        EXPECT_THROW(files.GetRealPath(path), fs::filesystem_error) << path;
        EXPECT_FALSE(files.IsExists(path));
        EXPECT_EQ(files.ReadBytes(path), std::nullopt);
        EXPECT_EQ(files.WriteBytes(path, "spoilt"), std::nullopt);
        files.RemoveFile(path);
    }
    EXPECT_EQ(ReadFile(victim), "private");
}

// The order of calls matters here: the first read finds nothing yet leaves an empty copy, so the
// second read gives "" instead of nullopt. A touch with true discards that copy again.
TEST_F(FileProviderTest, AReadOfAFileThatShipsNowhereLeavesAnEmptyCopyButATouchDoesNot) {
    auto& files = *StreamingAssetProvider::impl;
    EXPECT_FALSE(files.Touch("missing", false));
    EXPECT_FALSE(files.IsExists("missing"));
    EXPECT_EQ(files.ReadText("missing", false), std::nullopt);
    EXPECT_TRUE(files.IsExists("missing"));
    EXPECT_EQ(files.ReadText("missing", false), "");
    EXPECT_FALSE(files.Touch("missing", true));
    EXPECT_FALSE(files.IsExists("missing"));
    {
        const FullDisk fullDisk;
        // This file does ship, so the touch fails solely because its copy can't be written.
        EXPECT_FALSE(files.Touch("settings.json", false));
    }
    files.WriteText("settings.json", "mine");
    // With false an existing copy is kept, even one the player's data has changed; with true it is
    // replaced by the shipped bytes.
    EXPECT_TRUE(files.Touch("settings.json", false));
    EXPECT_EQ(files.ReadText("settings.json", false), "mine");
    EXPECT_TRUE(files.Touch("settings.json", true));
    EXPECT_EQ(files.ReadBytes("settings.json", false),
              ReadFile(files.GetRealPath("settings.json")));
}

TEST_F(FileProviderTest, ResourcesAreInstantiatedOrLogged) {
    using namespace ResourceAssetProvider;
    // These templates build an object without an AudioSource, which is a different failure from a
    // name that isn't registered, and is logged differently.
    for (const char* silent : {"Sounds/Mute", "Mute"})
        Template::Register(silent, [](SceneObject&) {});
    Template::Register("Sounds/Tune",
                       [](SceneObject& root) { root.Add<AudioSource>().clip = "BGM_title"; });
    const AudioSource* source = CreateAudioSource(nullptr, "Tune", "Sounds");
    ASSERT_TRUE(source);
    // The object is named after the asset alone, without its folder.
    EXPECT_EQ(source->name(), "Tune");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(host.audio().loaded, ElementsAre("BGM_title"));

    EXPECT_FALSE(CreateSceneObject(""));
    EXPECT_FALSE(Load<TexturePtr>("Tune", "Sounds"));
    EXPECT_FALSE(CreateAudioSource(nullptr, "Mute", "Sounds"));
    EXPECT_FALSE(CreateAudioSource(nullptr, "Mute"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("[KIBRA::ResourceAssetProvider] Load:: name=",
                            EndsWith("Load:: not loaded, path=Sounds, name=Tune"),
                            EndsWith("obj.AudioSource is null, path=Sounds, name=Mute"),
                            EndsWith("obj.AudioSource is null, path=, name=Mute")));
}

TEST_F(FileProviderTest, ASharedPictureIsStoredAsAPngAndSharingDoesNothing) {
    const Image picture({2, 1}, {255, 68, 68, 255});
    SocialShare::Share(picture, "message", "title");
    SocialShare::Share("message", "title");
    const auto file = SocialShareImpl::WriteImage(picture, "share/picture.png");
    ASSERT_EQ(file, dataFolder.path() / "share/picture.png");
    EXPECT_EQ(DecodeImage(ReadFile(*file).value_or("")), picture);
    // From here on nothing can be stored, so writing over the existing picture has to give nullopt
    // rather than the path.
    const FullDisk fullDisk;
    EXPECT_EQ(SocialShareImpl::WriteImage(picture, "share/picture.png"), std::nullopt);
}

using NotificationTest = EngineTest;

TEST_F(NotificationTest, RemindersStillAheadAreScheduledInOrderWhileInTheBackground) {
    auto& control = LocalNotificationControl::instance();
    control.Init();
    // The delays are out of order and one lies in the past. The past one is dropped, and the rest
    // are numbered by due time: 30 s gets id 0 and 120 s gets id 1.
    for (const auto delay : {120s, -5s, 30s}) {
        control.AddNotificationData({"Soup", "is ready", "pot", DateTime::Now() + delay});
    }
    host.input().NotifyPause(true);
    RunFrames();
    const std::string& application = host.device().facts().applicationId;
    EXPECT_THAT(host.device().notifications,
                ElementsAre(FieldsAre(0, 30s, "Soup", "is ready", "is ready", true, "", true, true,
                                      "", "pot", 16729156, application, "default"),
                            FieldsAre(1, 120s, _, _, _, _, _, _, _, _, _, _, _, _)));
    // Coming back to the foreground withdraws the scheduled reminders, so none appears while the
    // game is being played.
    host.input().NotifyPause(false);
    RunFrames();
    EXPECT_THAT(host.device().notifications, IsEmpty());
}

using DiagnosticsTest = EngineTest;

TEST_F(DiagnosticsTest, CropsAndOverlaysFollowTheirAnchors) {
    using namespace ScreenShotOptionExtension;
    using enum ScreenShotOption::AnchorHorizontal;
    using enum ScreenShotOption::AnchorVertical;
    // The default area is centred: (320 - 192) / 2 = 64 across and (693 - 277) / 2 = 208 down.
    EXPECT_EQ(Crop({}, {320, 693}), (ScreenShotArea{64, 208, 192, 277}));
    // Half of 100 by 200 is 50 by 100. The area touches the right edge, as 50 + 50 = 100, and its
    // y of 50 is a quarter of the height.
    EXPECT_EQ(Crop({0.5F, 0.5F, Right, 0.25F, Top, 0.25F}, {100, 200}),
              (ScreenShotArea{50, 50, 50, 100}));
    // An overlay of 20 by 40 leaves 80 by 160 free. The expected corner lies a quarter of that in
    // from the right, 80 - 20 = 60, and half of it down, 80.
    EXPECT_EQ(Place({1, 1, Right, 0.25F, Top, 0.5F}, {100, 200}, {20, 40}),
              (ScreenShotArea{60, 80, 20, 40}));

    auto& maker = SceneObject::Create("Maker").Add<ScreenShotMaker>();
    // A screen of 1080 by 2340 is taken at a width of 320, which makes it 320 * 2340 / 1080 = 693
    // high; the default crop of that is 192 by 277.
    EXPECT_EQ(maker.TakeCroppedScreenShot(1080, 2340).size, Vec2i(192, 277));

    maker.crop = {1, 1};
    maker.merge = {1, 1, Center, 0, Top, 0};
    // Stretched to the full width of 320, the overlay of 100 by 50 becomes 160 high and covers
    // rows 0 to 159. White with an alpha of 51 over black gives 255 * 51 / 255 = 51, and row 160
    // stays black.
    maker.overlay = std::make_shared<Texture>(Image({100, 50}, {255, 255, 255, 51}));
    const Image picture = maker.TakeCroppedScreenShot(1080, 2340);
    EXPECT_EQ(picture.size, Vec2i(320, 693));
    EXPECT_EQ(picture.At(319, 159).r, 51);
    EXPECT_EQ(picture.At(319, 160).r, 0);
}

TEST_F(DiagnosticsTest, ALoopIsDetectedAtItsThousandAndSecondTurn) {
    // The limit is passed on call 1002 with the same arguments; 1001 calls go through.
    for (int i = 0; i < 1001; ++i) InfiniteLoopDetector::Detect("Spin", "a.cpp", 3);
    EXPECT_THROW(InfiniteLoopDetector::Detect("Spin", "a.cpp", 3), std::runtime_error);
    EXPECT_NO_THROW(InfiniteLoopDetector::Detect());
}

TEST_F(DiagnosticsTest, AScopeReportsOnceToItsOwnListenerOrToAll) {
    std::string heard;
    StopwatchScope::OnComplete().AddListener(
        [&](const std::string& name, auto) { heard += "all:" + name; });
    StopwatchScope("a").Dispose();
    // A listener of its own replaces the shared one, so "all:b" isn't heard. The temporaries are
    // destroyed right after Dispose, and that must not report a second time.
    StopwatchScope("b", [&](const std::string& name, auto) { heard += " own:" + name; }).Dispose();
    EXPECT_EQ(heard, "all:a own:b");
}

TEST_F(DiagnosticsTest, TheMemoryOverlayDescribesTheProcess) {
    auto& profiler = SceneObject::Create("Panel").Add<WidgetPanel>().object().Add<MemoryProfiler>();
    RunFrames(2);
    // The pattern wants a first digit from 1 to 9, so a figure of "0.0 MB" would fail.
    EXPECT_THAT(profiler.content(), ContainsRegex("System Used: [1-9][0-9]*\\.[0-9] MB"));
}

}  // namespace
}  // namespace Tarvo
