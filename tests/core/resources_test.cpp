/*
 * Exercises the helpers for templates, textures, files in the data folder and external programs.
 * Most tests run in an engine fixture whose log collects errors and warnings; taking them empties
 * the list, so each check sees what came since the last one. StreamingAssetTest also gathers the
 * messages of failed file operations. The file tests depend on the order of their calls, since a
 * read can itself create the file that a later step looks at.
 */
#include <sys/stat.h>

#include "core/device/process_util.h"
#include "core/resources/primitives.h"
#include "core/resources/streaming_asset_util.h"
#include "core/resources/template_util.h"
#include "core/resources/texture_util.h"
#include "engine/base/files.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/draw/renderers/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using TemplateUtilTest = EngineTest;

TEST_F(TemplateUtilTest, InstancesArePlacedInTheWorld) {
    Template::Register("UI/Toast", [](SceneObject& root) { root.transform().SetLocalScale(3); });
    SceneObject& parent = TemplateUtil::CreateEmpty("Parent", nullptr, {10, 0, 0});
    parent.transform().SetLocalScale(2);

    // The position is a world one: under a parent at x = 10 with scale 2, (4, 2, 0) becomes ((4 -
    // 10) / 2, 2 / 2, 0) = (-3, 1, 0). The name is the last part of the path, and the template's
    // scale of 3 is kept in spite of the parent's 2.
    SceneObject& toast = TemplateUtil::Instantiate("UI/Toast", &parent, {4, 2, 0}, {0, 0, 90});
    EXPECT_EQ(toast.name(), "Toast");
    EXPECT_EQ(toast.parent(), &parent);
    EXPECT_TRUE(toast.activeInScene());
    EXPECT_EQ(toast.transform().localPosition(), Vec3(-3, 1, 0));
    EXPECT_EQ(toast.transform().scale(), Vec3(3));
    EXPECT_NEAR(toast.transform().eulerAngles().z, 90, 0.01);
}

TEST_F(TemplateUtilTest, AMissingResourceIsLogged) {
    EXPECT_FALSE(TemplateUtil::Load(""));
    EXPECT_FALSE(TemplateUtil::Load<int>("No/Number"));
    // Load reports a missing resource by its empty result, but Instantiate has nothing to return
    // and throws. Both write the same kind of log entry, and an empty path has its own.
    EXPECT_THROW(TemplateUtil::Instantiate("No/Thing", nullptr), std::logic_error);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("[TARVO::TemplateUtil] Load:: res=",
                            "[TARVO::TemplateUtil] Load:: not loaded, res=No/Number",
                            "[TARVO::TemplateUtil] Load:: not loaded, res=No/Thing"));
}

TEST_F(TemplateUtilTest, ObjectsAreFoundBeforeTheyAreCreated) {
    Transform& root = TemplateUtil::GetOrCreateTransform("Root/Child");
    EXPECT_EQ(root.object().name(), "Child");
    EXPECT_EQ(&TemplateUtil::GetOrCreateTransform("Child"), &root);

    // With a parent given, the path is not split: one direct child is made, named "a/b" with the
    // slash in it. Without a parent, "Root/Child" above names two levels.
    Transform& slashed = TemplateUtil::GetOrCreateTransform("a/b", root.object());
    EXPECT_EQ(slashed.parent(), &root);
    EXPECT_EQ(&TemplateUtil::GetOrCreateTransform("a/b", root.object()), &slashed);

    EXPECT_EQ(TemplateUtil::RenameTransform("Child", "Renamed"), &root);
    // The old name is gone after the first call, so nothing is found and the result is null.
    EXPECT_EQ(TemplateUtil::RenameTransform("Child", "Again"), nullptr);
}

TEST_F(TemplateUtilTest, PrimitivesShareTheirMeshAndCanBeTurnedGray) {
    SceneObject::Create("Camera").Add<Camera>();
    for (const Primitive kind : {Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder,
                                 Primitive::Cube, Primitive::Quad}) {
        SceneObject& object = TemplateUtil::CreatePrimitive(kind, true);
        SCOPED_TRACE(object.name());
        auto& renderer = *object.Get<MeshRenderer>();
        EXPECT_EQ(renderer.mesh, TemplateUtil::GetPrimitiveMesh(kind));
        // The ray runs 0.4 off the centre, so it tells whether the collider fills the shape and
        // not just its middle.
        EXPECT_TRUE(Collider::FirstAlong({0.4F, 0, -5}, {0.4F, 0, 5}));
        renderer.color = {1, 0, 0, 1};
        EXPECT_EQ(Drawing::Capture().At(280, 470), (Pixel{255, 0, 0, 255}));
        // The gray texture is a clone that goes to this object. Pure red turns into 0.299 * 255 =
        // 76.
        EXPECT_EQ(TextureUtil::ChangeColorIntoGray(object)->name, "Default_Clone");
        EXPECT_EQ(Drawing::Capture().At(280, 470), (Pixel{76, 76, 76, 255}));
        // Removed at once, so that the next shape is captured on its own.
        object.DestroyNow();
    }
    EXPECT_FALSE(TextureUtil::ChangeColorIntoGray(SceneObject::Create("Empty")));
}

TEST(TextureUtilTest, ScalingSamplesLowerLeftCornersAndTheGrayCopyFollowsChanges) {
    const Pixel black{0, 0, 0, 255};
    const TexturePtr texture = TextureUtil::CreateTexture2D(1, 2, Colors::BLACK);
    EXPECT_EQ(texture->Gray().Read().At(0, 0), black);
    // The gray copy was already made above, so it has to be brought up to date by this write:
    // 0.299 * 200 rounds to 60.
    texture->Write(Image({1, 1}, {200, 0, 0, 255}), {0, 0});
    EXPECT_EQ(texture->Gray().Read().At(0, 0), (Pixel{60, 60, 60, 255}));
    // The size stays the same, yet the pixels change, because sampling is at corners and not at
    // centres. One sample falls on the edge between the two rows and mixes them, (200 + 0) / 2 =
    // 100; the other lies on the outer edge of the black row and stays black.
    EXPECT_THAT(TextureUtil::ScaleTexture(*texture, 1, 2)->Read().pixels,
                ElementsAre(Pixel{100, 0, 0, 255}, black));
}

class StreamingAssetTest : public EngineTest {
protected:
    StreamingAssetTest() {
        // The hook is shared by the whole namespace, so each fixture puts in its own, which writes
        // to its own list.
        StreamingAssetUtil::onFailure = [this](const std::string&, const std::string& message) {
            failures.push_back(message);
        };
    }

    std::vector<std::string> failures;
};

using namespace StreamingAssetUtil;

TEST_F(StreamingAssetTest, AShippedFileIsCopiedOnFirstUse) {
    const auto shipped = ReadFile(host.assetFolder() / "fonts/latin.ttf");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(ReadBytes("fonts/latin.ttf"), shipped);
    EXPECT_TRUE(IsExists("fonts/latin.ttf"));

    EXPECT_EQ(WriteText("fonts/latin.ttf", "mine"), dataFolder.path() / "fonts/latin.ttf");
    EXPECT_EQ(ReadText("fonts/latin.ttf"), "mine");
    // Passing true fetches the shipped file again and gives up the text written over it.
    EXPECT_EQ(ReadBytes("fonts/latin.ttf", true), shipped);
}

TEST_F(StreamingAssetTest, AFileThatShipsNowhereLeavesAnEmptyCopy) {
    // The first read reports that nothing was found but leaves an empty file behind. From then on
    // the file exists and reads as empty text, so the absence is told just once, unless true asks
    // for a fresh copy.
    EXPECT_EQ(ReadBytes("missing"), std::nullopt);
    EXPECT_TRUE(IsExists("missing"));
    EXPECT_EQ(ReadBytes("missing"), "");
    EXPECT_EQ(ReadText("gone/deep", true), std::nullopt);
    EXPECT_EQ(ReadText("gone/deep"), "");
}

TEST_F(StreamingAssetTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    WriteText("cache/file", "old");
    {
        const FullDisk full;
        EXPECT_EQ(WriteText("cache/file", "new"), std::nullopt);
    }
    EXPECT_THAT(failures, ElementsAre(HasSubstr("cache/file")));
    EXPECT_EQ(ReadText("cache/file"), "old");
    // A single entry in the folder shows that the failed write left no partial file next to the
    // old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder.path() / "cache"), {}), 1);
}

TEST_F(StreamingAssetTest, NoPathLeavesTheDataFolder) {
    const TempFolder outside;
    const fs::path victim = outside.path() / "file";
    WriteFileWhole(victim, "private");
    // One path is absolute, the other climbs out of the data folder with ".." steps.
    for (const fs::path& path : {victim, victim.lexically_relative(dataFolder.path())}) {
        EXPECT_EQ(ReadText(path, true), std::nullopt);
        EXPECT_EQ(WriteText(path, "spoilt"), std::nullopt);
        RemoveFile(path);
    }
    EXPECT_EQ(ReadFile(victim), "private");
    // Each read tried to leave its empty copy, and each write failed.
    EXPECT_THAT(failures, SizeIs(4));
}

TEST_F(StreamingAssetTest, OnlyPlainFilesAreWrittenOrReplaced) {
    struct Case {
        std::string inTheWay;
        fs::file_type type;
        std::string kind;
    };
    // A write to "file" goes by way of "file.part", so something in the way at either name must
    // stop it. Opening a named pipe to write would wait for a reader, and the test would hang
    // instead of failing.
    for (const Case& each : {Case{"file", fs::file_type::fifo, "a named pipe"},
                             Case{"file.part", fs::file_type::fifo, "a named pipe"},
                             Case{"file", fs::file_type::directory, "a folder"}}) {
        SCOPED_TRACE(each.inTheWay);
        const fs::path path = dataFolder.path() / each.inTheWay;
        if (each.type == fs::file_type::fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            fs::create_directory(path);
        }
        EXPECT_EQ(WriteText("file", "new"), std::nullopt);
        EXPECT_THAT(failures, ElementsAre(HasSubstr(each.kind)));
        // Whatever was in the way is still there and of the same type.
        EXPECT_EQ(fs::status(path).type(), each.type);
        fs::remove(path);
        failures.clear();
    }
}

TEST_F(StreamingAssetTest, RemovingFilesSparesSubFolders) {
    WriteText("cache/a", "");
    WriteText("cache/sub/b", "");
    RemoveFiles("cache");
    EXPECT_FALSE(IsExists("cache/a"));
    EXPECT_TRUE(IsExists("cache/sub/b"));
    EXPECT_THROW(RemoveFiles("missing"), fs::filesystem_error);
}

TEST_F(StreamingAssetTest, TextsFollowTheirByteOrderMark) {
    // The same letter in UTF-8 without and with a mark, UTF-16 in both byte orders and
    // little-endian UTF-32. The last mark begins with the same two bytes as the third text's, so
    // the longer one has to be tried first. The s suffix keeps the zero bytes, at which a plain
    // literal would be cut off.
    for (const std::string& bytes : {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s,
                                     "\xFF\xFE\0\0\xE9\0\0\0"s}) {
        WriteBytes("text", bytes);
        EXPECT_EQ(ReadText("text"), "é");
    }
}

using ProcessUtilTest = EngineTest;

TEST_F(ProcessUtilTest, AProgramThatFillsAPipeStillEnds) {
    // 300000 bytes are more than a pipe usually holds, so the program would block for ever if its
    // output were not read while it runs.
    ProcessUtil::CallExternalProgram("sh", R"(-c "yes '' | head -c 300000; echo 1; echo oh >&2")");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("oh\n\n"));
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(HasSubstr("[CALL External Program] sh"), "SUCCESS"));
}

TEST_F(ProcessUtilTest, FailuresAreLoggedAndNoShellIsInvolved) {
    ProcessUtil::CallExternalProgram("echo", "$HOME; \"a  b\"");
    // The variable and the semicolon arrive untouched, while the quotes still group "a  b" into
    // one argument. echo itself succeeds, yet the entry says FAIL, so the exit status alone does
    // not decide the verdict.
    EXPECT_EQ(log.TakeWarnings().back(), "FAIL\n\n$HOME; a  b\n\n");
    ProcessUtil::CallExternalProgram("no-such-program", "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no-such-program")));
}

}  // namespace
}  // namespace Tarvo
