/*
 * Lays out a page of cells on a wooden board, with a bar of paging buttons below, and hands
 * TestUnits the canvas, spacing and controls that it works with.
 */
#include "content/scenes/test_units_scene.h"

#include "app/test_pages/test_units.h"
#include "content/theme/builder.h"
#include "engine/widgets/effect_widget.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"

namespace Tarvo {

void BuildTestUnitsScene(SceneObject& root) {
    root.Add<WidgetPanel>();
    root.Add<WidgetRoot>();
    auto& page = root.Add<TestUnits>();
    const Builder screen(root);
    screen.Band("wood", {0}, {1});

    // The page component is added before this because its columns and rows size the board: one
    // crate per cell and a rim of 16 on each side.
    const Vec2 grid(page.cols, page.rows);
    const Builder board(screen.Sprite("board", {0, 66}, grid * Sizes::CRATE + 32.0F));
    SceneObject& blocks = board.object().AddChild("Blocks");
    blocks.Add<EffectWidget>();
    page.canvas = blocks.AddChild("Cells").transform();
    page.canvas->SetLocalScale(DESIGN_UNITS_PER_WORLD_UNIT);
    page.unitSize = {1, -1};
    // Centers the cells on the canvas and starts at the upper left, as y steps down: 5 columns and
    // 7 rows begin at {-2, 3}.
    page.startPos = {-(grid - 1.0F) / 2.0F * page.unitSize, 0};

    const Builder bar = screen.Group("Bar", {0, -540});
    page.btnPrevM = bar.RoundButton("btnPrevM", "icon_down", Tone::Coin, {-300, 0});
    page.btnPrev = bar.RoundButton("btnPrev", "icon_left", Tone::Info, {-196, 0});
    page.lblPage = bar.Line("", {}, TextStyles::Number(44), 280);
    page.btnNext = bar.RoundButton("btnNext", "icon_right", Tone::Info, {196, 0});
    page.btnNextM = bar.RoundButton("btnNextM", "icon_up", Tone::Coin, {300, 0});
}

}  // namespace Tarvo
