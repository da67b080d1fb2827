#include "platform/desktop/desktop_host.h"

#include <random>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/widgets/localization.h"
#include "platform/desktop/desktop_words.h"
#include "platform/system/environment.h"
#include "platform/system/process.h"

namespace Tarvo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FRAME(1'000'000'000 / 60);
/// In the background only events matter; this bounds how long a signal or a reminder waits.
constexpr int BACKGROUND_WAIT_MS = 250;
/// Apart from the ids of the game's own reminders, which count from 0.
constexpr int NOTICE = -1;
/// A frame that takes longer misses a beat, which the player sees as a jolt; developers find it in
/// the log.
constexpr std::chrono::milliseconds LONG_FRAME(25);

std::uint64_t FreshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

void NoteLongFrame(Clock::duration took) {
    if (took <= LONG_FRAME) return;
    Log::Info("A frame took {} ms, {} ms after the start",
              std::chrono::duration_cast<std::chrono::milliseconds>(took).count(),
              ProcessAge().count());
}

}  // namespace

DesktopHost::DesktopHost(const GameOptions& options)
    : SystemHost(options.dataFolder, options.seed.value_or(FreshSeed())),
      window_(assetFolder() / "icon.png"),
      audio_(Environment::ModuleFolder() / "audio.so"),
      language_(DesktopWords::SystemLanguage()) {}

void DesktopHost::AnnounceDamagedProgress() {
    const auto& file = preferences().damagedFile();
    if (!file) return;
    const DesktopWords words(assetFolder(), language_);
    Announce(words.Get(DesktopTexts::DAMAGED_TITLE),
             words.Get(DesktopTexts::DAMAGED_MESSAGE, file->string()));
}

void DesktopHost::Close() {
    if (preferences().Close()) return;
    const DesktopWords words(assetFolder(), language_);
    Announce(words.Get(DesktopTexts::UNSAVED_TITLE), words.Get(DesktopTexts::UNSAVED_MESSAGE));
    throw std::runtime_error("the last changes to the saved progress could not be saved");
}

void DesktopHost::Announce(const std::string& title, const std::string& message) {
    device_.ScheduleNotification(Device::NOTIFICATION_MANAGER,
                                 {.id = NOTICE, .title = title, .message = message});
    device_.ShowDueNotifications();
}

std::chrono::system_clock::time_point DesktopHost::CalendarNow() const {
    return std::chrono::system_clock::now();
}

void DesktopHost::Run(Engine& engine) {
    // Known once the game has sealed the store, which mends it.
    AnnounceDamagedProgress();
    Clock::time_point due = Clock::now();
    Clock::time_point lastStart = due - FRAME;
    while (!Engine::isQuitting()) {
        if (engine.isInBackground()) SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MS);
        std::this_thread::sleep_until(due);

        const Clock::time_point start = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(start - lastStart).count());
        device_.ShowDueNotifications();
        device_.ReportFailedOpenings();
        NoteLongFrame(Clock::now() - start);
        lastStart = start;
        // Oversleeping a little must not slow the beat, and a stall must not be made up in a burst.
        // A new scene is shown at once: building it has kept the player waiting already.
        due = engine.builtScene() ? Clock::now() : std::max(due + FRAME, start + FRAME / 2);
    }
    // The game's table is in the language that the player chose; the notices that follow the
    // game's end speak it too.
    language_ = Localization::language();
}

}  // namespace Tarvo
