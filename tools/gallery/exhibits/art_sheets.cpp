/*
 * Builds four still pictures of the game's art: the blocks, the chefs, the guests, and a kit of
 * controls beside loose sprites. Each is a bare scene whose root goes to a fill function, which
 * places things in design units from the middle of the sheet. The constants at the end only
 * register the pictures; the filling waits until a driver starts the scene.
 */
#include <algorithm>

#include "content/theme/builder.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/widgets/bars/progress_bar.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"
#include "gallery/exhibit.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

/// A sheet is 1280 design units high and as wide as its shape makes it.
Exhibit Sheet(Vec2i pixels, void (*fill)(const Builder&)) {
    // Runs long after `Sheet` has returned, so it keeps a copy of the function pointer. The pixels
    // set only shape and sharpness: 3200 by 1600 makes a sheet 2560 units wide, at 1.25 pixels a
    // unit.
    const auto build = [fill](SceneObject& root) {
        root.Add<WidgetPanel>();
        root.Add<WidgetRoot>();
        fill(Builder(root));
    };
    return {[](Driver& driver) { driver.RunFrames(2); }, SceneOfItsOwn(build), pixels};
}

void FillBlocks(const Builder& sheet) {
    constexpr Vec2i GRID{10, 7};
    constexpr Vec2 PITCH{156, 156};
    constexpr float SIDE = 150;
    sheet.Band("wood", {0}, {1});
    // The board reaches 32 units past the grid on each side: 10 columns of 156 make 1560, and the
    // sprite is 1624 wide.
    sheet.Sprite("board", {}, Vec2(GRID) * PITCH + 64.0F);

    int cell = 0;
    // Places count from 0 and crates from 1. The ten icons below go on from the place after the
    // last crate, so the 70 places suffice for a limit of up to 60; beyond that, rows would run
    // off the board.
    for (; cell < GameSettings::instance().unitSpriteLimit; ++cell) {
        sheet.Crate(GridCell(cell, GRID, PITCH), SIDE, cell + 1);
    }
    for (const char* name :
         {"Crate_Coin", "Crate_Chest", "Crate_Bomb", "Crate_LevelUp", "Crate_LevelUpTop",
          "crate_target", "SkillCoin", "SkillBomb", "SkillLevelup", "SkillShake"}) {
        sheet.Icon(name, GridCell(cell++, GRID, PITCH), SIDE);
    }
}

void FillCharacters(const Builder& sheet, int first, int last, Vec2i grid, float scale,
                    std::string (*spriteName)(int)) {
    sheet.Band("wall", {0}, {1});
    // Both ends are included, so the grid needs `last - first + 1` places. More would continue in
    // rows below it.
    for (int id = first; id <= last; ++id) {
        const Builder place =
            sheet.Group("Place", GridCell(id - first, grid, Vec2(230, 290) * scale));
        place.object().transform().SetLocalScale(Vec3(scale));
        place.Sprite(spriteName(id), {0, 16});
        place.Sprite("ledge", {0, -104}, {216, 28});
        place.Badge(std::to_string(id), {0, -114}, 60, "badge_blue");
    }
}

void FillChefs(const Builder& sheet) {
    FillCharacters(sheet, 0, Constants::CHEF_IDS.back(), {10, 4}, 1,
                   GameData::GetIngameChefSpriteName);
}

void FillGuests(const Builder& sheet) {
    FillCharacters(sheet, 1, GameSettings::instance().guestMax, {5, 3}, 1.35F,
                   GameData::GetGuestSpriteName);
}

void AddControls(const Builder& column) {
    // Positions count from the middle of the column. The frame spans y from -614 to 566, and a
    // control placed beyond that would hang outside it.
    column.Sprite("frame", {0, -24}, {640, 1180});
    column.Ribbon("@restart.title", {0, 556}, 520);
    column.RoundButton("btnClose", "icon_close", Tone::Warning, {296, 540}, 80);
    column.Picture({-150, 400});
    column.Rays({150, 400}, 300);
    column.IconWithCount("SkillCoin", "+150", {150, 410});
    column.Text("@restart.question", {0, 248}, TextStyles::Body(), {520, 80});
    column.Button("btnPlay", "@common.play", Tone::Primary, {0, 144}, {.icon = "icon_play"});
    column.PriceButton("btnBuy", "@common.buy", {0, 30}).price.SetText("1,000");
    column.Button("btnAd", "@common.free", Tone::Video, {-140, -76},
                  {Sizes::SMALL_BUTTON, "icon_video"});
    column.PriceButton("btnCoin", "", {140, -76}, Sizes::SMALL_BUTTON).price.SetText("250");
    column.Button("btnNo", "@common.cancel", Tone::Plain, {-140, -170}, {Sizes::SMALL_BUTTON});
    column.Button("btnUse", "@common.use", Tone::Info, {140, -170}, {Sizes::SMALL_BUTTON})
        .SetIsEnabled(false);
    column.Toggle("tglOn", {-200, -266}).SetValue(true);
    column.Toggle("tglOff", {-70, -266});
    column.CoinPill({140, -266}).count.SetText("12,500");
    column.Bar({-110, -356}, 300).SetValue(0.6F);
    column.Crate({120, -366}, 100, 11);
    column.Badge("@common.new", {228, -356}, 96);
    column.RoundButton("btnOption", "icon_gear", Tone::Info, {-210, -456});
    column.Button("btnPause", "", Tone::Coin, {-106, -456}, {{88, 88}, "icon_pause"});
    column.Line("3,480", {110, -466}, TextStyles::Number(84, Palette::YELLOW));
    column.TextButton("btnLater", "@common.no_thanks", {0, -548});
}

/// Lays the sprites out in rows, the tallest first, downwards and to the right of the origin.
void AddSprites(const Builder& corner, float width) {
    constexpr float GAP = 14;
    constexpr float TALLEST = 230;
    std::vector<SpritePtr> sprites;
    for (const char* atlas : {"title", "splash", "kitchen", "ui", "game"}) {
        for (const auto& [name, sprite] : Atlas::Get(atlas).sprites()) {
            if (!name.starts_with("Crate_")) sprites.push_back(sprite);
        }
    }
    // Stable, so that sprites of equal height keep the order in which the atlases gave them. The
    // order goes by `rect.height` but the rows by the capped design size, so the height of a row
    // is still gathered with a maximum.
    std::ranges::stable_sort(sprites, std::greater(),
                             [](auto& sprite) { return sprite->rect.height; });

    Vec2 pen{0, 0};
    float rowHeight = 0;
    for (const SpritePtr& sprite : sprites) {
        // Only shrinks: a sprite 460 units high is halved to 230, while one of 100 keeps its size.
        const Vec2 size = sprite->designSize() * std::min(TALLEST / sprite->designSize().y, 1.0F);
        // Starts a new row before a sprite that would cross the width. The exchange takes the
        // height of the finished row and resets it for the next: after a first row 230 high, the
        // pen goes to y = -244.
        if (pen.x + size.x > width) pen = {0, pen.y - std::exchange(rowHeight, 0) - GAP};
        corner.Sprite(sprite->name, pen, size).pivot = Pivot::TopLeft;
        pen.x += size.x + GAP;
        rowHeight = std::max(rowHeight, size.y);
    }
}

void FillKit(const Builder& sheet) {
    constexpr float SCALE = 0.88F;
    sheet.Cover(Color::Hex(0x8FB8AE));
    AddControls(sheet.Group("Controls", {-930, 0}));
    const Builder corner = sheet.Group("Sprites", {-560, 620});
    corner.object().transform().SetLocalScale(Vec3(SCALE));
    // The width is in the corner's own units, so it is divided by the scale. On the sheet the rows
    // end by 1820 - 560 = 1260, just inside the right edge at 1280.
    AddSprites(corner, 1820 / SCALE);
}

// Constructed as the program starts. `Exhibits()` makes its map on first use, so the order in
// which the files are initialized does not matter.
const ExhibitEntry BLOCKS("sheet_blocks", Sheet({1760, 1280}, FillBlocks));
const ExhibitEntry CHEFS("sheet_chefs", Sheet({2400, 1280}, FillChefs));
const ExhibitEntry GUESTS("sheet_guests", Sheet({1760, 1280}, FillGuests));
const ExhibitEntry KIT("sheet_kit", Sheet({3200, 1600}, FillKit));

}  // namespace
}  // namespace Tarvo
