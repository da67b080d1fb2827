/*
 * Draws shapes, turns them into pixels and checks single pixels or whole pictures. Canvas calls
 * fill `list`, and Rasterize makes an Image of it. The canvas counts y upwards while Image::At
 * counts rows from the top, so a shape at the top of the picture has a y near SIDE. The list keeps
 * what was drawn, so a test that starts a new picture clears list.quads first.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/draw/canvas.h"
#include "engine/draw/pictures/texture.h"
#include "engine/raster/batcher.h"
#include "engine/raster/frame_buffer.h"
#include "engine/raster/rasterizer.h"

namespace Tarvo {
namespace {

constexpr int SIDE = 200;
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Rect WHOLE{0, 0, 1, 1};

Image Noise(Vec2i size, Random& random) {
    Image image(size);
    for (Pixel& pixel : image.pixels)
        pixel = Pixel::From({random.Value(), random.Value(), random.Value(), 1});
    return image;
}

/// A canvas whose units are pixels from the bottom left.
class RasterTest : public testing::Test {
protected:
    // Puts the origin in the middle of the picture, so that shapes drawn around (0, 0) turn about
    // its centre.
    void Turn(float degrees) {
        canvas.SetTransform(
            glm::rotate(glm::translate(Mat4(1), {100, 100, 0}), glm::radians(degrees), {0, 0, 1}));
    }

    // Even ones stand upright and odd ones are turned, while every third has no texture, so six in
    // a row mix both in all ways. The alpha of 0.8 makes the order of overlapping ones visible.
    void DrawClutter(int count) {
        for (int i = 0; i < count; ++i) {
            Turn(i % 2 == 0 ? 0 : random.Range(0.0f, 360.0f));
            const Rect area{random.Range(-120.0f, 90.0f), random.Range(-120.0f, 90.0f),
                            random.Range(1.0f, 50.0f), random.Range(1.0f, 50.0f)};
            canvas.DrawRect(i % 3 == 0 ? nullptr : &noise, area, WHOLE,
                            {1, random.Value(), 1, 0.8f});
        }
    }

    // The order of these members matters: noise draws from random, and canvas is built on list.
    // The fixed seed gives each run the same shapes.
    Random random{7};
    Texture noise{Noise({37, 23}, random)};
    DrawList list{Vec2i(SIDE)};
    Canvas canvas{list, glm::ortho<float>(0, SIDE, 0, SIDE), {0, 0, SIDE, SIDE}};
};

TEST_F(RasterTest, CopiesATextureExactlyAtItsOwnSizeAndMirrorsIt) {
    const Image source = noise.Read();
    canvas.DrawRect(&noise, {0, SIDE - 23, 37, 23}, WHOLE);
    // A negative width runs leftwards from x = 100, so source column 0 lands on pixel 99.
    canvas.DrawRect(&noise, {100, SIDE - 23, -37, 23}, WHOLE);
    const Image picture = Rasterize(list);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            ASSERT_EQ(picture.At(x, y), source.At(x, y)) << x << "," << y;
            ASSERT_EQ(picture.At(99 - x, y), source.At(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(picture.At(37, 0), BLACK);
    EXPECT_EQ(picture.At(0, 23), BLACK);
}

TEST_F(RasterTest, TransparentTexelsLeaveNoDarkFringe) {
    Image dot({16, 16});
    // 49 white texels form a 7 by 7 square. If the colour of the transparent ones around it were
    // mixed in, grey would show on the white background.
    for (int i = 0; i < 49; ++i) dot.At(5 + i % 7, 5 + i / 7) = WHITE;
    const Texture texture(dot);
    list.background = WHITE;
    Turn(31);
    for (const float size : {3.0f, 11.0f, 90.0f})
        canvas.DrawRect(&texture, {0.3f, 0.3f, size, size}, WHOLE);
    EXPECT_EQ(Rasterize(list), Image(Vec2i(SIDE), WHITE));
}

TEST_F(RasterTest, ATurnedSpriteHasSoftEdgesAndAnUprightOneHardOnes) {
    const Sprite sprite{"tile", std::make_shared<Texture>(Image({8, 8}, WHITE)), {0, 0, 8, 8}};
    const auto greyPixels = [&](float degrees) {
        list.quads.clear();
        Turn(degrees);
        canvas.DrawSprite(sprite, {-20.3f, -20.3f, 40, 40});
        return std::ranges::count_if(Rasterize(list).pixels,
                                     [](Pixel pixel) { return pixel != WHITE && pixel != BLACK; });
    };
    EXPECT_EQ(greyPixels(0), 0);
    // Each of the four sides crosses about 37 columns or rows, so some 150 pixels are partly
    // covered.
    EXPECT_GT(greyPixels(20), 140);
}

TEST_F(RasterTest, FinePatternsAverageOutWhenDrawnSmall) {
    Image stripes({64, 64}, BLACK);
    // Rows have an even length, so every second texel gives upright stripes. Each drawn pixel
    // spans about 3 texels (64 / 21) and must average them rather than pick one.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = WHITE;
    const Texture texture(stripes);
    canvas.DrawRect(&texture, {0, SIDE - 21, 21, 21}, WHOLE);
    const Image picture = Rasterize(list);
    for (int x = 0; x < 21; ++x) EXPECT_NEAR(picture.At(x, 5).r, 128, 1) << x;
}

TEST_F(RasterTest, SlicesNeitherOverlapNorPart) {
    const Sprite sprite{
        "frame", std::make_shared<Texture>(Image({30, 30}, WHITE)), {0, 0, 30, 30}, {9, 7, 11, 5}};
    for (const float degrees : {0.0f, 17.0f, 45.0f, 90.0f}) {
        list.quads.clear();
        Turn(degrees);
        canvas.DrawSliced(sprite, {-20.5f, -20.5f, 41, 41}, Colors::WHITE.WithAlpha(0.5f), 2);
        const Image picture = Rasterize(list);
        // These 26 by 26 pixels lie within the shape at each angle, as their corners are 18.4 from
        // the centre and its sides 20.5. An overlap of slices would be brighter than 128, a gap
        // darker.
        for (int i = 0; i < 26 * 26; ++i)
            ASSERT_EQ(picture.At(87 + i % 26, 87 + i / 26).r, 128) << degrees;
    }
}

TEST_F(RasterTest, BordersKeepTheirSizeAndStayCrispWhenStretched) {
    Image image({12, 12}, BLUE);
    std::fill_n(image.pixels.begin(), 12 * 3, RED);
    const Sprite bar{"bar", std::make_shared<Texture>(image), {0, 0, 12, 12}, {2, 4, 2, 2}};
    canvas.DrawSliced(bar, {0, 0.3f, SIDE, SIDE}, {}, 1);
    const Image picture = Rasterize(list);
    // Stretched with the rest, three red rows of 12 would fill 50 of 200. Within the border of 4
    // they stay 3 high, and the offset of 0.3 blurs nothing.
    EXPECT_EQ(picture.At(100, 2), RED);
    EXPECT_EQ(picture.At(100, 3), BLUE);
}

TEST_F(RasterTest, AScopeEndsItsClipTintAndBlend) {
    canvas.Fill({0, 0, SIDE, SIDE}, {0.8f, 0, 0.2f});
    {
        const Canvas::Scope scope(canvas);
        canvas.Clip({0, 0, 50, SIDE});
        // Clips narrow each other: 0 to 50 and 20 to 119 leave 20 to 50.
        canvas.Clip({20, 0, 99, SIDE});
        canvas.Tint({1, 0, 1, 0.4f});
        canvas.SetBlend(Blend::Additive);
        canvas.Fill({0, 0, SIDE, SIDE}, Colors::WHITE);
    }
    canvas.Fill({150, 0, 10, SIDE}, {0, 1, 0});
    const Image picture = Rasterize(list);
    for (const int x : {19, 50}) EXPECT_EQ(picture.At(x, 9), (Pixel{204, 0, 51, 255}));
    // The tinted white adds 0.4 * 255 = 102 to red and blue: 204 + 102 stops at 255, and 51 + 102
    // is 153.
    for (const int x : {20, 49}) EXPECT_EQ(picture.At(x, 9), (Pixel{255, 0, 153, 255}));
    EXPECT_EQ(picture.At(155, 9), (Pixel{0, 255, 0, 255}));
}

TEST_F(RasterTest, ShadesATriangleBetweenItsCorners) {
    // Used for two corners, the tip folds the quad into a triangle.
    const Vertex tip{{SIDE, 0, 0}, {}, Colors::WHITE};
    canvas.DrawQuad(nullptr,
                    {{{{0, 0, 0}, {}, {1, 0, 0}}, {{0, SIDE, 0}, {}, {1, 0, 0}}, tip, tip}});
    const Image picture = Rasterize(list);
    // The pixel lies 50.5 of 200 units towards the white tip, which gives 0.25 * 255, about 64.
    EXPECT_NEAR(picture.At(50, 150).g, 64, 1);
    EXPECT_EQ(picture.At(150, 50), BLACK);
}

TEST_F(RasterTest, SurvivesSenselessShapes) {
    for (const float odd : {NAN, INFINITY, -1e30f, 1e6f, 1e-20f, 0.0f}) {
        canvas.DrawRect(&noise, {odd, 0, 50, odd}, WHOLE);
        canvas.DrawRect(&noise, {0, 0, 50, 50}, {odd, -odd, odd, 1});
        canvas.Fill({0, 0, 50, 50}, {odd, odd, odd, odd});
    }
    EXPECT_EQ(Rasterize(list).At(100, 50), BLACK);
}

TEST_F(RasterTest, RedrawingOnlyTheChangesGivesTheWholePicture) {
    FrameBuffer frame;
    DrawClutter(40);
    for (int round = 0; round < 8; ++round) {
        list.quads.erase(list.quads.begin() + round);
        // The frame buffer still holds the last round's picture, so a removal, a change of order
        // and new quads must each be noticed.
        std::swap(list.quads[3], list.quads[round + 4]);
        DrawClutter(2);
        frame.Update(list);
        ASSERT_EQ(frame.picture(), Rasterize(list)) << round;
    }
    EXPECT_TRUE(frame.Update(list).empty());

    canvas.SetTransform(Mat4(1));
    canvas.Fill({1, SIDE - 5, 4, 4}, Colors::WHITE);
    const auto changes = frame.Update(list);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_LT(changes[0].width() * changes[0].height(), SIDE * SIDE / 16);
}

TEST_F(RasterTest, BatchingKeepsThePictureAndSavesCalls) {
    DrawClutter(90);
    Batcher batcher;
    DrawList batched{list.size};
    // Batches may reorder quads only where the picture stays the same, so drawing them one batch
    // after another is compared with the list as it was.
    for (const Batch& batch : batcher.Group(list)) {
        for (const ScreenQuad* quad : batch) {
            EXPECT_EQ(quad->texture, batch.front()->texture);
            batched.quads.push_back(*quad);
        }
    }
    EXPECT_EQ(Rasterize(batched), Rasterize(list));

    list.quads.clear();
    canvas.SetTransform(Mat4(1));
    for (int i = 0; i < 40; ++i) {
        const Vec2 cell = Vec2(i % 5, i / 5) * 25.0f;
        canvas.DrawRect(&noise, {cell.x, cell.y, 25, 25}, WHOLE);
        canvas.Fill({cell.x + 5, cell.y + 5, 15, 8}, Colors::WHITE);
    }
    // Textured tiles and plain fills alternate in the list, but the cells do not overlap, so all
    // 40 tiles can go before all 40 fills.
    EXPECT_EQ(batcher.Group(list).size(), 2u);
}

}  // namespace
}  // namespace Tarvo
