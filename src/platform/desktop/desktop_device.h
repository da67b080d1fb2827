#pragma once

#include <map>

#include "platform/system/process.h"
#include "platform/system/system_device.h"

// SDL's own names for its handles, declared here to keep SDL's headers out.
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)
struct _SDL_Sensor;          // NOLINT(bugprone-reserved-identifier)

namespace Tarvo {

/// The desktop as a device: a game controller rumbles for the haptics, `notify-send` shows the
/// notifications while the game runs, and `xdg-open` opens links. It must not outlive the `Window`,
/// with which SDL closes what was opened here.
class DesktopDevice final : public SystemDevice {
public:
    DesktopDevice();

    /// Shows the notifications whose time has come. Each is on its way once this returns, so that
    /// one given as the game ends still goes out.
    void ShowDueNotifications();
    /// Tells of the links whose opener has ended in failure since the last call.
    void ReportFailedOpenings();

    DeviceLocale locale() const override;
    std::string timeZoneId() const override;
    std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point time) const override;
    bool IsReachable() const override;
    bool IsInstalled(const std::string& applicationId) const override;
    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)>) override { return false; }
    void OpenUrl(const std::string& url, std::function<void(const std::string&)> onFailed) override;
    void SetClipboard(const std::string& text) override;
    void Vibrate(VibrationStyle style) override;
    void CancelVibration() override;
    Vec3 acceleration() const override;
    void ScheduleNotification(const std::string& managerClass,
                              const Notification& notification) override;
    void CancelNotifications(const std::string& managerClass) override {
        FindNotificationManager(managerClass);
        waiting_.clear();
    }

private:
    struct Waiting {
        std::chrono::steady_clock::time_point due;
        Notification notification;
    };
    /// An opener that has not ended yet, which may wait on the browser that it started.
    struct Opening {
        StartedProcess opener;
        std::function<void(const std::string&)> onFailed;
    };

    /// The first controller that is plugged in now, or null.
    _SDL_GameController* Controller();
    /// Started and left to run, as the desktop can take seconds to answer.
    void Show(const Notification& notification);

    _SDL_GameController* controller_ = nullptr;
    _SDL_Sensor* accelerometer_ = nullptr;
    std::map<int, Waiting> waiting_;
    std::vector<Opening> openings_;
    /// The programs that show notifications, until they end.
    std::vector<StartedProcess> shown_;
};

}  // namespace Tarvo
