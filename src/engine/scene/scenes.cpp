#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Tarvo {
namespace {

const std::string SCENE_FOLDER = "Scenes/";

Template pending;
std::string active;

}  // namespace

void Scenes::Register(const std::string& name, Template::Builder builder) {
    Template::Register(SCENE_FOLDER + name, std::move(builder));
}

void Scenes::Load(const std::string& name) {
    const Template scene = Template::Find(SCENE_FOLDER + name);
    if (!scene) return Log::Error("There is no scene named '{}'", name);
    pending = scene;
}

const std::string& Scenes::activeName() {
    return active;
}

bool Scenes::RunPendingLoad() {
    if (!pending) return false;
    const Template scene = std::exchange(pending, {});
    World::instance().DestroyRoots(World::Scope::CurrentScene);
    World::instance().FreeBuried();
    active = scene.name();
    Guarded([&scene] { scene.Instantiate(); });
    return true;
}

}  // namespace Tarvo
