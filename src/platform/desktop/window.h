#pragma once

#include <filesystem>
#include <memory>

struct SDL_Window;

namespace Tarvo {

/// SDL's video, with the hints that the game's windows need, for as long as it lives. Throws
/// `HostError` without a display.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// The game's window, and SDL for as long as the window lives.
class Window {
public:
    /// Opens a portrait window as tall as fits the desktop. Throws `HostError` without a display.
    explicit Window(const std::filesystem::path& iconFile);

    SDL_Window* get() const { return window_.get(); }

private:
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
};

}  // namespace Tarvo
