#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace Tarvo {

/// The game's window, and SDL for as long as the window lives.
class Window {
public:
    /// Opens a portrait window as tall as fits the desktop. Throws `HostError` without a display.
    explicit Window(const std::filesystem::path& iconFile);

    SDL_Window* get() const { return window_.get(); }

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
};

/// Shows why the game cannot start in a box of the desktop's, and waits until the player closes it.
/// Where there is no display, nothing shows.
void ShowStartFailure(const std::string& reason);

}  // namespace Tarvo
