#include "engine/engine.h"

#include "engine/audio/audio_controller.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Tarvo {
namespace {

bool quitRequested = false;

}  // namespace

Engine::Engine(Host& host)
    : host_(host),
      audio_(std::make_unique<AudioController>(host.audio(),
                                               ReadAudioCatalog(host.assetFolder() / "sounds"))) {
    Random::SeedAll(host_.seed());
}

Engine::~Engine() {
    World& world = World::instance();
    world.NotifyQuit();
    world.DestroyRoots(World::Scope::Everything);
    world.FreeBuried();
}

void Engine::RunFrame(double elapsed) {
    World& world = World::instance();
    Time::BeginFrame(elapsed);
    audio_->Update(static_cast<float>(elapsed));

    world.RunFirstFrameHooks();
    world.RunFixedSteps();
    world.RunFrameHooks();

    Routines::ResumeDue();
    world.RunAnimationHooks();
    world.RunLateHooks();

    Routines::ResumeAtEndOfFrame();
    world.RunDeferredDestructions();
    world.FreeBuried();
    Scenes::RunPendingLoad();
}

void Engine::Quit() {
    quitRequested = true;
}

bool Engine::isQuitting() {
    return quitRequested;
}

}  // namespace Tarvo
