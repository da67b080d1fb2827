/*
 * Checks where widgets end up and what is drawn on top. Position tests set anchors, run frames and
 * compare bounds with IsNearRect. Drawing tests lay plain colored patches over each other and ask
 * Picture for the color at chosen points: R, G or B, and a dot where nothing is drawn. Points are
 * in design units with the origin at the center of the screen.
 */
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/widgets/effect_widget.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/texture_widget.h"
#include "support/widget_test.h"

namespace Tarvo {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

MATCHER_P(IsNearRect, expected, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
    // Adds the errors of two opposite corners, so a wrong position and a wrong size both count
    // against the one tolerance.
    return glm::distance(arg.min(), expected.min()) + glm::distance(arg.max(), expected.max()) <
           0.01f;
}

class WidgetLayoutTest : public WidgetTest {
protected:
    WidgetLayoutTest() { RegisterAtlas({"square", "wide"}); }

    // Patches share the center of their parent and reach 100 units each way, so they overlap and
    // the color at a point tells which one is on top.
    static SpriteWidget& AddPatch(SceneObject& parent, Color color, int depth = 0) {
        auto& patch = AddWidget<SpriteWidget>(parent, {0, 0}, {200, 200}, depth);
        patch.SetSprite("test", "square");
        patch.color = color;
        return patch;
    }
};

TEST_F(WidgetLayoutTest, AnchorsFollowTheScreenInOneFrame) {
    // The follower is older than its target, so the order of creation alone would not do.
    auto& badge = AddWidget<Widget>(root, {0, 0}, {20, 20});
    auto& bar = AddWidget<Widget>(root, {0, 0}, {0, 100});
    bar.pivot = Pivot::BottomLeft;
    // The left and right edges follow the screen at a margin of 10, and the top follows its upper
    // edge. Nothing sets the bottom, so the height of 100 stays.
    bar.anchors = {.target = root,
                   .left = AnchorPoint{0, 10},
                   .right = AnchorPoint{1, -10},
                   .top = AnchorPoint{1, 0}};
    badge.PinTo(bar.object(), Pivot::BottomRight, {-30, 0});

    // The second pair is the upper right corner in design units. For {360, 640} the bar starts at
    // -350 and is 700 wide. The badge is centered 30 left of the bar's lower right corner, at
    // (320, 540), so its bounds begin at (310, 530).
    const std::pair<Vec2i, Vec2> screens[] = {
        {{360, 640}, {360, 640}}, {{360, 800}, {360, 800}}, {{1280, 640}, {1280, 640}}};
    for (const auto& [pixels, corner] : screens) {
        host.display().Resize(pixels);
        RunFrames();
        EXPECT_THAT(bar.WorldBounds(),
                    IsNearRect(Rect{10 - corner.x, corner.y - 100, 2 * corner.x - 20, 100}));
        EXPECT_THAT(badge.WorldBounds(), IsNearRect(Rect{corner.x - 50, corner.y - 110, 20, 20}));
    }
}

TEST_F(WidgetLayoutTest, AnAnchoredRectRestsAndKeepsAMove) {
    auto& frame = AddWidget<Widget>(root, {13.3f, 7.7f}, {200, 100});
    auto& inner = AddWidget<Widget>(frame.object(), {0, 0}, {0, 0});
    auto& ring = AddWidget<Widget>(root, {0, 0}, {0, 0});
    inner.SetAnchor(frame.object(), 10, 10, -10, -10);
    ring.SetAnchor(frame.object());
    // Ring and frame now follow each other, which must neither loop nor drift.
    frame.SetAnchor(ring.object());
    // The move goes into the anchor offsets instead of being undone by the next update: the left
    // edge stays at -90 + 5 = -85.
    inner.MoveBy({5, 0});
    const std::uint32_t version = inner.transform().version();
    RunFrames(3);
    EXPECT_THAT(inner.BoundsIn(frame.transform()), IsNearRect(Rect{-85, -40, 180, 80}));
    // An unchanged version means that a widget at rest is not written to again in later frames.
    EXPECT_EQ(inner.transform().version(), version);
}

TEST_F(WidgetLayoutTest, AnAnchoredClipRegionStaysPutWhileItsContentScrolls) {
    auto& frame = AddWidget<Widget>(root, {50, 50}, {200, 300});
    WidgetPanel& list = AddPanel(root, 1, {0, 0, 1, 1});
    list.SetAnchor(frame.object());
    list.transform().SetLocalPosition({0, 120, 0});
    // Cancels the scrolling of 120, so the visible region stays where it was. Anchoring has to fit
    // this region to the frame without resetting the panel's own position.
    list.SetClipOffset({0, -120});
    RunFrames();
    EXPECT_THAT(list.WorldBounds(), IsNearRect(frame.WorldBounds()));
    EXPECT_EQ(list.transform().localPosition().y, 120);
}

TEST_F(WidgetLayoutTest, PanelsThenDepthsDecideWhatIsDrawnOnTop) {
    WidgetPanel& upper = AddPanel(root, 1, {0, -100, 100, 200});
    AddPatch(upper.object(), BLUE, -5);
    SpriteWidget& red = AddPatch(root, RED, 1);
    SpriteWidget& green = AddPatch(root, GREEN);
    // The upper panel shows only its right half, x from 0 to 100. There blue wins in spite of its
    // depth of -5; on the left, red at 1 covers green at 0.
    EXPECT_EQ(Picture({{50, 0}, {-50, 0}}), "BR");

    green.depth = 2;
    EXPECT_EQ(Picture({{50, 0}, {-50, 0}}), "BG");
    red.object().SetParent(&upper.object());
    green.object().DestroyNow();
    // Within the upper panel red now lies above blue, but is clipped to the right half as well.
    EXPECT_EQ(Picture({{50, 0}, {-50, 0}}), "R.");
}

TEST_F(WidgetLayoutTest, ANestedPanelSharesAlphaClippingAndHighlight) {
    AddPatch(root, GREEN);
    WidgetPanel& outer = AddPanel(root, 1, {0, -100, 100, 200});
    auto& group = AddWidget<Widget>(outer.object(), {0, 0}, {200, 200});
    SpriteWidget& red = AddPatch(AddPanel(group.object(), 2, {-100, 0, 200, 100}).object(), RED);
    // Red needs both regions: the outer one leaves x above 0 and the inner one y above 0, so only
    // the first point is red.
    EXPECT_EQ(Picture({{70, 70}, {-70, 70}, {70, -70}}), "RGG");

    // Shrinks red to 50 units each way, even though the group and the patch are in different
    // panels.
    group.highlight.scale = 0.5f;
    EXPECT_EQ(Picture({{70, 70}, {30, 30}}), "GR");
    outer.SetAlpha(0.5f);
    group.SetAlpha(0.2f);
    // Alphas multiply down the tree, through the nested panel too: 0.5 * 0.2 = 0.1. That is too
    // faint to hide the green.
    EXPECT_FLOAT_EQ(red.FinalAlpha(), 0.1f);
    EXPECT_EQ(Picture({{30, 30}}), "G");
}

TEST_F(WidgetLayoutTest, AnEffectTakesItsTurnAmongTheWidgets) {
    AddPatch(root, GREEN, 0);
    AddPatch(root, BLUE, 2).size = {50, 50};
    // Gives the renderer below it a depth between green and blue, although the spark itself is no
    // widget.
    auto& effect = AddWidget<EffectWidget>(root, {0, 0}, {0, 0}, 1);
    auto& spark = effect.object().AddChild("spark").Add<SpriteRenderer>();
    spark.sprite = Atlas::Get("test").Find("square");
    spark.color = RED;
    spark.transform().SetLocalScale(10 * DESIGN_UNITS_PER_WORLD_UNIT);
    EXPECT_EQ(Picture({{0, 0}, {40, 0}, {80, 0}}), "BRG");
    effect.SetAlpha(0);
    EXPECT_EQ(Picture({{40, 0}}), "G");
}

TEST_F(WidgetLayoutTest, APictureCoversItsWidgetAsItsTypeSays) {
    // Red on the left, green on the right; 50 by 25 design units.
    Image halves({100, 50}, Pixel::From(RED));
    for (int y = 0; y < 50; ++y) std::fill_n(&halves.At(50, y), 50, Pixel::From(GREEN));
    const auto texture = std::make_shared<Texture>(halves);

    using enum SpriteType;
    using Picked = TextureWidget&;
    // The letters stand for top left, top right, lower left and lower right. Tiles at scale 3 are
    // 150 wide, so x = 80 lies 30 into the second tile and is red. Sliced squeezes the whole
    // picture into the 40 units on the left, where x = -70 is already green; Filled cuts it off
    // there and shows red. Radial at 0.8 leaves out a wedge of 72 degrees.
    const std::tuple<SpriteType, void (*)(Picked), const char*> cases[] = {
        {Simple, [](Picked) {}, "RGRG"},
        {Simple, [](Picked w) { w.flipX = true; }, "GRGR"},
        {Simple, [](Picked w) { w.keepAspect = true; }, "..RG"},
        {Tiled, [](Picked w) { w.artScale = 2; }, "RGRG"},
        {Tiled, [](Picked w) { w.artScale = 3; }, "RRRR"},
        {Sliced, [](Picked w) { w.fillAmount = 0.2f; }, "G.G."},
        {Filled, [](Picked w) { w.fillAmount = 0.2f; }, "R.R."},
        {Filled, [](Picked w) { w.fillAmount = 0.2f, w.invertFill = true; }, ".G.G"},
        {Filled, [](Picked w) { w.fillAmount = 0.5f, w.fillDirection = FillDirection::Vertical; },
         "..RG"},
        {Filled, [](Picked w) { w.fillAmount = 0.8f, w.fillDirection = FillDirection::Radial; },
         ".GRG"},
    };
    for (const auto& [type, adjust, expected] : cases) {
        auto& widget = AddWidget<TextureWidget>(root, {0, 0}, {200, 200});
        widget.SetMainTexture(texture);
        widget.type = type;
        adjust(widget);
        EXPECT_EQ(Picture({{-70, 80}, {80, 80}, {-70, -30}, {80, -30}}), expected);
        // Otherwise it would show through wherever the next case expects a dot.
        widget.object().DestroyNow();
    }
}

TEST_F(WidgetLayoutTest, WidgetsWithoutASizeTakeThatOfTheirContent) {
    auto& sprite = AddWidget<SpriteWidget>(root, {100, 0}, {0, 0});
    sprite.SetSprite("test", "wide");
    AddWidget<Widget>(sprite.object(), {0, 50}, {10, 10});
    AddWidget<Widget>(sprite.object(), {0, 500}, {10, 10}).object().SetActive(false);
    // The art is 20 by 10 around x = 100. The child reaches up to 55, so the height is 55 + 5 =
    // 60; the inactive child far above does not count.
    EXPECT_THAT(WidgetBounds(root.transform(), sprite.object()), IsNearRect(Rect{90, -5, 20, 60}));

    auto& label = AddWidget<LabelWidget>(root, {0, 0}, {0, 0});
    label.SetText("some words to wrap");
    const Vec2 oneLine = label.FinalSize();
    // With the width fixed and the height left open, the text wraps into two lines.
    label.size.x = oneLine.x * 0.7f;
    EXPECT_NEAR(label.FinalSize().y, 2 * oneLine.y, 1);
    // Now both sides are fixed and two lines no longer fit at full size, so the font shrinks.
    label.size.y = oneLine.y;
    EXPECT_LT(label.layout().fontSize, label.style.size);
}

}  // namespace
}  // namespace Tarvo
