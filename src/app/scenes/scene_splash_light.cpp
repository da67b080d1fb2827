/*
 * Spreads the launch over two frames, timing the step between them as splash stage 0.
 */
#include "app/scenes/scene_splash_light.h"

#include "app/startup/g.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/screen.h"
#include "engine/routine/waits.h"
#include "engine/scene/scenes.h"
#include "services/analytics/analytic_helper.h"

namespace Tarvo {

void SceneSplashLight::OnFrame() {
    // The first frame sees 0 and the second 1; from 2 on nothing happens, so the next scene is
    // requested only once.
    const int tick = tick_++;
    if (tick == 0) {
        G::InitAnalytics();
        AnalyticHelper::ReportSplash(0, true);
        if (!atlasName.empty()) StartRoutine(ReadAtlasAfterThisFrame());
    } else if (tick == 1) {
        AnalyticHelper::ReportSplash(0, false);
        Scenes::Load(sceneName);
    }
}

Routine SceneSplashLight::ReadAtlasAfterThisFrame() const {
    co_await EndOfFrame();
    Atlas::Get(atlasName).ReadPages(Screen::density());
}

}  // namespace Tarvo
