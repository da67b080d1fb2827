/*
 * Checks the helpers that work on widgets from outside: changing and copying sprites, restarting
 * and listing tweeners, centring a scroll view, converting positions between two cameras,
 * following a render queue and formatting numbers. WidgetTest serves as the fixture without
 * additions, so each test builds its own small scene under `root`. Helpers that act at once are
 * checked directly, while components first get frames to run in.
 */
#include "ui/util/widget_util.h"

#include "engine/draw/camera.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "support/widget_test.h"
#include "ui/util/render_queue_modifier.h"
#include "ui/util/ui_follow_position.h"
#include "ui/util/widget_extension.h"
#include "ui/widgets/labels/widget_formatted_number.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using WidgetUtilTest = WidgetTest;

TEST_F(WidgetUtilTest, ASpriteChangesOnlyToANameOfItsAtlas) {
    RegisterAtlas({"small", "large"});
    auto& sprite = AddWidget<SpriteWidget>(root, {0, 0}, {5, 5});
    // The sprite has no atlas until the next line, so this call must pass without effect.
    WidgetExtension::ChangeSprite(sprite, "small", true);
    sprite.SetSprite("test", "small");
    WidgetExtension::ChangeSprite(sprite, "missing", true);
    // An unknown name leaves both the old sprite and the size alone, although resizing is asked
    // for.
    EXPECT_EQ(sprite.spriteName(), "small");
    EXPECT_EQ(sprite.size, Vec2(5, 5));
    WidgetExtension::ChangeSprite(sprite, "large", true);
    EXPECT_EQ(sprite.size, Vec2(20, 10));
}

TEST_F(WidgetUtilTest, ASpriteIsCopiedOutOfItsPage) {
    const Pixel red{255, 0, 0, 255};
    Image page({4, 4});
    page.At(1, 2) = red;
    Sprite corner;
    corner.name = "corner";
    corner.texture = std::make_shared<Texture>(page);
    // The rect counts its y from the bottom, while the rows of an image count from the top. Its
    // two rows are therefore rows 2 and 3 of the page, and the red pixel at (1, 2) becomes (0, 0)
    // of the copy.
    corner.rect = {1, 0, 3, 2};
    Atlas atlas;
    atlas.Add(corner);
    auto& sprite = AddWidget<SpriteWidget>(root, {0, 0}, {5, 5});
    sprite.SetAtlas(&atlas);
    sprite.SetSpriteName("corner");

    Image expected({3, 2}, Pixel::From(Colors::WHITE));
    expected.At(0, 0) = red;
    EXPECT_EQ(WidgetExtension::ToTexture2D(sprite, false)->Read(), expected);
    // The same pixel is opaque white in the plain copy.
    EXPECT_EQ(WidgetExtension::ToTexture2D(sprite, true)->Read().At(1, 0).a, 0);
}

TEST_F(WidgetUtilTest, BeginRestartsATweenerWithItsOwnDelay) {
    auto& tween = root.AddChild("moved").Add<TweenPosition>();
    tween.delay = 0.2f;
    // The loop style and the listener are left from an earlier use, and Begin has to drop both: a
    // loop would never end, and the listener would fail the test.
    tween.style = WidgetTweener::Style::Loop;
    tween.onFinished.Add([] { ADD_FAILURE(); });
    WidgetExtension::Begin(tween, 0.2f, Vec3(10, 0, 0), Vec3(20, 0, 0));
    // The tweener's own delay of 0.2 s still holds, so 0.3 s is halfway through the 0.2 s of
    // movement, at 15.
    RunSeconds(0.3);
    EXPECT_NEAR(tween.value().x, 15, 1.5);
    RunSeconds(0.2);
    EXPECT_EQ(tween.value().x, 20);
    EXPECT_FALSE(tween.enabled());
}

TEST_F(WidgetUtilTest, TweenersAreListedLongestFirstEvenWhenClose) {
    const auto add = [this](float duration, float delay) {
        return &WidgetTweener::Begin<TweenScale>(root.AddChild("tweened"), duration, delay);
    };
    // Delay and duration count together: 0.1, 0.9 and 0.5 s. The gaps are below 1, so a comparison
    // that cuts differences down to whole numbers would take the three for equal.
    TweenScale* shortest = add(0.1f, 0);
    TweenScale* longest = add(0.1f, 0.8f);
    TweenScale* middle = add(0.5f, 0);
    // This would be first by far, but tweeners on inactive objects aren't listed.
    add(9, 0)->object().SetActive(false);
    EXPECT_THAT(WidgetUtil::GetTweeners(root), ElementsAre(longest, middle, shortest));
}

TEST_F(WidgetUtilTest, CenteringStopsAtTheContentsEnds) {
    auto& view = AddPanel(root, 1, {-100, -150, 200, 300}).object().Add<ScrollView>();
    std::vector<Widget*> rows;
    rows.reserve(10);
    for (int i = 0; i < 10; ++i) {
        // The rows are 100 high with their centres at 100, 0, -100 and so on to -800, so the
        // content reaches from 150 down to -850.
        rows.push_back(&AddWidget<Widget>(view.object(), {0, 100 - 100 * i}, {200, 100}));
    }
    // Row 5 has enough content on both sides to reach the middle. Row 9 stops at -100, where its
    // lower edge meets the view's at -150, and row 0 stops at 100, flush with the top.
    for (const auto& [row, y] : {std::pair(5, 0), std::pair(9, -100), std::pair(0, 100)}) {
        WidgetUtil::CenterOn(view, *rows[row]);
        EXPECT_NEAR(rows[row]->transform().position().y, y, 0.01);
        // The content moves behind the window; the visible area itself must stay where it was.
        EXPECT_NEAR(view.panel().WorldBounds().y, -150, 0.01);
    }
}

TEST_F(WidgetUtilTest, PositionsCrossBetweenTheTwoCameras) {
    // One unit of its world is 100 of the interface's.
    auto& camera = SceneObject::Create("camera").Add<Camera>();
    camera.orthographicSize = WidgetRoot::ScreenArea().height / 200;
    camera.transform().SetPosition({3, 0, -10});
    SceneObject& unit = SceneObject::Create("unit");
    unit.transform().SetPosition({3.129f, -0.062f, 2});
    SceneObject& marker = root.AddChild("marker");

    WidgetUtil::SetPosition(marker, unit);
    // The unit is (0.129, -0.062) away from the camera's centre, which makes (12.9, -6.2).
    // SetPosition rounds down, so y becomes -7, not -6.
    EXPECT_EQ(marker.transform().localPosition(), Vec3(12, -7, 0));

    marker.transform().SetPosition(WidgetUtil::Convert3DTo2D(unit, marker));
    // This way there and back keeps the fractions: rounding to whole units would already lose
    // 0.009. The second argument supplies the depth that the marker doesn't have.
    EXPECT_LT(glm::distance(WidgetUtil::Convert2DTo3D(marker, unit), unit.transform().position()),
              0.001f);

    marker.Add<UIFollowPosition>().target = {4.005f, 1.005f, 0};
    RunFrames();
    // The offset from the camera is 1.005 on both axes, and 100.5 is rounded down as well.
    EXPECT_EQ(marker.transform().localPosition(), Vec3(100, 100, 0));
}

TEST_F(WidgetUtilTest, RenderersFollowTheQueueOfTheirTarget) {
    WidgetPanel& panel = AddPanel(root, 0);
    auto& target = AddWidget<Widget>(panel.object(), {0, 0}, {10, 10});
    target.object().SetActive(false);
    auto& modifier = root.AddChild("effect").Add<RenderQueueModifier>();
    auto& renderer = modifier.object().AddChild("spark").Add<SpriteRenderer>();
    modifier.type = RenderQueueModifier::RenderType::Back;
    modifier.SetTarget(target);
    renderer.renderQueue = 7;

    RunFrames(3);
    // A hidden target has no place in the drawing order, so the renderer keeps the queue it had.
    EXPECT_EQ(renderer.renderQueue, 7);
    target.object().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(renderer.renderQueue, 2000);
    // Depth and type change without another SetTarget; the modifier has to notice both while
    // frames run.
    panel.depth = 155;
    modifier.type = RenderQueueModifier::RenderType::Front;
    RunFrames(3);
    EXPECT_EQ(renderer.renderQueue, 4155);
}

TEST_F(WidgetUtilTest, AFormattedNumberFillsItsTemplate) {
    auto& label = AddWidget<LabelWidget>(root, {0, 0}, {0, 0});
    auto& number = label.object().Add<WidgetFormattedNumber>();
    number.lblAmount = label;
    number.Init(1250);
    EXPECT_EQ(label.text(), "1,250");
    // The new template takes effect with the next Set, which puts the number in place of {0}.
    number.templateText = "x{0}";
    number.Set(2'500'000);
    EXPECT_EQ(label.text(), "x2,500M");
}

}  // namespace
}  // namespace Tarvo
