#pragma once

#include <optional>

#include "platform/headless/noted_calls.h"
#include "platform/system/system_device.h"

namespace Tarvo {

/// A device whose answers are set by its owner and which only records what it is asked to do.
class HeadlessDevice final : public SystemDevice {
public:
    DeviceLocale userLocale{"en", "US", "English"};
    std::string timeZone = "UTC";
    std::chrono::seconds utcOffset{};
    bool online = true;
    std::vector<std::string> installedApplications;
    std::optional<AdvertisingId> advertisingId;
    Vec3 accelerometer{0, -1, 0};

    /// While set, the cloud services keep their answers in `heldCloudAnswers`.
    bool holdsCloudServices = false;
    std::vector<std::function<void()>> heldCloudAnswers;
    /// The environments that the cloud services were started for.
    NotedCalls<std::string> cloudEnvironments;

    std::vector<std::string> openedUrls;
    /// While not empty, every address fails to open, for this reason.
    std::string openFailure;
    std::string clipboard;
    /// The vibrations played since the last cancellation.
    NotedCalls<VibrationStyle> vibrations;
    /// The notifications that are waiting.
    std::vector<Notification> notifications;

    DeviceLocale locale() const override { return userLocale; }
    std::string timeZoneId() const override { return timeZone; }
    std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point) const override {
        return utcOffset;
    }
    bool IsReachable() const override { return online; }
    bool IsInstalled(const std::string& applicationId) const override;
    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) override;
    void InitializeCloudServices(const std::string& environment,
                                 std::function<void()> onDone) override;
    void OpenUrl(const std::string& url,
                 std::function<void(const std::string&)> onFailed) override {
        openedUrls.push_back(url);
        if (!openFailure.empty()) onFailed(openFailure);
    }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Vibrate(VibrationStyle style) override { Note(vibrations, style); }
    void CancelVibration() override { vibrations.clear(); }
    Vec3 acceleration() const override { return accelerometer; }
    void ScheduleNotification(const std::string& managerClass,
                              const Notification& notification) override;
    void CancelNotifications(const std::string& managerClass) override {
        FindNotificationManager(managerClass);
        notifications.clear();
    }
};

}  // namespace Tarvo
