/*
 * Changes scenes in two steps: Load only records a template, and RunPendingLoad acts on it later.
 * A plain request ends the current roots and builds the new tree in one run, while a background
 * one builds an inactive, kept root and switches to it in the next run. Both share the one
 * SceneChange in the engine's state.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace Tarvo {
namespace {

const std::string SCENE_FOLDER = "Scenes/";

struct SceneChange {
    Template pending;
    bool pendingInBackground = false;
    /// The root of a scene loaded in the background, and its name.
    Ref<SceneObject> staged;
    std::string stagedName;
    std::string active;
};

SceneChange& state() {
    return EngineState<SceneChange>();
}

}  // namespace

void Scenes::Register(const std::string& name, Template::Builder builder) {
    Template::Register(SCENE_FOLDER + name, std::move(builder));
}

void Scenes::Load(const std::string& name, bool inBackground) {
    const Template scene = Template::Find(SCENE_FOLDER + name);
    if (!scene) return Log::Error("There is no scene named '{}'", name);
    state().pending = scene;
    state().pendingInBackground = inBackground;
}

const std::string& Scenes::activeName() {
    return state().active;
}

bool Scenes::RunPendingLoad() {
    if (state().pending && !state().pendingInBackground) {
        if (state().staged) state().staged->DestroyNow();
        // The request is emptied before the build, so a Load called while the new tree is built
        // stays pending for the next run.
        LoadNow(std::exchange(state().pending, {}));
        return true;
    }
    // Switching comes before staging: with A staged and B pending in the background, this run
    // activates A and builds B, and the next one activates B.
    const bool switched = bool(state().staged);
    if (switched) SwitchToStaged();
    if (state().pending) Stage(std::exchange(state().pending, {}));
    return switched;
}

void Scenes::LoadNow(const Template& scene) {
    World::instance().DestroyRoots(World::Scope::CurrentScene);
    World::instance().FreeBuried();
    state().active = scene.name();
    Guarded([&scene] { scene.Instantiate(); });
}

// Held inactive, its components wake only when it takes over; kept, it outlives the scene that
// it replaces.
void Scenes::Stage(const Template& scene) {
    if (state().staged) state().staged->DestroyNow();
    state().stagedName = scene.name();
    Guarded([&scene] {
        state().staged = scene.Instantiate(nullptr, [](SceneObject& root) {
            root.SetActive(false);
            root.KeepAcrossScenes();
        });
    });
}

void Scenes::SwitchToStaged() {
    SceneObject& root = *std::exchange(state().staged, {});
    World::instance().DestroyRoots(World::Scope::CurrentScene);
    World::instance().FreeBuried();
    state().active = state().stagedName;
    root.KeepAcrossScenes(false);
    // Activation comes last, so that hooks woken by it already find the new scene's name in
    // activeName().
    root.SetActive(true);
}

}  // namespace Tarvo
