#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace Tarvo {
namespace {

const std::string SCENE_FOLDER = "Scenes/";

struct SceneChange {
    Template pending;
    std::string active;
};

SceneChange& state() {
    return EngineState<SceneChange>();
}

}  // namespace

void Scenes::Register(const std::string& name, Template::Builder builder) {
    Template::Register(SCENE_FOLDER + name, std::move(builder));
}

void Scenes::Load(const std::string& name) {
    const Template scene = Template::Find(SCENE_FOLDER + name);
    if (!scene) return Log::Error("There is no scene named '{}'", name);
    state().pending = scene;
}

const std::string& Scenes::activeName() {
    return state().active;
}

bool Scenes::RunPendingLoad() {
    if (!state().pending) return false;
    const Template scene = std::exchange(state().pending, {});
    World::instance().DestroyRoots(World::Scope::CurrentScene);
    World::instance().FreeBuried();
    state().active = scene.name();
    Guarded([&scene] { scene.Instantiate(); });
    return true;
}

}  // namespace Tarvo
