/*
 * Draws small scenes and compares single pixels of the captured screen, to check lent materials,
 * flashes, outlines, covers, progress bars and sorting. The fixture supplies a camera and a red
 * square at the origin; the tests add components, change them and read the picture through At,
 * counted from the middle. Where a component works over time or once per frame, frames have to run
 * before the pixel is read. Since a unit is 100 pixels, the square ends 50 pixels from the middle,
 * and most positions below follow from that.
 */
#include "core/resources/primitives.h"
#include "core/resources/texture_util.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/draw/renderers/sorting_group.h"
#include "scene/render/cover_pixelate_simple.h"
#include "scene/render/fix_sorting_group_error.h"
#include "scene/render/material_cache_manager.h"
#include "scene/render/outline_3d.h"
#include "scene/render/quad_progress.h"
#include "scene/render/renderer_sorting_layer.h"
#include "scene/render/sprite_flash.h"
#include "scene/render/sprite_outline_detail.h"
#include "scene/textures/texture_extension.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};

MATCHER_P(Resembles, color, "") {
    *result_listener << int(arg.r) << " " << int(arg.g) << " " << int(arg.b);
    // Adds up the differences of the three color channels and allows 6 in total, enough for
    // rounding in blending. Alpha is not compared.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

/// A red square of one unit in the middle of a black screen, on which a unit is 100 pixels.
class LooksTest : public EngineTest {
protected:
    // The orthographic size is half the visible height in units. Height / 200 therefore makes the
    // whole height Height / 100 units, or 100 pixels for each.
    LooksTest() { camera.orthographicSize = float(Screen::height()) / 200; }

    static SpriteRenderer& AddSquare(SceneObject& owner, Pixel color) {
        auto& renderer = owner.Add<SpriteRenderer>();
        renderer.sprite =
            TextureExtension::CreateSprite(TextureUtil::CreateTexture2D(100, 100, color.color()));
        return renderer;
    }

    static MeshRenderer& AddQuad() {
        // Dereferences the found renderer at once, so the primitive must come with a MeshRenderer.
        return *TemplateUtil::CreatePrimitive(Primitive::Quad, false).Get<MeshRenderer>();
    }

    /// Counted from the middle of the screen, with y up.
    static Pixel At(int x, int y = 0) {
        // Image rows count downward, so y is subtracted. Each call takes a new capture, and
        // changes made between two calls can show without a frame in between.
        return Drawing::Capture().At(Screen::width() / 2 + x, Screen::height() / 2 - y);
    }

    // These members are set up in this order before the constructor body runs, which already needs
    // the camera. The scene objects are held by reference only.
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& object = SceneObject::Create("Square");
    SpriteRenderer& square = AddSquare(object, RED);
};

TEST_F(LooksTest, EachLentLookDrawsOnceEvenInsideAGroup) {
    object.Add<SortingGroup>();
    auto& manager = MaterialCacheManager::instance();
    manager.SetAlpha(object, 0.5F);
    // The gray of pure red is 76, and half of it over black is 38. If the group drew the sprite a
    // second time, the result would be 38 + 19 = 57.
    EXPECT_THAT(At(0), Resembles(Pixel{38, 38, 38}));
    manager.SetGray(object);
    EXPECT_THAT(At(0), Resembles(Pixel{76, 76, 76}));
    // The object already wears this shader since SetGray, so registering it again reports false.
    EXPECT_FALSE(manager.RegisterMaterial(object, MaterialCacheManager::SHADER_GRAY_SCALE_VERT));
    manager.SetBrightness(object, 0.5F);
    EXPECT_THAT(At(0), Resembles(Pixel{128, 0, 0}));
    // Looks replace each other and do not add up: a quarter of the full 255 is 64, whereas a
    // quarter of the dimmed 128 would be 32.
    manager.SetTint(object, {0.25F, 1, 1, 1});
    EXPECT_THAT(At(0), Resembles(Pixel{64, 0, 0}));
    manager.SetWhite(object, 1);
    EXPECT_EQ(At(0), WHITE);
    // What alpha does depends on the current look. After white it brings back the sprite's own
    // red, half of it at 0.5 and all of it at 1, while at the start of the test it faded the gray.
    manager.SetAlpha(object, 0.5F);
    EXPECT_THAT(At(0), Resembles(Pixel{255, 128, 128}));
    manager.SetAlpha(object, 1);
    EXPECT_EQ(At(0), RED);
}

TEST_F(LooksTest, RevertingGivesEachRendererItsOwnMaterial) {
    const MaterialPtr first = square.material = std::make_shared<Material>(Material{"First"});
    auto& child = AddSquare(object.AddChild("Child"), GREEN);
    const MaterialPtr second = child.material = std::make_shared<Material>();
    auto& hidden = AddSquare(object.AddChild("Hidden"), GREEN);
    hidden.object().SetActive(false);
    auto& doomed = AddSquare(object.AddChild("Doomed"), GREEN);

    auto& manager = MaterialCacheManager::instance();
    // Nothing has been lent yet, so this must leave the materials alone.
    manager.RevertMaterial(object);
    manager.SetGray(object);
    // The active renderers below the object share a clone of the first renderer's material, even a
    // child that had another one. The inactive child is passed over.
    EXPECT_EQ(child.material->name, "First_Clone");
    EXPECT_FALSE(hidden.material);
    // Destroyed while it wears a lent material, so the next change and the revert must cope with a
    // renderer that is gone.
    doomed.object().DestroyNow();
    manager.SetTint(object, Colors::BLACK);
    manager.RevertMaterial(object);
    EXPECT_EQ(square.material, first);
    EXPECT_EQ(child.material, second);
    // The tint went to the clone, so the original keeps its color.
    EXPECT_EQ(first->color, Colors::WHITE);
    // The camera's object has no renderer that could take a material.
    EXPECT_FALSE(manager.RegisterMaterial(camera.object(), MaterialCacheManager::SHADER_TINT));
}

TEST_F(LooksTest, AFlashFadesAndStartsAgainFromTheTop) {
    auto& flash = object.Add<SpriteFlash>();
    flash.color = GREEN.color();
    flash.duration = 1;
    RunFrames();
    // The second round begins while the first flash is half faded and must show the same colors
    // again, so a new flash starts from full strength.
    for (int round = 0; round < 2; ++round) {
        flash.Flash();
        // One sixtieth of the second has already gone: 255 / 60 is about 4 of red. After 29 more
        // frames half the time is over and both colors stand at 128.
        EXPECT_THAT(At(0), Resembles(Pixel{4, 251, 0}));
        RunFrames(29);
        EXPECT_THAT(At(0), Resembles(Pixel{128, 128, 0}));
    }
    RunSeconds(1);
    EXPECT_EQ(At(0), RED);
}

TEST_F(LooksTest, ASpriteHasItsRimOnlyWhileTheOutlineIsEnabled) {
    SceneObject& holder = SceneObject::Create("Outline");
    // Keeps the outline inactive until its fields are set, so that it is first enabled with its
    // renderer, size and color in place.
    holder.SetActive(false);
    auto& outline = holder.Add<SpriteOutlineDetail>();
    outline.spriteRenderer = square;
    outline.outlineSize = 10;
    outline.color = GREEN.color();
    holder.SetActive(true);
    EXPECT_EQ(At(45), RED);
    // The sprite ends at 50 and the rim of 10 reaches to 60, so 55 lies in the rim and 65 beyond
    // it.
    EXPECT_EQ(At(0, 55), GREEN);
    EXPECT_EQ(At(-65), BLACK);
    holder.SetActive(false);
    EXPECT_EQ(At(0, 55), BLACK);
}

TEST_F(LooksTest, OneOutlineGoesRoundAllItsRenderersFromTheNextRebuildOn) {
    // There is no Outline3D in the scene yet, so nothing can take the renderer.
    EXPECT_FALSE(Outline3D::AddRenderer(square));
    auto& neighbor = AddSquare(object.AddChild("Neighbor", {0, 1, 0}), RED);
    auto& outline = camera.object().Add<Outline3D>();
    outline.meshMaterial = std::make_shared<Material>();
    outline.effectMaterial = std::make_shared<Material>(Material{.color = GREEN.color()});
    outline.effectMaterial->properties.SetFloat("_OutlineSize", 6);
    EXPECT_TRUE(Outline3D::AddRenderer(square));
    EXPECT_FALSE(Outline3D::AddRenderer(square));
    Outline3D::AddRenderer(neighbor);
    // Added renderers show no rim until Rebuild is called. Rebuild returns true if there was
    // something to do, so the second call gives false.
    EXPECT_EQ(At(53), BLACK);
    EXPECT_TRUE(Outline3D::Rebuild(false));
    EXPECT_FALSE(Outline3D::Rebuild(false));
    EXPECT_EQ(At(53), GREEN);
    EXPECT_EQ(At(0, 153), GREEN);
    // The neighbor covers 50 to 150 above the middle. Both squares share one outline, so no rim
    // runs along the edge where they meet.
    EXPECT_EQ(At(0, 52), RED);
    EXPECT_EQ(At(60), BLACK);

    neighbor.object().DestroyNow();
    // With the neighbor destroyed, the same place is just outside the remaining square and gets
    // the rim, without a call to Rebuild.
    EXPECT_EQ(At(0, 52), GREEN);
    outline.visualizeRenderTarget = true;
    EXPECT_EQ(At(0), WHITE);
    EXPECT_TRUE(Outline3D::RemoveRenderer(square));
    EXPECT_TRUE(Outline3D::ClearAll());
    EXPECT_FALSE(Outline3D::ClearAll());
    outline.SetEnabled(false);
    EXPECT_EQ(At(0), RED);
}

TEST_F(LooksTest, ACoverShowsWhatIsBehindItInCells) {
    MeshRenderer& quad = AddQuad();
    quad.transform().SetPosition({0.5F, 0, 0});
    auto& cover = quad.object().Add<CoverPixelateSimple>();
    cover.renderer = quad;
    // The material gets the number of cells across and down, 540 / size and 960 / size: 540 / 30 =
    // 18 and 960 / 30 = 32. Size 0 counts as 1, which avoids a division by zero.
    for (const auto& [size, cells] : {std::pair(0.5F, Vec4(1080, 1920, 0, 0)),
                                      {0.0F, Vec4(540, 960, 0, 0)},
                                      {30, {18, 32, 0, 0}}}) {
        cover.size = size;
        cover.Refresh();
        EXPECT_EQ(quad.material->properties.GetVector("_Size"), cells) << size;
    }
    // The square ends at 50, within the cell from 30 to 60, whose middle it covers.
    EXPECT_EQ(At(58), RED);
    EXPECT_EQ(At(62), BLACK);
    // The cover spans only 0 to 100, so on the left the square still ends at its true edge of 50.
    EXPECT_EQ(At(-58), BLACK);
}

TEST_F(LooksTest, AProgressBarFillsFromTheLeftFacesTheCameraAndHidesWhenFull) {
    MeshRenderer& quad = AddQuad();
    // Turned edge-on to the camera, the quad would be invisible unless the billboard turns it
    // back.
    quad.transform().SetEulerAngles({0, 90, 0});
    camera.transform().SetPosition({0, 0, -10});
    auto& bar = quad.object().Add<QuadProgressBillboard>();
    bar.mr = quad;
    bar.fillColor = GREEN.color();
    bar.SetProgress(0.75F);
    RunFrames();
    // The bar runs from -50 to 50, so a progress of 0.75 ends at 25, between the two places read.
    EXPECT_EQ(At(20), GREEN);
    EXPECT_EQ(At(30), WHITE);
    bar.SetProgress(1);
    RunFrames();
    // A full bar is hidden and uncovers the red square. Any lower progress, even 0.99, has to show
    // it again.
    EXPECT_EQ(At(30), RED);
    bar.SetProgress(0.99F);
    RunFrames();
    EXPECT_EQ(At(30), GREEN);
}

TEST_F(LooksTest, SortingHelpersChangeWhatLiesOnTop) {
    SceneObject& other = SceneObject::Create("Other");
    AddSquare(other, GREEN);
    auto& sorter = object.Add<RendererSortingLayer>();
    // The empty entry must be skipped without keeping the square from getting its order.
    sorter.targets = {nullptr, square};
    sorter.sortingOrderInLayer = 1;
    RunFrames();
    EXPECT_EQ(At(0), RED);
    // Order 2 of the group beats order 1 of the square. Once the fixing component is disabled, the
    // red square is on top again.
    other.Add<SortingGroup>().sortingOrder = 2;
    auto& fix = other.Add<FixSortingGroupError>();
    EXPECT_EQ(At(0), GREEN);
    fix.SetEnabled(false);
    EXPECT_EQ(At(0), RED);
}

}  // namespace
}  // namespace Tarvo
