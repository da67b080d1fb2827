#pragma once

#include <memory>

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

    /// Runs one frame, `elapsed` seconds of real time after the last.
    void RunFrame(double elapsed);

    /// Asks the program to end after this frame.
    static void Quit();
    static bool isQuitting();

private:
    Host& host_;
    std::unique_ptr<AudioController> audio_;
};

}  // namespace Tarvo
