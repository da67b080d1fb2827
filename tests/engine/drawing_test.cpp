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
    DrawingTest() { host.display().Resize({72, 128}); }

    /// A square of one world unit.
    static SpriteRenderer& AddSquare(SceneObject& parent, Pixel color) {
        auto& renderer = parent.AddChild("square").Add<SpriteRenderer>();
        renderer.sprite =
            std::make_shared<Sprite>(Sprite{"square",
                                            std::make_shared<Texture>(Image({4, 4}, color)),
                                            {0, 0, 4, 4},
                                            {},
                                            {2, 2},
                                            4});
        return renderer;
    }

    static Pixel ShownAt(Vec2i point = Screen::size() / 2) {
        return Drawing::Capture().At(point.x, Screen::height() - 1 - point.y);
    }

    SceneObject& scene = SceneObject::Create("scene");
    Camera& camera = scene.AddChild("camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(DrawingTest, SortsByLayerOrderQueueDistanceAndCreation) {
    SpriteRenderer& red = AddSquare(scene, RED);
    SpriteRenderer& green = AddSquare(scene, GREEN);
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(ShownAt(), GREEN);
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

TEST_F(DrawingTest, AGroupTakesOneTurnForAllItsMembers) {
    auto& group = scene.AddChild("group").Add<SortingGroup>();
    auto& inner = group.object().AddChild("inner").Add<SortingGroup>();
    AddSquare(inner.object(), RED).sortingOrder = 9;
    AddSquare(group.object(), BLUE).sortingOrder = 2;
    AddSquare(scene, GREEN).sortingOrder = 1;
    EXPECT_EQ(ShownAt(), GREEN);
    group.sortingOrder = 2;
    EXPECT_EQ(ShownAt(), BLUE);
    inner.SetEnabled(false);
    EXPECT_EQ(ShownAt(), RED);
    group.drawnByOwner = true;
    EXPECT_EQ(ShownAt(), GREEN);
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepth) {
    AddSquare(scene, RED).sortingOrder = 5;
    AddSquare(scene, GREEN).object().layer = 3;
    auto& overlay = scene.AddChild("overlay").Add<Camera>();
    overlay.layerMask = 1 << 3;
    camera.layerMask = ~overlay.layerMask;
    EXPECT_EQ(ShownAt(), GREEN);
    EXPECT_EQ(Camera::main(), &camera);
    EXPECT_EQ(Camera::ForLayer(3), &overlay);
    overlay.depth = -1;
    EXPECT_EQ(ShownAt(), RED);

    const Image target = Drawing::Capture(std::array{&overlay}, {30, 40}, Colors::CLEAR);
    EXPECT_EQ(target.At(15, 20), GREEN);
    EXPECT_EQ(target.At(0, 0), Pixel{});
}

TEST_F(DrawingTest, ScreenPointsAgreeWithThePicture) {
    const Vec3 place{1.5f, -2, 1};
    AddSquare(scene, RED).transform().SetPosition(place);
    camera.viewport = {0.25f, 0.1f, 0.75f, 0.6f};
    camera.background = BLUE.color();
    camera.transform().SetLocalEulerAngles({3, -5, 30});
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 point = camera.WorldToScreenPoint(place);
        EXPECT_EQ(ShownAt(point), RED);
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
    const auto presents = [&] {
        Drawing::DrawFrame(display);
        return std::exchange(display.presented, 0) > 0;
    };
    SpriteRenderer& square = AddSquare(scene, RED);
    EXPECT_TRUE(presents());
    EXPECT_FALSE(presents());
    square.sprite->texture->Write(Image({1, 1}, BLUE), {1, 1});
    EXPECT_TRUE(presents());
    display.lost = true;
    EXPECT_TRUE(presents());
    display.shown = false;
    EXPECT_FALSE(presents());
}

TEST_F(DrawingTest, APageIsNotOpenedUntilOneOfItsSpritesIsDrawn) {
    const Atlas atlas = Atlas::Parse(
        "page a.png 16 16\nsprite top 2 0 12 6 1 2 3 4\npage lost.png 8 8\nsprite lost 0 0 8 8 0 0 "
        "0 0\n",
        dataFolder.path());
    EXPECT_EQ(atlas.Find("top")->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(atlas.Find("none"), nullptr);
    SpriteRenderer& square = AddSquare(scene, RED);
    square.sprite = atlas.Find("top");
    square.transform().SetLocalScale(40);
    RunFrames(2);

    Image page({16, 16}, BLUE);
    std::fill_n(page.pixels.begin(), 16 * 8, GREEN);
    ASSERT_TRUE(SavePng(page, dataFolder.path() / "a.png"));
    EXPECT_EQ(ShownAt(), GREEN);
    EXPECT_EQ(square.sprite->texture->Read(), page);

    square.sprite = atlas.Find("lost");
    EXPECT_EQ(ShownAt(), BLACK);
    EXPECT_EQ(ShownAt(), BLACK);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("lost.png")));
}

TEST_F(DrawingTest, DamagedAtlasesAreRefused) {
    for (const char* text :
         {"sprite a 0 0 1 1 0 0 0 0", "page a.png 0 8", "page a.png 8", "what",
          "page a.png 8 8\nsprite a 4 4 5 1 0 0 0 0", "page a.png 8 8\nsprite a 0 0 1"}) {
        EXPECT_THROW(Atlas::Parse(text, {}), std::runtime_error) << text;
    }
    EXPECT_TRUE(Atlas::Get("missing").sprites().empty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing.atlas")));
}

TEST_F(DrawingTest, PicturesSurviveEncodingAndBadBytesAreNoPicture) {
    Image image({3, 2}, {10, 20, 30, 40});
    image.At(2, 0) = RED;
    const std::string png = EncodePng(image);
    EXPECT_EQ(DecodeImage(png), image);
    for (const std::string& bad : {std::string(), std::string("text"), png.substr(0, 40)})
        EXPECT_FALSE(DecodeImage(bad));
    EXPECT_FALSE(SavePng(image, dataFolder.path()));
    EXPECT_FALSE(SavePng(Image(), dataFolder.path() / "empty.png"));
}

}  // namespace
}  // namespace Tarvo
