/*
 * Builds the whole kitchen scene below one root object and fills the GameEnvironment through which
 * the game reaches its parts. Measures come from KitchenLayout; values that the environment or the
 * camera framing take in cells are given or converted as such. BuildKitchen makes a layer behind
 * the units first, then one over them, then the camera, the touch cells, the tutorial demos and
 * the canvas. The order of calls within a layer matters, because later pieces cover earlier ones.
 * Alerts, shutter, touch cells and drag guide are built complete and then switched off until they
 * are needed.
 */
#include "content/board/kitchen.h"

#include <fmt/format.h>

#include "board/environment/board_framing.h"
#include "board/environment/game_environment.h"
#include "board/environment/unit_drag_guide.h"
#include "content/board/characters.h"
#include "content/board/layout.h"
#include "content/board/tutorial_demos.h"
#include "content/effects/effects.h"
#include "content/theme/motions.h"
#include "content/theme/text_styles.h"
#include "content/theme/world_builder.h"
#include "engine/physics/collider.h"
#include "storage/game/data_key.h"
#include "ui/binding/flag_bindings.h"

namespace Tarvo {
namespace {

using namespace KitchenLayout;

/// How far wall and wood reach from the counter's middle, which covers a window of 32:9.
constexpr Vec2 REACH{2880, 2560};

Rect Across(float bottom, float height) {
    return {-REACH.x, bottom, 2 * REACH.x, height};
}

Rect AcrossBoard(float bottom, float height) {
    return {PLAY_AREA.x, bottom, PLAY_AREA.width, height};
}

void BuildBoard(const WorldBuilder& back, GameEnvironment& env) {
    back.Tiles("wood", Across(COUNTER_TOP - REACH.y, REACH.y));
    // The frame sticks out 18 beyond the play area on either side; in height it adds 44 and sits 2
    // lower than centred.
    back.Sprite("board", PLAY_AREA.center() + Vec2(0, -2), PLAY_AREA.size() + Vec2(36, 44));
    for (int column = 0; column < COLUMNS; ++column) {
        const Vec2 top = CellAt(column, 0);
        back.Sprite("board_column", {top.x, PLAY_AREA.center().y},
                    {CELL - 6, PLAY_AREA.height - 6});
        // Appended from left to right, so the index in onArrows is the column.
        env.onArrows.emplace_back(
            back.Shape("column_arrow", Palette::CREAM.WithAlpha(0.16F), top).object());
    }
    back.Tiles("danger_line", AcrossBoard(DEAD_LINE - 4, 8)).color = Palette::RED.WithAlpha(0.7F);
}

/// Only a wide window shows them.
void BuildCabinets(const WorldBuilder& back) {
    // The cabinets are 400 wide, so the first reaches from 500 to 900 and the next from 930 to
    // 1330, which leaves a gap of 30.
    for (const float x : {700.0F, 1130.0F, 1560.0F}) {
        for (const float side : {-1.0F, 1.0F})
            back.Sprite("cabinet", {side * x, PLAY_AREA.center().y - 12}, {400, 800});
    }
}

void BuildDangerAlert(const WorldBuilder& back, GameEnvironment& env) {
    const WorldBuilder danger = back.Group("Danger");
    // Centred one cell above the dead line and two cells high, so its lower edge lies exactly on
    // the line.
    danger.Shape("fade", Palette::RED, {0, DEAD_LINE + CELL}, {PLAY_AREA.width - 6, 2 * CELL})
        .flipY = true;
    danger.Shape("white", Palette::RED, {0, DEAD_LINE}, {PLAY_AREA.width, 8});
    for (const float side : {-1.0F, 1.0F}) {
        const Vec2 at{side * (PLAY_AREA.width / 2 + 36), DEAD_LINE};
        Motions::Pulse(danger.Sprite("icon_warning", at, Vec2(64)).object(), 0.18F, 0.45F);
    }
    // Ping-pong plays the 0.45 s back as well, so one full throb takes 0.9 s.
    PlayWhileActive(danger.object(),
                    AnimationClip("throb", WrapMode::PingPong)
                        .Fade("fade", {{0, 0.3F}, {0.45F, 0.75F, Ease::InOutSine}}));
    env.widDanger = danger.object();
    env.widDanger->SetActive(false);
}

void BuildDeadAlert(const WorldBuilder& front, GameEnvironment& env) {
    const WorldBuilder dead = front.Group("Dead");
    dead.Shape("rounded", Palette::RED, {0, DEAD_LINE + CELL}, {PLAY_AREA.width, 2 * CELL});
    // Two dips to 0.1, and then the last key stops at 0.5 instead of 0, so the flash ends with the
    // band still visible.
    PlayWhileActive(
        dead.object(),
        AnimationClip("flash").Fade(
            "rounded", {{0, 0.7F}, {0.14F, 0.1F}, {0.28F, 0.7F}, {0.42F, 0.1F}, {0.56F, 0.5F}}));
    env.widDead = dead.object();
    env.widDead->SetActive(false);
}

/// The game ends with a shutter that comes down from behind the wall.
void BuildShutter(const WorldBuilder& front, GameEnvironment& env) {
    const WorldBuilder shutter = front.Group("Shutter");
    // Half a cell taller than the play area, which matches the extra 0.5 in tweenOverlayPosFrom.
    const Rect slats = AcrossBoard(PLAY_AREA.y, PLAY_AREA.height + CELL / 2);
    shutter.Shape("white", Palette::INK, slats.center(), slats.size() + Vec2(8));
    shutter.Tiles("shutter", slats);
    shutter.Sprite("ledge", {0, PLAY_AREA.y + 4}, {PLAY_AREA.width + 24, 28});
    const WorldBuilder sign = shutter.Group("Sign", PLAY_AREA.center());
    sign.object().transform().SetLocalEulerAngles({0, 0, 5});
    sign.Sprite("card_white", {}, {400, 150});
    sign.Line("@board.closed", {0, 6}, TextStyles::Loud(64, Palette::RED), 340);
    shutter.object().SetActive(false);

    env.overlay = shutter.object().transform();
    // Counted in cells: the rows of the board plus the half cell that the slats add, so the
    // shutter starts out lifted by its whole height.
    env.tweenOverlayPosFrom = ROWS + 0.5F;
    // About as long as the flash of BuildDeadAlert, which takes 0.56 s.
    env.tweenOverlayDelay = 0.55F;
    env.tweenOverlayDuration = 0.8F;
    env.tweenOverlayEase = Ease::OutBounce;
    env.shakeDie = {.shakeCameraDuration = 0.45F,
                    .shakeCameraStrength = {0.14F, 0.14F, 0},
                    .shakeCameraVibrato = 30};
}

/// What only a wide window shows.
void BuildSides(const WorldBuilder& room) {
    const auto at = [](float x, float height) { return Vec2(x, COUNTER_TOP + height); };
    // Standing props reach 4 below the counter's top edge, where the counter strip, built later,
    // covers their feet.
    room.Standing("prop_plant", at(-490, -4));
    room.Standing("prop_kettle", at(505, -4));
    room.Sprite("prop_window", at(-740, 150));
    room.Sprite("prop_tools", at(760, 170));
    room.Standing("prop_jars", at(-1020, -4));
    room.Standing("prop_plates", at(1010, -4));
    room.Sprite("prop_clock", at(1060, 200));
}

/// What only a tall window shows.
SceneObject& BuildHeadroom(const WorldBuilder& room) {
    // Its origin is the upper edge of the stage, so the bunting hangs from 10 to 82 above what the
    // stage itself takes up. The object is returned because BuildCamera hands it to the framing.
    const WorldBuilder above = room.Group("Headroom", {0, STAGE.y + STAGE.height});
    above.Tiles("bunting", Across(10, 72));
    return above.object();
}

void BuildCamera(const WorldBuilder& kitchen, GameEnvironment& env, SceneObject& headroom) {
    auto& span = kitchen.Group("BottomSpan").object().Add<UISpan>();
    span.type = UISpan::SpanType::bottom;
    span.isBannerLocation = true;
    auto& banner = span.object().Add<BindUISpan>();
    banner.dataTypeKey = DataKey::NO_ADS;
    banner.reversed = true;
    banner.uiSpan = span;

    SceneObject& rig = kitchen.Group("CameraRig").object();
    // The environment gets the rig, while the framing sits on the camera below it. Whatever moves
    // the root carries the camera along and leaves the camera's own local position alone.
    env.cameraRoot = rig.transform();
    SceneObject& camera = rig.AddChild("Camera", {0, 0, -10});
    camera.Add<Camera>();
    auto& framing = camera.Add<BoardFraming>();
    // The stage is kept in layout units, so its corners are converted into cells here.
    framing.stage = Rect::FromCorners(InCells(STAGE.min()), InCells(STAGE.max()));
    framing.topBar = 110;
    framing.bottomBar = 130;
    framing.bottomSpan = span;
    framing.spareAbove = 0.8F;
    framing.widHeadroom = headroom;
    framing.headroom = 1;
}

UnitDragGuide& BuildGuide(const WorldBuilder& canvas) {
    const WorldBuilder layer = canvas.Layer("Guide", WorldLayer::BEHIND_UNITS);
    auto& guide = layer.object().Add<UnitDragGuide>();
    guide.guideV = layer
                       .Shape("rounded", Colors::WHITE.WithAlpha(0.14F), {0, PLAY_AREA.center().y},
                              {CELL - 4, PLAY_AREA.height - 4})
                       .transform();
    const WorldBuilder ghost = layer.Layer("Ghost");
    // The colour is set once on the group, so shadow, face and number of the ghost crate fade as
    // one. New parts need to go below this layer to be faded too.
    ghost.object().Get<SortingGroup>()->color = Colors::WHITE.WithAlpha(0.36F);
    const auto [shadow, face, number] = ghost.Crate();
    guide.widBlock = ghost.object().transform();
    guide.sprBlockShadow = shadow;
    guide.sprBlockFace = face;
    guide.lblBlockLevel = number;
    layer.object().SetActive(false);
    return guide;
}

void BuildTouchCells(const WorldBuilder& kitchen, GameEnvironment& env) {
    const WorldBuilder cells = kitchen.Group("TouchCells");
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // The name is the column, then the row: "2_0" is the third cell of the top row. Cells
            // are added row by row, so a cell's place among its siblings is row * COLUMNS +
            // column.
            cells.Group(fmt::format("{}_{}", column, row), CellAt(column, row))
                .object()
                .Add<BoxCollider>();
        }
    }
    env.widTouchCells = cells.object();
    env.widTouchCells->SetActive(false);
}

}  // namespace

Kitchen BuildKitchen(SceneObject& sceneRoot) {
    const WorldBuilder kitchen = WorldBuilder(sceneRoot).Group("Kitchen");
    auto& env = kitchen.object().Add<GameEnvironment>();
    env.gridCols = COLUMNS;
    env.gridRows = ROWS;
    // The same constants serve the layout and the environment, so a changed fuse or charge time
    // has to be set in one place only.
    env.tweenBombDelay = BOMB_FUSE_SECONDS;
    env.tweenLevelUpTopDelay = LEVEL_UP_CHARGE_SECONDS;

    const WorldBuilder back = kitchen.Layer("Back", WorldLayer::BEHIND_UNITS);
    BuildBoard(back, env);
    BuildCabinets(back);
    BuildDangerAlert(back, env);

    // The wall lies over the units, so that those of a new stage fall in from under the counter.
    const WorldBuilder front = kitchen.Layer("Front", WorldLayer::OVER_UNITS);
    // These two come before the wall, so that it covers the shutter while that is still lifted.
    BuildDeadAlert(front, env);
    BuildShutter(front, env);
    front.Tiles("wall", Across(COUNTER_TOP - 8, REACH.y));
    BuildSides(front);
    SceneObject& headroom = BuildHeadroom(front);
    BuildChef(front, env);
    BuildGuest(front, env);
    // Comes after the chef and the guest, whose figures reach below the counter's top edge, so
    // that the strip hides their lower ends.
    front.Tiles("counter", Across(COUNTER_TOP - 48, 48));

    BuildCamera(kitchen, env, headroom);
    BuildTouchCells(kitchen, env);
    BuildTutorialDemos(kitchen, env);

    // The canvas has its origin in the leftmost cell of the bottom row, as rows count from the
    // top.
    const WorldBuilder canvas = kitchen.Group("Canvas", CellAt(0, ROWS - 1));
    env.widCanvas = canvas.object().transform();
    // The same offset is taken off again, because the pivot is placed relative to the canvas.
    // Without that it would miss the middle of the play area by the canvas's own position.
    env.widPivotCenter =
        canvas.Group("Center", PLAY_AREA.center() - CellAt(0, ROWS - 1)).object().transform();
    return {env, BuildGuide(canvas)};
}

}  // namespace Tarvo
