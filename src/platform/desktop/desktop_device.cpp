#include "platform/desktop/desktop_device.h"

#include <ctime>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/shipped_files.h"
#include "engine/host/host.h"
#include "platform/system/environment.h"
#include "platform/system/process.h"

namespace Tarvo {
namespace {

/// The strengths of a controller's heavy and light motor, from 0 to 1.
struct Rumble {
    float heavy;
    float light;
    Uint32 milliseconds;
};

Rumble RumbleFor(VibrationStyle style) {
    switch (style) {
        case VibrationStyle::VIBRATE: return {0.7F, 0.7F, 300};
        case VibrationStyle::LIGHT: return {0, 0.3F, 30};
        case VibrationStyle::MEDIUM: return {0.3F, 0.5F, 50};
        case VibrationStyle::HEAVY: return {0.8F, 0.6F, 90};
        case VibrationStyle::SELECTION: return {0, 0.2F, 20};
        case VibrationStyle::SUCCESS: return {0.2F, 0.7F, 140};
        case VibrationStyle::WARNING: return {0.5F, 0.3F, 180};
        case VibrationStyle::FAILURE: return {0.9F, 0.2F, 260};
        default: return {0.3F, 0.3F, 40};
    }
}

SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

/// Addresses can come from a server, and the system's opener would just as well run a local file.
bool IsLink(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

/// The address of "asset:page.html#anchor", a page at the top of the asset folder; empty for any
/// other text, and for a page that cannot be read, which is reported (`ReadAsset`): the browser
/// would show a damaged one as it is.
std::string ShippedPageAddress(std::string_view url) {
    constexpr std::string_view SCHEME = "asset:";
    if (!url.starts_with(SCHEME) || url.find_first_of("/%") != std::string_view::npos) return {};
    url.remove_prefix(SCHEME.size());
    const std::string_view page = url.substr(0, url.find('#'));
    if (!page.ends_with(".html")) return {};
    const std::filesystem::path& folder = Host::current().assetFolder();
    if (!ReadAsset(folder / page)) return {};
    return fmt::format("file://{}/{}", folder.string(), url);
}

/// The program that hands an address to the desktop's browser or mail program. It asks the
/// desktop, and without one it tries the browsers that it knows.
constexpr const char* OPENER = "xdg-open";

/// In the opener's own words for its exit codes.
std::string WhyNotOpened(int code) {
    switch (code) {
        case 2: return "xdg-open found no such file (code 2)";
        case 3: return "xdg-open found no program to open it with (code 3)";
        case 4: return "the program that xdg-open chose failed to open it (code 4)";
        default: return fmt::format("xdg-open ended with code {}", code);
    }
}

}  // namespace

DesktopDevice::DesktopDevice() : accelerometer_(OpenAccelerometer()) {
    // Should this fail, there simply are no controllers.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DeviceLocale DesktopDevice::locale() const {
    return Environment::UserLocale();
}

std::string DesktopDevice::timeZoneId() const {
    return Environment::TimeZoneId();
}

std::chrono::seconds DesktopDevice::UtcOffsetAt(std::chrono::system_clock::time_point time) const {
    const std::time_t moment = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&moment, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

bool DesktopDevice::IsReachable() const {
    return Environment::HasNetwork();
}

bool DesktopDevice::IsInstalled(const std::string& applicationId) const {
    return Environment::HasApplication(applicationId);
}

void DesktopDevice::OpenUrl(const std::string& url,
                            std::function<void(const std::string&)> onFailed) {
    const std::string address = IsLink(url) ? url : ShippedPageAddress(url);
    if (address.empty()) return onFailed("it is no web or mail address");
    try {
        openings_.push_back({StartedProcess(OPENER, {address}), std::move(onFailed)});
    } catch (const std::system_error& error) {
        onFailed(fmt::format("{} cannot be started: {}", OPENER, error.code().message()));
    }
}

void DesktopDevice::ReportFailedOpenings() {
    std::vector<std::pair<Opening, int>> ended;
    std::erase_if(openings_, [&ended](Opening& opening) {
        const std::optional<int> code = opening.opener.Poll();
        if (code) ended.emplace_back(std::move(opening), *code);
        return code.has_value();
    });
    // Told only now, as what is told may open another link.
    for (const auto& [opening, code] : ended) {
        if (code != 0) opening.onFailed(WhyNotOpened(code));
    }
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

SDL_GameController* DesktopDevice::Controller() {
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
        SDL_GameControllerClose(std::exchange(controller_, nullptr));
    }
    for (int i = 0; !controller_ && i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
    return controller_;
}

void DesktopDevice::Vibrate(VibrationStyle style) {
    if (SDL_GameController* controller = Controller()) {
        const Rumble rumble = RumbleFor(style);
        SDL_GameControllerRumble(controller, Uint16(rumble.heavy * SDL_MAX_UINT16),
                                 Uint16(rumble.light * SDL_MAX_UINT16), rumble.milliseconds);
    }
}

void DesktopDevice::CancelVibration() {
    if (controller_) SDL_GameControllerRumble(controller_, 0, 0, 0);
}

Vec3 DesktopDevice::acceleration() const {
    Vec3 reading;
    if (!accelerometer_ || SDL_SensorGetData(accelerometer_, &reading.x, 3) != 0) return {0, -1, 0};
    // The sensor reports the force that holds the device up, not gravity.
    return -reading / SDL_STANDARD_GRAVITY;
}

void DesktopDevice::ScheduleNotification(const std::string& managerClass,
                                         const Notification& notification) {
    FindNotificationManager(managerClass);
    waiting_[notification.id] = {std::chrono::steady_clock::now() + notification.delay,
                                 notification};
}

void DesktopDevice::ShowDueNotifications() {
    std::erase_if(shown_, [](StartedProcess& shower) { return shower.Poll().has_value(); });
    std::erase_if(waiting_, [this](const auto& entry) {
        const bool isDue = entry.second.due <= std::chrono::steady_clock::now();
        if (isDue) Show(entry.second.notification);
        return isDue;
    });
}

void DesktopDevice::Show(const Notification& notification) {
    const std::string& icon =
        notification.smallIcon.empty() ? facts().applicationId : notification.smallIcon;
    try {
        shown_.emplace_back(
            "notify-send",
            std::vector<std::string>{"--app-name=" + facts().applicationName, "--icon=" + icon,
                                     "--", notification.title, notification.message});
    } catch (const std::system_error&) {
        // A desktop without the program has no notifications.
    }
}

}  // namespace Tarvo
