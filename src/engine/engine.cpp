/*
 * Runs the game frame by frame and holds the state of a run from start to end. RunFrame polls the
 * input and then either advances the game, repaints a lost picture or does neither. Advance takes
 * the world through its hooks, tweens and routines in a fixed order, draws, and then clears up and
 * loads scenes. Other code reaches the running engine through a single pointer, which the
 * constructor sets and the destructor puts back.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/audio/audio_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/shipped_files.h"
#include "engine/base/time.h"
#include "engine/draw/drawing.h"
#include "engine/host/display.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace Tarvo {
namespace {

Engine* currentEngine = nullptr;

struct QuitRequest {
    bool requested = false;
};

}  // namespace

Engine& Engine::current() {
    if (currentEngine == nullptr) throw std::logic_error("No engine exists");
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

// The engine becomes current before its members are built, and its state slots exist by the time
// the body runs, so calls made there can already use EngineState.
Engine::Engine(Host& host)
    : host_(host),
      previous_(std::exchange(currentEngine, this)),
      state_(std::make_unique<StateSlots>()),
      upperState_(std::make_unique<StateSlots>()),
      errorsBefore_(Log::errorCount()) {
    audio_ = std::make_unique<AudioController>(host.audio(),
                                               ReadAudioCatalog(host.assetFolder() / "sounds"));
    Random::SeedAll(host_.seed());
}

// The order matters: scene objects go first, while tweens, audio and both sets of state still
// stand, then the upper layers' state, then audio, then the engine's own. The pointer is put back
// last, so that code run during the teardown still finds this engine.
Engine::~Engine() {
    World& world = World::instance();
    world.NotifyQuit();
    world.DestroyRoots(World::Scope::Everything);
    Tweens::KillAll();
    world.FreeBuried();
    upperState_->Clear();
    audio_.reset();
    state_->Clear();
    // What the engine's own parts asked of the layers above as they ended.
    upperState_->Clear();
    currentEngine = previous_;
}

int Engine::errorsLogged() const {
    return Log::errorCount() - errorsBefore_;
}

void Engine::Launch(const std::string& firstScene) {
    Scenes::Load(firstScene);
    Scenes::RunPendingLoad();
}

void Engine::RunFrame(double elapsed) {
    Input::Poll(host_.input());
    if (Input::frame().quit) Quit();
    audio_->Update(static_cast<float>(elapsed));
    // Time adds up over frames that do not advance: after two idle frames of 0.5 seconds, a
    // resuming frame of 0.5 hands 1.5 to the clock.
    sinceAdvance_ += elapsed;
    builtScene_ = false;
    // A notice forces an advance even in the background, since the one that resumes the game is
    // handled in there.
    if (!isInBackground_ || !Input::frame().pauseNotices.empty()) {
        Advance();
    } else if (host_.display().needsRepaint()) {
        Drawing::DrawFrame(host_.display());
    }
    host_.preferences().Commit();
    ThrowIfInstallationDamaged();
}

void Engine::Advance() {
    World& world = World::instance();
    Time::BeginFrame(std::exchange(sinceAdvance_, 0));

    for (const bool paused : Input::frame().pauseNotices) {
        // Several notices can come in one poll. The world hears of each in order, and the last
        // decides whether the next frames advance.
        isInBackground_ = paused;
        world.NotifyPause(paused);
    }
    Input::Dispatch();

    world.RunFirstFrameHooks();
    world.RunFixedSteps();
    world.RunFrameHooks();

    Tweens::Step();
    Routines::ResumeDue();
    world.RunAnimationHooks();
    world.RunLateHooks();

    // Drawn after the late hooks, so the picture holds what the hooks, tweens and routines above
    // have changed.
    Drawing::DrawFrame(host_.display());

    Routines::ResumeAtEndOfFrame();
    world.RunDeferredDestructions();
    world.FreeBuried();
    // Loading comes last, after this frame's destructions, so a new scene gets its first hooks in
    // the next advance.
    builtScene_ = Scenes::RunPendingLoad();
}

void Engine::Quit() {
    EngineState<QuitRequest>().requested = true;
}

bool Engine::isQuitting() {
    // Without an engine this answers false, where EngineState would throw.
    return exists() && EngineState<QuitRequest>().requested;
}

}  // namespace Tarvo
