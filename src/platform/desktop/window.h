#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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

/// The reason as a sentence in lines short enough for the box on any screen, broken between words,
/// and a word too long for a line, such as a path, after a slash where it can be.
std::string StartFailureText(std::string_view reason);

/// Shows why the game cannot start in a box of the desktop's, and waits until the player closes it
/// or a signal asks the game to end. Where there is no display, nothing shows.
void ShowStartFailure(const std::string& reason);

}  // namespace Tarvo
