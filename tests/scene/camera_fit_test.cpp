/*
 * Tests the components that adapt a camera to the screen: its view size, its viewport and its fit
 * to a sprite. The fixture provides one camera and a portrait display of 1080 by 1920, from which
 * the expected values are derived.
 */
#include "engine/base/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "scene/camera/camera_field_of_view_modifier.h"
#include "scene/camera/camera_viewport.h"
#include "scene/camera/pixel_units.h"
#include "scene/camera/viewport_sprite_bound_fit.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

class CameraFitTest : public EngineTest {
protected:
    CameraFitTest() { host.display().Resize({1080, 1920}); }

    SceneObject& object = SceneObject::Create("camera");
    Camera& camera = object.Add<Camera>();
};

TEST_F(CameraFitTest, OnlyScreensTallerThanSixteenToNineEnlargeTheView) {
    for (const auto& [height, size] : {std::pair(1920, 3.0), {2340, 5.92}, {3600, 8.26}}) {
        host.display().Resize({1080, height});
        // The modifier changes the size when it is added, so each round starts from 3 again and
        // adds a new one. 1080 by 1920 is exactly sixteen to nine and leaves the 3 as it is.
        camera.orthographicSize = 3;
        object.Add<CameraFieldOfViewModifier>();
        EXPECT_NEAR(camera.orthographicSize, size, 1e-3);
    }
    EXPECT_EQ(Vector3Extension::ToUnitPosition({250, -100, 7}), Vec3(2.5, -1, 0));
}

TEST_F(CameraFitTest, TheFirstMatchingRuleGivesTheViewport) {
    using enum ViewportOrientation;
    auto config = std::make_shared<ViewportConfig>();
    Resources<ViewportConfig>::Register("ViewportConfig", [config] { return config; });
    // Pixel areas count y from the top, viewports from the bottom: the first gives y = 1 - (0 +
    // 960) / 1920 = 0.5, the last 1 - (480 + 1920) / 1920 = -0.25, which is not clamped. The
    // second rule has the sides swapped and allows portrait only, so the rule after it applies.
    const std::pair<ViewportRule, Rect> cases[] = {
        {{"turned", 1920, 1080, Both, {270, 0, 540, 960}}, {0.25, 0.5, 0.5, 0.5}},
        {{"not turned", 1920, 1080, Portrait, {270, 0, 540, 960}}, {0, 0, 0.1F, 0.1F}},
        {{"whole", 1080, 1920, Portrait, {0, 0, 1080, 1920}}, {0, 0, 1, 1}},
        {{"shifted at full size", 1080, 1920, Portrait, {270, 480, 1080, 1920}},
         {0.25, -0.25, 1, 1}}};
    for (const auto& [rule, area] : cases) {
        config->rules = {rule, {"next", 1080, 1920, Both, {0, 0, 0.1F, 0.1F}, true}};
        object.Add<CameraViewport>();
        EXPECT_EQ(camera.viewport, area) << rule.name;
    }
}

TEST_F(CameraFitTest, FitsABoundingSprite) {
    auto& bounds = SceneObject::Create("bounds").Add<SpriteRenderer>();
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 10, 20};
    sprite->pixelsPerUnit = 1;
    bounds.sprite = sprite;
    auto& fit = object.Add<ViewportSpriteBoundFit>();
    auto& perspective = object.Add<ViewportSpriteBoundFitPerspective>();
    fit.cam = perspective.cam = camera;
    fit.cameraBoundSprite = perspective.cameraBoundSprite = bounds;
    RunFrames();
    // Half of the sprite's height of 20 units. The width would need only 5 / 0.5625, about 8.9, so
    // the height decides.
    EXPECT_EQ(camera.orthographicSize, 10);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 20 * 23.88F);

    // The sprite is now 18 units wide. Half of that over the aspect of 1080 / 1920 = 0.5625 is 16,
    // more than the 10 for the height, so the width decides.
    bounds.transform().SetLocalScale({1.8F, 1, 1});
    fit.DoFit();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 16);
}

}  // namespace
}  // namespace Tarvo
