#include "driver/driver.h"

#include <fmt/format.h>

#include "driver/on_screen.h"
#include "engine/draw/drawing.h"
#include "engine/draw/image_file.h"
#include "platform/program/program.h"
#include "platform/system/environment.h"
#include "storage/prefs/encrypted_prefs.h"
#include "storage/settings/settings.h"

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
    if (frame_ > 0) throw DriverError("set works only before the first frame");
    EncryptedPrefs::SetInt(key, value);
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count && !Program::isInterrupted(); ++i) {
        if (frame_++ == 0) start_(engine_);
        host_.AdvanceCalendar(FRAME);
        engine_.RunFrame(FRAME);
    }
}

void Driver::Press(Vec2 point) {
    const Vec2 size = host_.display().size();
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

void Driver::Click(std::string_view name) {
    if (engine_.isInBackground()) throw DriverError("the game is in the background");
    for (const ReachableButton& button : ReachableButtons()) {
        if (button.name == name) return Tap(Flipped(button.middle));
    }
    throw DriverError(fmt::format("a tap reaches no button named {}", name));
}

void Driver::AdvanceClock(double seconds) {
    const std::chrono::duration<double> now = host_.CalendarNow().time_since_epoch();
    if (!(seconds >= 0)) throw DriverError("the clock only moves forward");
    if (now.count() + seconds > HeadlessOptions::LATEST_TIME) {
        throw DriverError("that is beyond the end of the calendar");
    }
    host_.AdvanceCalendar(seconds);
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!SavePng(Drawing::Capture(), file)) throw DriverError("cannot write " + file.string());
}

/// Turns window pixels into screen pixels, whose y points up, and back.
Vec2 Driver::Flipped(Vec2 point) {
    return {point.x, float(host_.display().size().y) - point.y};
}

void Driver::RequireFinger() const {
    if (!finger_) throw DriverError("the finger is not down");
}

}  // namespace Tarvo
