/*
 * Draws small scenes without a window and reads single pixels back to find out what ended up on
 * top. The fixture sets up a screen of 72 x 128 pixels and one camera, and the tests add plain
 * coloured squares to its scene. Sorting, groups, cameras and coordinates are checked this way.
 * The later tests cover when a frame is presented at all, and how atlases and picture files are
 * loaded, refused and reported.
 */
#include "engine/draw/drawing.h"

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/pictures/image_file.h"
#include "engine/draw/pictures/texture.h"
#include "engine/draw/renderers/sorting_group.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class DrawingTest : public EngineTest {
protected:
    // A small screen of fixed size keeps captures cheap and gives known pixel positions.
    DrawingTest() { host.display().Resize({72, 128}); }

    /// A square of one world unit.
    static SpriteRenderer& AddSquare(SceneObject& parent, Pixel color) {
        auto& renderer = parent.AddChild("square").Add<SpriteRenderer>();
        // A texture of 4 x 4 pixels at 4 pixels a unit makes one unit, and the pivot {2, 2}
        // centres it. Each square has a texture of its own, so writing to one leaves the others
        // alone.
        renderer.sprite =
            std::make_shared<Sprite>(Sprite{"square",
                                            std::make_shared<Texture>(Image({4, 4}, color)),
                                            {0, 0, 4, 4},
                                            {},
                                            {2, 2},
                                            4});
        return renderer;
    }

    // Takes a point counted from the bottom of the screen, as the camera does, while rows of a
    // picture count from the top. The centre (36, 64) is thus read from row 128 - 1 - 64 = 63.
    static Pixel ShownAt(Vec2i point = Screen::size() / 2) {
        return Drawing::Capture().At(point.x, Screen::height() - 1 - point.y);
    }

    SceneObject& scene = SceneObject::Create("scene");
    // Looks along z from -10, so a larger z is farther away.
    Camera& camera = scene.AddChild("camera", {0, 0, -10}).Add<Camera>();
};

// Each step gives the hidden square an advantage in a stronger criterion and leaves the weaker
// ones as they were, which proves their order of precedence.
TEST_F(DrawingTest, SortsByLayerOrderQueueDistanceAndCreation) {
    SpriteRenderer& red = AddSquare(scene, RED);
    SpriteRenderer& green = AddSquare(scene, GREEN);
    // Switching red off and on must not make it count as the newer one.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(ShownAt(), GREEN);
    // Farther from the camera, so it is drawn first and red covers it.
    green.transform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(ShownAt(), RED);
    ++green.renderQueue;
    EXPECT_EQ(ShownAt(), GREEN);
    red.sortingOrder = 1;
    EXPECT_EQ(ShownAt(), RED);
    green.sortingLayer = "Foreground";
    EXPECT_EQ(ShownAt(), GREEN);
    green.DestroyNow();
    EXPECT_EQ(ShownAt(), RED);
    red.object().SetActive(false);
    EXPECT_EQ(ShownAt(), BLACK);
}

// Orders inside a group are compared only with one another; towards the outside the group's own
// order counts.
TEST_F(DrawingTest, AGroupTakesOneTurnForAllItsMembers) {
    auto& group = scene.AddChild("group").Add<SortingGroup>();
    auto& inner = group.object().AddChild("inner").Add<SortingGroup>();
    AddSquare(inner.object(), RED).sortingOrder = 9;
    AddSquare(group.object(), BLUE).sortingOrder = 2;
    AddSquare(scene, GREEN).sortingOrder = 1;
    // The group has order 0 and loses to green's 1, in spite of the 9 and 2 within it.
    EXPECT_EQ(ShownAt(), GREEN);
    group.sortingOrder = 2;
    // Within the group blue's 2 beats the inner group's 0; red's 9 counts only inside the inner
    // group.
    EXPECT_EQ(ShownAt(), BLUE);
    // Without its group, red takes part directly with 9 and passes blue.
    inner.SetEnabled(false);
    EXPECT_EQ(ShownAt(), RED);
    // Leaves the drawing of the group to its owner, so the camera skips it and green is seen.
    group.drawnByOwner = true;
    EXPECT_EQ(ShownAt(), GREEN);
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepth) {
    AddSquare(scene, RED).sortingOrder = 5;
    AddSquare(scene, GREEN).object().layer = 3;
    auto& overlay = scene.AddChild("overlay").Add<Camera>();
    overlay.layerMask = 1 << 3;
    // All layers but 3, so no square is drawn by both cameras.
    camera.layerMask = ~overlay.layerMask;
    // The order of cameras comes before the order of sprites, so red's 5 does not help it.
    EXPECT_EQ(ShownAt(), GREEN);
    EXPECT_EQ(Camera::main(), &camera);
    EXPECT_EQ(Camera::ForLayer(3), &overlay);
    // Now drawn before the main camera, whose red square covers the green one.
    overlay.depth = -1;
    EXPECT_EQ(ShownAt(), RED);

    // Only the given camera draws here, into a picture of its own size; what it leaves uncovered
    // stays transparent.
    const Image target = Drawing::Capture(std::array{&overlay}, {30, 40}, Colors::CLEAR);
    EXPECT_EQ(target.At(15, 20), GREEN);
    EXPECT_EQ(target.At(0, 0), Pixel{});
}

TEST_F(DrawingTest, ScreenPointsAgreeWithThePicture) {
    const Vec3 place{1.5f, -2, 1};
    AddSquare(scene, RED).transform().SetPosition(place);
    // Starts at pixel 72 * 0.25 = 18 across and at 128 * 0.1 = 12.8 up, so (18, 13) is its first
    // pixel and the neighbours to the left and below stay black.
    camera.viewport = {0.25f, 0.1f, 0.75f, 0.6f};
    camera.background = BLUE.color();
    // Turned about all three axes, so that a mistaken sign or order of rotations shows.
    camera.transform().SetLocalEulerAngles({3, -5, 30});
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 point = camera.WorldToScreenPoint(place);
        EXPECT_EQ(ShownAt(point), RED);
        // The point keeps its depth in z, without which the way back to the world would be
        // ambiguous.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(point), place), 1e-4f);
    }
    EXPECT_EQ(ShownAt({18, 13}), BLUE);
    EXPECT_EQ(ShownAt({17, 13}), BLACK);
    EXPECT_EQ(ShownAt({18, 12}), BLACK);
}

TEST_F(DrawingTest, BoundsFollowPivotFlipSizeAndTransform) {
    SpriteRenderer& square = AddSquare(scene, RED);
    square.size = {2, 4};
    square.pivot = {0, 0};
    square.flipX = true;
    square.transform().SetLocalPosition({10, 0, 0});
    square.transform().SetLocalScale({3, -1, 1});
    // The flip about the pivot gives x from -2 to 0; times 3 and moved by 10 that is 4 to 10. In
    // y, 0 to 4 is mirrored to -4 to 0. The rectangle still has a positive size.
    EXPECT_EQ(square.WorldBounds(), (Rect{4, -4, 6, 4}));
}

TEST_F(DrawingTest, PresentsOnlyWhatIsNewAndCanBeSeen) {
    struct Watched : HeadlessDisplay {
        bool visible() const override { return shown; }
        bool needsRepaint() const override { return lost; }
        void Present(const DrawList&) override { ++presented; }
        bool shown = true;
        bool lost = false;
        int presented = 0;
    } display;
    // Tells whether this one frame was presented, and resets the count for the next call.
    const auto presents = [&] {
        Drawing::DrawFrame(display);
        return std::exchange(display.presented, 0) > 0;
    };
    SpriteRenderer& square = AddSquare(scene, RED);
    EXPECT_TRUE(presents());
    EXPECT_FALSE(presents());
    // A change inside a texture counts as new even though no object in the scene has changed.
    square.sprite->texture->Write(Image({1, 1}, BLUE), {1, 1});
    EXPECT_TRUE(presents());
    display.lost = true;
    EXPECT_TRUE(presents());
    // The repaint is still wanted here, but being hidden wins.
    display.shown = false;
    EXPECT_FALSE(presents());
}

TEST_F(DrawingTest, APageIsNotOpenedUntilOneOfItsSpritesIsDrawn) {
    // Neither page exists as a file yet: parsing takes sizes from the text alone.
    const Atlas atlas = Atlas::Parse(
        "page a.png 16 16\nsprite top 2 0 12 6 1 2 3 4\npage lost.png 8 8\nsprite lost 0 0 8 8 0 0 "
        "0 0\n",
        dataFolder.path());
    EXPECT_EQ(atlas.Find("top")->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(atlas.Find("none"), nullptr);
    SpriteRenderer& square = AddSquare(scene, RED);
    square.sprite = atlas.Find("top");
    square.transform().SetLocalScale(40);
    // Had these frames opened the page, its missing file would show up among the errors at the
    // end.
    RunFrames(2);

    Image page({16, 16}, BLUE);
    // The first eight rows are the upper half, and the sprite uses rows 0 to 5, so only green may
    // be seen.
    std::fill_n(page.pixels.begin(), 16 * 8, GREEN);
    ASSERT_TRUE(SavePng(page, dataFolder.path() / "a.png"));
    EXPECT_EQ(ShownAt(), GREEN);
    EXPECT_EQ(square.sprite->texture->Read(), page);

    square.sprite = atlas.Find("lost");
    EXPECT_EQ(ShownAt(), BLACK);
    // Drawn twice, to show that a page which can't be opened is reported once and not in every
    // frame.
    EXPECT_EQ(ShownAt(), BLACK);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("lost.png")));
}

TEST_F(DrawingTest, DamagedAtlasesAreRefused) {
    // In turn: a sprite before any page, a width of zero, a missing height, an unknown word, a
    // sprite that reaches 4 + 5 = 9 on a page 8 wide, and a line with too few numbers.
    for (const char* text :
         {"sprite a 0 0 1 1 0 0 0 0", "page a.png 0 8", "page a.png 8", "what",
          "page a.png 8 8\nsprite a 4 4 5 1 0 0 0 0", "page a.png 8 8\nsprite a 0 0 1"}) {
        EXPECT_THROW(Atlas::Parse(text, {}), std::runtime_error) << text;
    }
    // Unlike Parse, asking for an atlas by name doesn't throw: it logs the missing file and gives
    // an atlas without sprites.
    EXPECT_TRUE(Atlas::Get("missing").sprites().empty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing.atlas")));
}

/// A JPEG file of 3 x 2 pixels of #336699.
constexpr std::string_view SMALL_JPEG_HEX =
    "ffd8ffe000104a46494600010100000100010000ffdb004300030202030202030303030403030405080505040405"
    "0a070706080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb00"
    "430103040405040509050509140d0b0d141414141414141414141414141414141414141414141414141414141414"
    "1414141414141414141414141414141414141414ffc00011080002000303012200021101031101ffc4001f000001"
    "0501010101010100000000000000000102030405060708090a0bffc400b510000201030302040305050404000001"
    "7d01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25"
    "262728292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a8384"
    "85868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5"
    "d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9faffc4001f0100030101010101010101010000000000"
    "000102030405060708090a0bffc400b5110002010204040304070504040001027700010203110405213106124151"
    "0761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a35363738393a43"
    "4445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a929394959697"
    "98999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8"
    "e9eaf2f3f4f5f6f7f8f9faffda000c03010002110311003f00f22a28a2bf5b3f2f3fffd9";

// Two digits make a byte. The loop's condition leaves out a single digit at the end and copes with
// an empty text; other characters than hex digits may throw from stoi.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes += char(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

TEST_F(DrawingTest, PicturesSurviveEncodingAndBadBytesAreNoPicture) {
    Image image({3, 2}, {10, 20, 30, 40});
    image.At(2, 0) = RED;
    const std::string png = EncodePng(image);
    // PNG loses nothing, so all pixels must match, including the partly transparent ones.
    EXPECT_EQ(DecodeImage(png), image);
    const std::string jpeg = FromHex(SMALL_JPEG_HEX);
    ASSERT_EQ(DecodeImage(jpeg).value().size, Vec2i(3, 2));
    // JPEG is lossy, so the blue of 0x99 = 153 only has to come close.
    EXPECT_NEAR(DecodeImage(jpeg)->At(1, 1).b, 153, 4);
    // 4096 is the widest picture accepted; 4097 is among those refused below.
    EXPECT_EQ(DecodeImage(EncodePng(Image({4096, 1}))).value().size, Vec2i(4096, 1));

    // A small file that declares a huge picture is refused before its pixels are read.
    std::string wideJpeg = jpeg;
    // Behind the two marker bytes come the length (2), the precision (1) and the height (2), so
    // the width is at offset 7. 0x1388 is 5000.
    wideJpeg.replace(jpeg.find("\xFF\xC0") + 7, 2, "\x13\x88");
    for (const std::string& bad : {std::string(), std::string("text"), png.substr(0, 40),
                                   EncodePng(Image({4097, 1})), wideJpeg, jpeg.substr(0, 100)})
        EXPECT_FALSE(DecodeImage(bad));
    // The path is a folder, so the file can't be written; a picture without pixels is refused as
    // well.
    EXPECT_FALSE(SavePng(image, dataFolder.path()));
    EXPECT_FALSE(SavePng(Image(), dataFolder.path() / "empty.png"));
}

}  // namespace
}  // namespace Tarvo
