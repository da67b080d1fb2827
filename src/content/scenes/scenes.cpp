/*
 * Builds the game's scenes and registers them by name. The full scenes share AddNavigator, which
 * sets up the interface root, the navigator and its overlays, and then hang their own panel below
 * the navigator's object. The first scene has no navigator and shows just a plain colour.
 * Registration stores the build functions, while a separate table tells the navigation which
 * scenes exist and how to enter them.
 */
#include "content/scenes/scenes.h"

#include "app/scenes/scene_kinds.h"
#include "app/scenes/scene_splash_light.h"
#include "content/board/kitchen.h"
#include "content/scenes/overlays.h"
#include "content/screens/screens.h"
#include "content/theme/palette.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget_root.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/scene_type.h"

namespace Tarvo {
namespace {

SceneObject& AddInterface(SceneObject& root) {
    SceneObject& interface = root.AddChild("UI");
    interface.Add<WidgetRoot>();
    return interface;
}

/// Gives a full scene its navigator, whose object the caller gives the root panel.
UINavigationController& AddNavigator(SceneBase& scene, SceneObject& root) {
    // The navigator has to be stored before the next line, which reads it back from the scene to
    // build the overlays.
    scene.navigationController = AddInterface(root).Add<UINavigationController>();
    BuildOverlays(*scene.navigationController);
    return *scene.navigationController;
}

/// A camera that sees nothing and lays the splash's plain colour, for which no picture is read.
void AddCreamBackground(SceneObject& root) {
    auto& blank = root.AddChild("Blank").Add<Camera>();
    blank.layerMask = 0;
    blank.background = Palette::CREAM;
}

void BuildFirstScene(SceneObject& root) {
    auto& scene = root.Add<SceneSplashLight>();
    scene.sceneName = SceneType::SPLASH;
    scene.atlasName = "splash";
    // The splash scene lays the same colour, so the change from this scene to that one does not
    // show as a flash.
    AddCreamBackground(root);
}

void BuildSplashScene(SceneObject& root) {
    AddCreamBackground(root);
    BuildSplash(AddNavigator(root.Add<SceneSplash>(), root).object().AddChild("PanelSplash"));
}

void BuildTitleScene(SceneObject& root) {
    BuildTitle(AddNavigator(root.Add<SceneTitle>(), root).object().AddChild("PanelTitle"));
}

void BuildGameScene(SceneObject& root) {
    UINavigationController& navigator = AddNavigator(root.Add<SceneGame>(), root);
    // This is the one scene that builds the loading cover, which fits its useLoading entry in the
    // table below.
    BuildLoadingOverlay(navigator);
    // The kitchen is built below the scene's root and not below the interface. As an argument it
    // is complete before BuildGame starts, so the panel can be wired to it.
    BuildGame(navigator.object().AddChild("PanelGame"), BuildKitchen(root));
}

}  // namespace

void RegisterScenes() {
    // The first scene is registered for building but is not listed in the table below, so the
    // table holds just the three scenes with a navigator.
    Scenes::Register(FIRST_SCENE, BuildFirstScene);
    Scenes::Register(SceneType::SPLASH, BuildSplashScene);
    Scenes::Register(SceneType::TITLE, BuildTitleScene);
    Scenes::Register(SceneType::GAME, BuildGameScene);

    SceneInfos::Provide([](SceneInfos& table) {
        // Each name here has to be registered above as well, or there would be no function to
        // build the scene.
        table.scenes = {
            {.name = SceneType::SPLASH, .sceneName = SceneType::SPLASH},
            {.name = SceneType::TITLE, .sceneName = SceneType::TITLE},
            {.name = SceneType::GAME, .sceneName = SceneType::GAME, .useLoading = true}};
        table.titleSceneType = SceneType::TITLE;
    });
}

}  // namespace Tarvo
