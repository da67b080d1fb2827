#pragma once

#include "board/effects/template_pool.h"
#include "board/environment/unit_drag_guide.h"
#include "board/model/game_model.h"
#include "content/board/kitchen.h"
#include "content/effects/effects.h"
#include "content/theme/languages.h"
#include "content/units/units.h"
#include "support/engine_test.h"
#include "ui/localization/language_settings.h"

namespace Tarvo {

/// The real kitchen and its templates, without the game screen: the test places the units.
class KitchenTest : public EngineTest {
protected:
    /// Puts a unit into a cell, on the screen and in the model.
    UnitBase& Place(int x, int y, int level = 1, UnitType type = UnitType::Block) {
        UnitBase& unit = TemplatePool::instance().SpawnUnit(type, env.canvas(),
                                                            {env.GetRealX(x), env.GetRealY(y), 0});
        unit.Init(level, model, x, y);
        model.grids[y][x] = unit.hash();
        model.units.emplace_back(unit);
        return unit;
    }

    UnitBase& PlaceCoin(int x, int y) { return Place(x, y, 1, UnitType::Coin); }

    Kitchen kitchen = Build();
    GameEnvironment& env = kitchen.env;
    GameModel model{env};

private:
    static Kitchen Build() {
        RegisterLanguages();
        LanguageSettings::Init();
        RegisterUnits();
        RegisterBoardEffects();
        RegisterOverlayEffects();
        std::optional<Kitchen> built;
        Template("Scene", [&](SceneObject& root) {
            built.emplace(BuildKitchen(root));
        }).Instantiate();
        return *built;
    }
};

}  // namespace Tarvo
