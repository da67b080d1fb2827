/*
 * Shows the render effects side by side on one sheet, each with a caption under it. A first frame
 * builds the stage with its camera and captions; then a `Shelf` hands out places while the show
 * functions fill them in their listed order, and two more frames let the effects run. A second
 * picture takes the scene of the test units as it is.
 */
#include "content/scenes/test_units_scene.h"
#include "content/theme/builder.h"
#include "content/theme/world_builder.h"
#include "core/resources/primitives.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderers/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"
#include "gallery/exhibit.h"
#include "scene/render/cover_pixelate_simple.h"
#include "scene/render/material_cache_manager.h"
#include "scene/render/outline_3d.h"
#include "scene/render/quad_progress.h"
#include "scene/render/sprite_flash.h"
#include "scene/render/sprite_outline_detail.h"
#include "scene/waypoints/path.h"
#include "scene/waypoints/path_renderers.h"
#include "ui/widgets/sprites/ui_round_sprite.h"

namespace Tarvo {
namespace {

// Fifteen places, exactly as many as the show functions take: 7, 2, 3, 1 and 2. One more effect
// needs a larger grid, and with it a larger sheet.
constexpr Vec2i GRID{5, 3};
constexpr Vec2 PITCH{340, 410};

/// A camera on the world, and captions over it.
void BuildStage(SceneObject& root) {
    root.AddChild("Camera").Add<Camera>().background = Color::Hex(0x8FB8AE);
    SceneObject& captions = root.AddChild("Captions");
    captions.Add<WidgetPanel>();
    captions.Add<WidgetRoot>();
}

/// Hands out the places of the sheet one after the other, each with its caption.
class Shelf {
public:
    Vec2 Next(std::string_view caption) {
        // Raised by 30 to leave room for the caption 180 below. The first place is at (-680, 440)
        // and its caption at y = 260.
        const Vec2 at = GridCell(count_++, GRID, PITCH) + Vec2(0, 30);
        captions.Line(caption, at + Vec2(0, -180), TextStyles::Loud(36), PITCH.x);
        return at;
    }

    SpriteRenderer& Chef(std::string_view caption) {
        return world.Group("Place", Next(caption), 1.25F).Sprite("Player_001");
    }

    // `BuildStage` makes this object, so a shelf can be created only after the frame that builds
    // the scene.
    const Builder captions{*World::instance().Find("Captions")};
    const WorldBuilder world{SceneObject::Create("World")};

private:
    int count_ = 0;
};

MeshRenderer& AddQuad(SceneObject& parent, Vec2 size) {
    auto& quad = parent.AddChild("Quad").Add<MeshRenderer>();
    quad.mesh = TemplateUtil::GetPrimitiveMesh(Primitive::Quad);
    // The size is given through the scale, which is relative to the parent: a quad on a chef grows
    // with the chef's group, here by 1.25.
    quad.transform().SetLocalScale({InCells(size), 1});
    quad.sortingLayer = WorldLayer::OVER_UNITS;
    return quad;
}

void ShowLentLooks(Shelf& shelf) {
    auto& manager = MaterialCacheManager::instance();
    shelf.Chef("Plain");
    manager.SetGray(shelf.Chef("Gray").object());
    manager.SetAlpha(shelf.Chef("Gray, half alpha").object(), 0.5F);
    manager.SetBrightness(shelf.Chef("Brightness").object(), 0.55F);
    manager.SetTint(shelf.Chef("Tint").object(), Palette::YELLOW);
    manager.SetWhite(shelf.Chef("White").object(), 0.7F);

    auto& flash = shelf.Chef("Flash").object().Add<SpriteFlash>();
    flash.color = Palette::RED;
    // Nine frames at 60 a second. The pose ends two frames after the effects are set up, so the
    // flash is still under way; a pose of nine frames or more would miss it.
    flash.duration = 0.15F;
    flash.Flash();
}

void ShowOutlines(Shelf& shelf) {
    SpriteRenderer& chef = shelf.Chef("Sprite outline");
    // Switched off while the outline is added and filled in, so that it becomes active only with
    // its renderer and size in place.
    chef.object().SetActive(false);
    auto& rim = chef.object().Add<SpriteOutlineDetail>();
    rim.spriteRenderer = chef;
    rim.outlineSize = 14;
    chef.object().SetActive(true);

    // This outline sits on the camera and covers all renderers added to it, unlike the one above,
    // which belongs to a single sprite. The rebuild comes last, once both materials are set and
    // both crates are added.
    auto& outline = Camera::main()->object().Add<Outline3D>();
    outline.meshMaterial = std::make_shared<Material>();
    outline.effectMaterial = std::make_shared<Material>(Material{.color = Palette::YELLOW});
    outline.effectMaterial->properties.SetFloat("_OutlineSize", 8);
    const WorldBuilder pair = shelf.world.Group("Pair", shelf.Next("Shared outline"), 1.4F);
    Outline3D::AddRenderer(pair.Sprite("Crate_003", {-36, 36}));
    Outline3D::AddRenderer(pair.Sprite("Crate_Bomb", {36, -36}));
    Outline3D::Rebuild(false);
}

void ShowQuads(Shelf& shelf) {
    for (const int size : {6, 14}) {
        SceneObject& chef = shelf.Chef(fmt::format("Pixelated by {}", size)).object();
        auto& cover = chef.Add<CoverPixelateSimple>();
        cover.renderer = AddQuad(chef, {220, 240});
        cover.size = float(size);
        // Refreshed by hand after the renderer and the size are set, since it works from both.
        cover.Refresh();
    }
    SceneObject& place = shelf.world.Group("Bar", shelf.Next("Progress")).object();
    auto& bar = place.Add<QuadProgress>();
    bar.mr = AddQuad(place, {260, 44});
    bar.fillColor = Palette::GREEN;
    bar.SetProgress(0.7F);
}

void ShowPath(Shelf& shelf) {
    const WorldBuilder place = shelf.world.Group("Path", shelf.Next("Curved path"));
    auto& path = place.object().Add<Waypoints::Path>();
    path.isCurved = path.isClosed = true;
    path.bezierPoints = {{0, 1.4F, 0}, {0, 1.4F, 0}};
    for (const float x : {-120.0F, 120.0F}) {
        path.waypoints.emplace_back(place.Sprite("coin", {x, 0}).transform());
    }
    place.object().Add<LineRenderer>().sortingLayer = WorldLayer::BEHIND_UNITS;
    // Added last, when the path has its waypoints and the object has a line renderer.
    place.object().Add<Waypoints::PathRenderer>();
}

void ShowRoundedSprites(Shelf& shelf) {
    // The sprite is 240 units square, so 120 is half its side and rounds it to a full circle,
    // while 40 leaves straight edges between the corners.
    for (const int radius : {40, 120}) {
        const Vec2 at = shelf.Next(fmt::format("Rounded by {}", radius));
        auto& sprite = shelf.captions.object().AddChild("Rounded", {at, 0}).Add<UIRoundSprite>();
        sprite.SetSprite("kitchen", "cloth");
        sprite.size = {240, 240};
        sprite.round = float(radius);
    }
}

void PoseEffects(Driver& driver) {
    driver.RunFrames();
    Shelf shelf;
    // The order decides the places, since each function goes on where the one before it stopped.
    for (const auto show : {ShowLentLooks, ShowOutlines, ShowQuads, ShowPath, ShowRoundedSprites}) {
        show(shelf);
    }
    driver.RunFrames(2);
}

const ExhibitEntry EFFECTS("sheet_effects",
                           {PoseEffects, SceneOfItsOwn(BuildStage), Vec2i(1760, 1280)});
const ExhibitEntry TEST_UNITS("test_units", {[](Driver& driver) { driver.RunFrames(2); },
                                             SceneOfItsOwn(BuildTestUnitsScene)});

}  // namespace
}  // namespace Tarvo
