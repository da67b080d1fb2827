/*
 * Plays the game on a headless host by command: gestures, clock, scene changes and pictures. Each
 * gesture goes to the host's input and is followed by a frame, so the engine runs between a press
 * and its release. Callers give points in window pixels, while `finger_` and the input use screen
 * pixels. A command that cannot be carried out throws DriverError.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include "board/environment/game_environment.h"
#include "board/screen/panel_game.h"
#include "driver/bot.h"
#include "driver/on_screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/draw/pictures/image_file.h"
#include "platform/program/program.h"
#include "platform/system/environment.h"
#include "storage/game/game_data.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/settings.h"
#include "ui/navigation/scene_type.h"

namespace Tarvo {

Driver::Driver(const HeadlessOptions& options, Starter start)
    : host_(options.dataFolder, options.seed.value_or(1)), start_(std::move(start)) {
    Settings::Load(options.settingsFile);
    host_.display().Resize(options.size);
    host_.SetCalendar(std::chrono::system_clock::time_point(std::chrono::seconds(options.now)));
    host_.device().userLocale = Environment::ParseLocale(options.locale);
    host_.device().online = !options.offline;
    host_.input().NotifyPause(false);
}

void Driver::Set(const std::string& key, int value) {
    // The game starts within the first frame, so values set before then are in place when it does.
    if (frame_ > 0) throw DriverError("set works only before the first frame");
    EncryptedPrefs::SetInt(key, value);
}

void Driver::RunFrames(int count) {
    // An interrupt ends the run between two frames, so fewer than `count` may have run.
    for (int i = 0; i < count && !Program::isInterrupted(); ++i) RunFrame(FRAME);
}

void Driver::RunFrame(double seconds) {
    if (frame_++ == 0) start_(engine_);
    // The calendar moves first, so the frame already sees the new time.
    host_.AdvanceCalendar(seconds);
    engine_.RunFrame(seconds);
}

void Driver::Press(Vec2 point) {
    const Vec2 size = host_.display().size();
    // The test is written as a negation so that NaN, which fails each comparison, is refused as
    // well. The edges themselves count as inside.
    if (!(point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y)) {
        throw DriverError(fmt::format("{} {} is outside the window", point.x, point.y));
    }
    if (finger_) throw DriverError("the finger is already down");
    finger_ = Flipped(point);
    host_.input().Press(*finger_);
    RunFrames();
}

void Driver::Move(Vec2 point) {
    RequireFinger();
    finger_ = Flipped(point);
    host_.input().Move(*finger_);
    RunFrames();
}

void Driver::Release() {
    RequireFinger();
    // The finger lifts where it was last pressed or moved to, so the point is read before it is
    // reset.
    host_.input().Release(*finger_);
    finger_.reset();
    RunFrames();
}

void Driver::Back() {
    host_.input().PressBack();
    RunFrames();
}

void Driver::Background() {
    // As on a device, the press under way is lost; its release will find nothing to end.
    if (finger_) host_.input().Cancel(*finger_);
    host_.input().NotifyPause(true);
    RunFrames();
}

void Driver::Foreground() {
    host_.input().NotifyPause(false);
    RunFrames();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

// The cell goes from the board's canvas to the world, then to the screen and at last to window
// pixels, so the result can be passed straight to Press or Tap.
Vec2 Driver::CellPoint(int x, int y) {
    const Ref<PanelGame> game = GameScreen();
    if (!game) throw DriverError("there is no board in this scene");
    const GameEnvironment& env = *game->env;
    if (x < 0 || x >= env.gridCols || y < 0 || y >= env.gridRows) {
        throw DriverError(fmt::format("{} {} is outside the board", x, y));
    }
    const Vec3 inWorld = env.widCanvas->ToWorld({env.GetRealX(x), env.GetRealY(y), 0});
    return Flipped(Vec2(Camera::main()->WorldToScreenPoint(inWorld)));
}

void Driver::Click(std::string_view name) {
    RequireForeground();
    for (const ReachableButton& button : ReachableButtons()) {
        // The middle is in screen pixels; it is flipped here because Press flips it back. If
        // several buttons share the name, the first one listed is tapped.
        if (button.name == name) return Tap(Flipped(button.middle));
    }
    throw DriverError(fmt::format("a tap reaches no button named {}", name));
}

void Driver::AdvanceClock(double seconds) {
    const std::chrono::duration<double> now = host_.CalendarNow().time_since_epoch();
    // Negated so that NaN is refused too. Only the calendar moves on here; no frame is run.
    if (!(seconds >= 0)) throw DriverError("the clock only moves forward");
    if (now.count() + seconds > HeadlessOptions::LATEST_TIME) {
        throw DriverError("that is beyond the end of the calendar");
    }
    host_.AdvanceCalendar(seconds);
}

void Driver::Load(const std::string& status) {
    RequireForeground();
    const auto runWhile = [this](const auto& isWaiting) {
        constexpr int PATIENCE = 600;
        // The condition is tested before each frame, so 600 frames may pass before the wait is
        // given up.
        for (int waited = 0; isWaiting(); ++waited) {
            if (waited == PATIENCE) throw DriverError("the scene does not change");
            RunFrames();
        }
    };
    // There may be no controller at this moment, and one is needed to ask for the change of scene.
    runWhile([] { return !UINavigationController::instance(); });
    const Ref<UINavigationController> leaving = UINavigationController::instance();
    leaving->ChangeScene(SceneType::GAME);
    // The reference turns false once the old controller is gone, which marks the end of the scene
    // being left.
    runWhile([&] { return static_cast<bool>(leaving); });
    // Only now, because a board that is being left goes on saving itself.
    GameData::SetGameData(status);
}

void Driver::PlayByItself(int frames) {
    RequireForeground();
    if (finger_) throw DriverError("the finger is already down");
    // A bot step may take two frames, a press and a release. The loop therefore stops when fewer
    // than two are left, and the last line runs the odd one without the bot, so that exactly
    // `frames` pass unless the program is interrupted.
    const std::int64_t end = frame_ + frames;
    while (end - frame_ >= Bot::LONGEST_STEP && !Program::isInterrupted()) Bot::Step(*this);
    RunFrames(static_cast<int>(end - frame_));
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!SavePng(Drawing::Capture(), file)) throw DriverError("cannot write " + file.string());
}

/// Turns window pixels into screen pixels, whose y points up, and back.
Vec2 Driver::Flipped(Vec2 point) {
    // Applying it twice gives the point back: in a window 960 high, y 100 becomes 860, and 860
    // becomes 100.
    return {point.x, float(host_.display().size().y) - point.y};
}

void Driver::RequireForeground() const {
    if (engine_.isInBackground()) throw DriverError("the game is in the background");
}

void Driver::RequireFinger() const {
    if (!finger_) throw DriverError("the finger is not down");
}

}  // namespace Tarvo
