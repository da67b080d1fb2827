/*
 * Checks drawing into images, copying and scaling textures, finding dominant colors, and the
 * mapping between sprites, colliders and the world. Small images are turned into text by Sketch,
 * so that an expected drawing can be read in the source, and Strip builds a one-row texture from
 * runs of colors. The sprite tests share a picture of 200 by 100 pixels, blue above and red below,
 * which is 2 by 1 units large.
 */
#include <climits>

#include "engine/physics/collider_2d.h"
#include "scene/textures/dominant_colors.h"
#include "scene/textures/sprite_extension.h"
#include "scene/textures/texture_drawing_extension.h"
#include "scene/textures/texture_extension.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace DominantColors;
using namespace TextureDrawingExtension;
using testing::ElementsAre;

constexpr Color INK = Colors::BLACK;
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// The rows from the top, with "#" for a pixel that shows.
std::string Sketch(const Image& image) {
    // Looks at alpha alone, so colors must be checked in another way.
    std::string text;
    for (int y = 0; y < image.size.y; ++y) {
        if (y > 0) text += ' ';
        for (int x = 0; x < image.size.x; ++x) text += image.At(x, y).a > 0 ? '#' : '.';
    }
    return text;
}

TexturePtr Strip(const std::vector<ColorAmount>& runs) {
    Image image;
    for (const auto& [color, amount] : runs) image.pixels.insert(image.pixels.end(), amount, color);
    // The size is taken once the pixels are complete; both have to agree.
    image.size = {image.pixels.size(), 1};
    return std::make_shared<Texture>(image);
}

TEST(TextureDrawingTest, ShapesCoverTheirPixelsAndAreClipped) {
    // Images start out transparent, 4 wide and 3 high, with y counted from the top unless the last
    // argument is false. DrawRectangle includes the far edge, so width 2 covers three pixels,
    // while DrawFilledRectangle covers exactly two. Fractions of line ends are cut: 3.9 is pixel
    // 3. Ends at INT_MAX must be clipped without overflow.
    const std::pair<void (*)(Image&), const char*> CASES[] = {
        {[](Image& i) { DrawPixel(i, 0, 0, INK); }, "#... .... ...."},
        {[](Image& i) { DrawPixel(i, 0, 0, INK, false); }, ".... .... #..."},
        {[](Image& i) { DrawPixel(i, 4, 0, INK); }, ".... .... ...."},
        {[](Image& i) { DrawPixel(i, 1, 0, 2, 2, INK); }, ".... .#.. ...."},
        {[](Image& i) { DrawLine(i, 0, 0, 3, 1, INK); }, "##.. ..#. ...."},
        {[](Image& i) { DrawLine(i, 1, 3, 0, 0, INK); }, "#... #... .#.."},
        {[](Image& i) {
             DrawLine(i, {3.9F, 0}, {0, 0}, INK);
         },
         "#### .... ...."},
        {[](Image& i) { DrawLine(i, Vec3(0, 2.5F, 7), Vec3(2.9F, 2, -1), INK); }, ".... .... ###."},
        {[](Image& i) { DrawLine(i, 1, 1, INT_MAX, 1, INK); }, ".... .### ...."},
        {[](Image& i) { DrawRectangle(i, 0, 0, 2, 2, INK); }, "###. #.#. ###."},
        {[](Image& i) { DrawFilledRectangle(i, 0, 0, 2, 2, INK); }, "##.. ##.. ...."},
        {[](Image& i) { DrawFilledRectangle(i, 2, -1, INT_MAX, 2, INK, false); }, ".... .... ..##"},
        {[](Image& i) { DrawCircle(i, 1, 1, -1, INK); }, ".... .... ...."},
        {[](Image& i) { DrawCircle(i, 1, 1, 0, INK); }, ".... .#.. ...."},
        {[](Image& i) { DrawCircle(i, 1, 1, 1, INK); }, ".#.. #.#. .#.."},
        {[](Image& i) { DrawFilledCircle(i, 0, 0, 2, INK); }, "###. ###. ##.."},
        {[](Image& i) { FloodFill(i, 4, 0, INK); }, ".... .... ...."},
        {[](Image& i) { FloodFill(i, 0, 0, Colors::CLEAR); }, ".... .... ...."},
        {[](Image& i) {
             // The ring closes off its middle and two corners of the image. The fill spreads to
             // the four direct neighbors only, so it does not slip through diagonally.
             DrawCircle(i, 1, 1, 1, INK);
             FloodFill(i, 3, 0, INK);
         },
         ".### #.## .###"},
    };
    for (const auto& [draw, expected] : CASES) {
        Image image(Vec2i(4, 3));
        draw(image);
        EXPECT_EQ(Sketch(image), expected);
    }
}

TEST(TextureExtensionTest, CopiesScalesAndMakesSprites) {
    using namespace TextureExtension;
    const auto source = std::make_shared<Texture>(Image({5, 5}, RED));
    EXPECT_EQ(Clone(source)->Read(), source->Read());
    // Without its content the copy has the same size but is blank.
    EXPECT_EQ(Clone(source, false)->Read(), Image(Vec2i(5, 5)));
    // At scale 1 no new texture is made; the same object comes back.
    EXPECT_EQ(CreateScaledTexture(source, 1), source);
    // At scale 0 at least one pixel remains, and it is black.
    EXPECT_EQ(CreateScaledTexture(source, 0)->Read().At(0, 0), Pixel::From(INK));
    // Half of 5 is cut to 2.
    EXPECT_EQ(CreateScaledTexture(source, 0.5F)->Read(), Image({2, 2}, RED));
    EXPECT_EQ(CreateSprite(source, 5, 5)->texture, source);
    // With 100 pixels to a unit and the pivot in the middle, the sprite reaches 1 unit to each
    // side and 0.5 up and down.
    EXPECT_EQ(CreateSprite(source, 200, 100)->bounds(), (Rect{-1, -0.5F, 2, 1}));
}

TEST(DominantColorsTest, TheThresholdsDecideWhichColorsCount) {
    // The runs add up to 100 pixels, so each amount is also a percentage.
    const TexturePtr texture = Strip({{GREEN, 30}, {RED, 55}, {BLUE, 10}, {{250, 0, 0, 255}, 5}});
    const auto first = GetColors32FromImage(texture, 9, 10, 5, 100);
    EXPECT_THAT(*GetColors32FromImage(texture, 1, 10, 5, 100), ElementsAre(RED));
    EXPECT_THAT(*GetColors32FromImage(texture, 9, 60, 5, 100), ElementsAre(RED, GREEN));
    EXPECT_THAT(*GetColors32FromImage(texture, 9, 10, 5, 5), ElementsAre(RED, GREEN));
    // The result is shared by the calls for this texture and filled again each time, so it now
    // holds what the call just before has found. Repeating the first call below returns the same
    // list, this time with blue. Copy the list to keep it.
    EXPECT_THAT(*first, ElementsAre(RED, GREEN));
    EXPECT_THAT(*GetHexColorsFromImage(texture, 9, 10, 0, 0),
                ElementsAre("#FF0000", "#00FF00", "#0000FF", "#FA0000"));
    EXPECT_EQ(GetColors32FromImage(texture, 9, 10, 5, 100), first);
    EXPECT_THAT(*first, ElementsAre(RED, GREEN, BLUE));
    // Equal amounts keep the order in which the colors appear.
    EXPECT_THAT(*GetColors32FromImage(Strip({{BLUE, 2}, {RED, 2}}), 9, 10, 5, 100),
                ElementsAre(BLUE, RED));
    // Pixels that are not fully opaque do not count, and without a color there is no result.
    EXPECT_FALSE(GetColors32FromImage(Strip({{{9, 9, 9, 254}, 4}}), 9, 10, 5, 100));
    EXPECT_THROW(GetColors32FromImage(nullptr, 9, 10, 5, 100), std::invalid_argument);
    EXPECT_THROW(GetColors32FromImage(texture, 0, 10, 5, 100), std::invalid_argument);
}

TEST(DominantColorsTest, AColorBetweenTwoOthersJoinsBoth) {
    // The third color differs from dark by 40, 30 and 20 and from light by 20, 30 and 40, so it is
    // similar to both. Its 4 pixels are added to each, 1 + 4 and 2 + 4, and the sum exceeds the
    // pixels given.
    const Pixel dark{100, 100, 100, 255};
    const Pixel light{160, 160, 160, 255};
    const Pixel between{140, 130, 120, 255};
    EXPECT_THAT(UniteSimilarColors({{dark, 1}, {light, 2}, {between, 4}}, 15),
                ElementsAre(ColorAmount{dark, 5}, ColorAmount{light, 6}));
    // With the flag set, the color with the larger amount remains.
    EXPECT_THAT(UniteSimilarColors({{dark, 1}, {between, 4}}, 15, true),
                ElementsAre(ColorAmount{between, 5}));
}

TEST(DominantColorsTest, RemovingTheBorderSparesWhatItEncloses) {
    Image image({5, 5}, RED);
    // Covers 1 to 3 in both directions and leaves one red pixel in the middle, which the fill
    // cannot reach from outside.
    DrawRectangle(image, 1, 1, 2, 2, BLUE.color());
    Texture texture(image);
    // The starting point is below the image, so nothing changes.
    EXPECT_EQ(DominantColors::FloodFill(texture, RED, 0, 9, 5).Read(), image);
    EXPECT_EQ(Sketch(RemoveBorder(texture, RED, 5).Read()), "..... .###. .###. .###. .....");
    Texture fresh(image);
    EXPECT_EQ(Sketch(DominantColors::FloodFill(fresh, RED, 5, 4, 5).Read()),
              "..... .###. .###. .###. .....");
}

class SpriteExtensionTest : public EngineTest {
protected:
    SpriteExtensionTest() {
        Image image({200, 100}, RED);
        DrawFilledRectangle(image, 0, 0, 200, 50, BLUE.color());
        renderer.sprite = TextureExtension::CreateSprite(std::make_shared<Texture>(image));
    }

    SceneObject& object = SceneObject::Create("Sprite");
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
};

TEST_F(SpriteExtensionTest, PivotsAreNamedByWholePixels) {
    Sprite sprite;
    sprite.rect = {0, 0, 101, 50};
    // Half of 101 is cut to 50, and the pivot 50.5 is cut likewise, so both count as the middle. A
    // pivot that matches no named place gives Center.
    for (const auto& [pivot, name] : {std::pair{Vec2(50, 25), Pivot3x3::Center},
                                      {{0, 50}, Pivot3x3::TopLeft},
                                      {{50.5F, 0}, Pivot3x3::Bottom},
                                      {{101, 25}, Pivot3x3::Right},
                                      {{10, 10}, Pivot3x3::Center}}) {
        sprite.pivot = pivot;
        EXPECT_EQ(SpriteExtension::GetPivot(sprite), name);
    }
}

TEST_F(SpriteExtensionTest, TheFirstKindOfColliderIsFittedAndGivesTheOutline) {
    EXPECT_TRUE(SpriteExtension::GetPoints(renderer).empty());
    auto& circle = object.Add<CircleCollider2D>();
    auto& box = object.Add<BoxCollider2D>();
    renderer.pivot = Vec2(0);
    object.transform().SetLocalScale(2);
    object.transform().SetPosition({10, 0, 0});
    SpriteExtension::UpdateColliderSize(renderer, 0.25F);
    // A box takes precedence over the circle, although the circle was added first. The margin goes
    // on both sides: 2 + 2 * 0.25 = 2.5 and 1 + 0.5 = 1.5.
    EXPECT_EQ(box.size, Vec2(2.5F, 1.5F));
    // With the pivot in the lower left corner, the sprite spans 0 to 2 and 0 to 1, so its middle
    // is the offset.
    EXPECT_EQ(box.offset, Vec2(1, 0.5F));
    EXPECT_EQ(circle.radius, 0.5F);
    // In the world the scale doubles offset and size: the middle is at (12, 1) and the half size
    // is 2.5 by 1.5.
    EXPECT_THAT(SpriteExtension::GetPoints(renderer),
                ElementsAre(Vec2(9.5, -0.5), Vec2(9.5, 2.5), Vec2(14.5, 2.5), Vec2(14.5, -0.5)));
    SpriteExtension::UpdateColliderSize(renderer, circle);
    // A quarter of width plus height, (2 + 1) / 4.
    EXPECT_EQ(circle.radius, 0.75F);
}

TEST_F(SpriteExtensionTest, WorldPointsMapToPixelsAndBack) {
    using namespace SpriteExtension;
    object.transform().SetPosition({3, 4, 0});
    // The object's position is the pivot in the middle of the picture. Half a unit to the right is
    // 50 pixels, hence 150 / 200 = 0.75 in the next check.
    EXPECT_EQ(TextureSpaceCoord(renderer, {3, 4}), Vec2(100, 50));
    EXPECT_EQ(TextureSpaceUV(renderer, {3.5F, 4.25F}), Vec2(0.75F));
    EXPECT_EQ(TextureSpaceCoordColor(renderer, {3, 4.25F}), BLUE.color());
    // A point outside the sprite takes the color of the nearest edge.
    EXPECT_EQ(TextureSpaceCoordColor(renderer, {-99, -99}), RED.color());
    // The point lies exactly between both halves, and reading by UV blends them, whereas reading
    // by pixel does not.
    EXPECT_EQ(TextureSpaceUVColor(renderer, {3, 4}), (Color{0.5F, 0, 0.5F, 1}));

    // Unequal scales together with a rotation show whether both directions apply the steps in
    // matching order.
    object.transform().SetLocalScale({2, 3, 1});
    object.transform().SetEulerAngles({0, 0, 30});
    for (const Vec2& pixel : {Vec2(0, 0), Vec2(100, 50), Vec2(173, 9)}) {
        EXPECT_EQ(WorldToPixelCoordinates(renderer, PixelToWorldCoordinates(renderer, pixel)),
                  pixel);
    }
    renderer.sprite = nullptr;
    EXPECT_THROW(GetPivot(renderer), std::logic_error);
}

}  // namespace
}  // namespace Tarvo
