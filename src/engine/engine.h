#pragma once

#include <memory>
#include <string>

#include "engine/base/state_slots.h"

namespace Tarvo {

class AudioController;
class Host;

/// The frame loop. One exists at a time, within the life of its host. It owns the state of a run:
/// the world, the clock, input, tweens, routines, scenes, drawing and chance, and above them the
/// game's context. When it ends, so does all of that, and the next engine starts afresh.
class Engine {
public:
    /// Throws `std::logic_error` when no engine exists.
    static Engine& current();
    static bool exists();

    explicit Engine(Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Loads the scene at once, so that it is there for the first frame's notices.
    void Launch(const std::string& firstScene);

    /// Runs one frame, `elapsed` seconds of real time after the last. In the background the game
    /// stands still: after the frame that brings the pause notice, frames only watch the input.
    /// Throws `InstallationError` after a frame that found a shipped file damaged, once its changes
    /// are saved.
    void RunFrame(double elapsed);

    bool isInBackground() const { return isInBackground_; }

    /// The errors and exceptions logged since this engine began.
    int errorsLogged() const;

    /// Whether the last frame built a new scene, whose first picture is then best shown at once
    /// rather than a beat later.
    bool builtScene() const { return builtScene_; }

    /// Asks the program to end after this frame.
    static void Quit();
    static bool isQuitting();

    /// The engine's own state, made part by part on first use.
    StateSlots& state() { return *state_; }

    /// The state of the layers above the engine, ended before the engine's own.
    StateSlots& upperState() { return *upperState_; }

private:
    void Advance();

    Host& host_;
    Engine* previous_;
    std::unique_ptr<StateSlots> state_;
    std::unique_ptr<StateSlots> upperState_;
    std::unique_ptr<AudioController> audio_;
    bool isInBackground_ = false;
    bool builtScene_ = false;
    /// The real time since the game last advanced.
    double sinceAdvance_ = 0;
    int errorsBefore_;
};

/// The current engine's part of type `T`.
template <class T>
T& EngineState() {
    return Engine::current().state().Get<T>();
}

}  // namespace Tarvo
