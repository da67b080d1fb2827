/*
 * Prepares what several pictures share: a starter for scenes outside the game, a player with some
 * progress, and places in a grid.
 */
#include "gallery/exhibit.h"

#include "content/theme/languages.h"
#include "content/units/units.h"
#include "engine/scene/scenes.h"
#include "ui/localization/language_settings.h"

namespace Tarvo {

Driver::Starter SceneOfItsOwn(std::function<void(SceneObject&)> build) {
    return [build = std::move(build)](Engine& engine) {
        RegisterLanguages();
        LanguageSettings::Init();
        RegisterUnits();
        Scenes::Register("Sheet", build);
        engine.Launch("Sheet");
    };
}

void ReachTitle(Driver& driver) {
    driver.Set("_AGREEMENT_SHOW", 1);
    driver.Set("_COIN", 1250);
    driver.Set("_SCORE_BEST", 12905);
    driver.RunFrames(240);
}

// Rows count downwards while y grows upwards, hence the flip. In a 5 by 3 grid with a pitch of 340
// by 410, index 0 is at (-680, 410) and index 7 at the origin.
Vec2 GridCell(int index, Vec2i grid, Vec2 pitch) {
    const Vec2 cell(index % grid.x, index / grid.x);
    return (cell - Vec2(grid - 1) / 2.0F) * pitch * Vec2(1, -1);
}

}  // namespace Tarvo
