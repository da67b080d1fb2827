#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Tarvo {
namespace {

const std::string SCENE_FOLDER = "Scenes/";

Template pending;
bool pendingInBackground = false;
/// The root of a scene loaded in the background, and its name.
Ref<SceneObject> staged;
std::string stagedName;
std::string active;

}  // namespace

void Scenes::Register(const std::string& name, Template::Builder builder) {
    Template::Register(SCENE_FOLDER + name, std::move(builder));
}

void Scenes::Load(const std::string& name, bool inBackground) {
    const Template scene = Template::Find(SCENE_FOLDER + name);
    if (!scene) return Log::Error("There is no scene named '{}'", name);
    pending = scene;
    pendingInBackground = inBackground;
}

const std::string& Scenes::activeName() {
    return active;
}

bool Scenes::RunPendingLoad() {
    if (pending && !pendingInBackground) {
        if (staged) staged->DestroyNow();
        LoadNow(std::exchange(pending, {}));
        return true;
    }
    const bool switched = bool(staged);
    if (switched) SwitchToStaged();
    if (pending) Stage(std::exchange(pending, {}));
    return switched;
}

void Scenes::LoadNow(const Template& scene) {
    World::instance().DestroyRoots(World::Scope::CurrentScene);
    World::instance().FreeBuried();
    active = scene.name();
    Guarded([&scene] { scene.Instantiate(); });
}

// Held inactive, its components wake only when it takes over; kept, it outlives the scene that
// it replaces.
void Scenes::Stage(const Template& scene) {
    if (staged) staged->DestroyNow();
    stagedName = scene.name();
    Guarded([&scene] {
        staged = scene.Instantiate(nullptr, [](SceneObject& root) {
            root.SetActive(false);
            root.KeepAcrossScenes();
        });
    });
}

void Scenes::SwitchToStaged() {
    SceneObject& root = *std::exchange(staged, {});
    World::instance().DestroyRoots(World::Scope::CurrentScene);
    World::instance().FreeBuried();
    active = stagedName;
    root.KeepAcrossScenes(false);
    root.SetActive(true);
}

}  // namespace Tarvo
