#pragma once

#include <string>

#include "platform/audio/module_audio_device.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/window.h"
#include "platform/display/window_display.h"
#include "platform/program/options.h"
#include "platform/stand_ins/local_game_service.h"
#include "platform/system/system_host.h"

namespace Tarvo {

class Engine;

/// The host that players use: a window, the sound card and the real clock.
class DesktopHost final : public SystemHost {
public:
    /// Throws `HostError` when the data folder or the display cannot be used.
    explicit DesktopHost(const GameOptions& options);

    /// Runs sixty frames a second, and sleeps between them, until the game quits.
    void Run(Engine& engine);

    /// Closes the store once the game has ended. Where the last changes cannot be saved, says so in
    /// a desktop notice too, and throws.
    void Close();

    std::chrono::system_clock::time_point CalendarNow() const override;
    DesktopDevice& device() override { return device_; }
    LocalGameService& gameService() override { return gameService_; }
    InputSource& input() override { return input_; }
    Display& display() override { return display_; }
    AudioDevice& audio() override { return audio_; }

private:
    void AnnounceDamagedProgress();
    void Announce(const std::string& title, const std::string& message);

    Window window_;
    WindowDisplay display_{window_.get()};
    DesktopInput input_{window_.get(), display_};
    DesktopDevice device_;
    LocalGameService gameService_{preferences()};
    ModuleAudioDevice audio_;
    /// Of the notices: the system's until the game has told the player's.
    std::string language_;
};

}  // namespace Tarvo
