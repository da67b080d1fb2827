/*
 * Every register step comes before the launch, so the first scene starts with languages, units,
 * effects, panels and placeholder ads already in place. RegisterPanels is handed over as a
 * function, not called here, and the store is sealed before anything else.
 */
#include "content/game.h"

#include "content/effects/effects.h"
#include "content/panels/panels.h"
#include "content/scenes/overlays.h"
#include "content/scenes/scenes.h"
#include "content/stand_ins/stand_ins.h"
#include "content/theme/languages.h"
#include "content/units/units.h"
#include "engine/engine.h"
#include "storage/prefs/encrypted_prefs.h"
#include "ui/navigation/navigation_tables.h"

namespace Tarvo {

void StartGame(Engine& engine) {
    EncryptedPrefs::SealStore();
    RegisterLanguages();
    RegisterScenes();
    RegisterOverlays();
    RegisterUnits();
    RegisterBoardEffects();
    RegisterOverlayEffects();
    PanelTemplates::Provide(RegisterPanels);
    RegisterPlaceholderAds();
    RegisterGameServiceScreens();
    engine.Launch(FIRST_SCENE);
}

}  // namespace Tarvo
