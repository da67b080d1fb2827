#pragma once

#include <memory>
#include <string>

namespace Tarvo {

class AudioController;
class Host;

/// The frame loop. One exists at a time, within the life of its host; when it ends, so does every
/// scene object.
class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Loads the scene at once, so that it is there for the first frame's notices.
    void Launch(const std::string& firstScene);

    /// Runs one frame, `elapsed` seconds of real time after the last. In the background the game
    /// stands still: after the frame that brings the pause notice, frames only watch the input.
    void RunFrame(double elapsed);

    bool isInBackground() const { return isInBackground_; }

    /// Whether the last frame built a new scene, whose first picture is then best shown at once
    /// rather than a beat later.
    bool builtScene() const { return builtScene_; }

    /// Asks the program to end after this frame.
    static void Quit();
    static bool isQuitting();

private:
    void Advance();

    Host& host_;
    std::unique_ptr<AudioController> audio_;
    bool isInBackground_ = false;
    bool builtScene_ = false;
    /// The real time since the game last advanced.
    double sinceAdvance_ = 0;
};

}  // namespace Tarvo
