#pragma once

#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "engine/host/device.h"
#include "engine/math/color.h"

namespace Tarvo {

/// A reminder for the time when the player is away.
struct NotificationData {
    std::string title;
    std::string message;
    std::string icon;
    /// In local time.
    DateTime fireDate;

    /// Whole seconds from now; negative when the moment has passed.
    int fireSeceonds() const;
};

/// Shows reminders. This base shows none.
class LocalNotificationServiceImpl {
public:
    virtual ~LocalNotificationServiceImpl() = default;

    virtual bool isInited() const { return false; }
    virtual void Init() {}
    virtual void ScheduleNotification(const std::vector<NotificationData>&) {}
    virtual void CancelAllNotification() {}
};

/// Hands reminders to the device, each with its place in the list as its id. It does nothing before
/// `Init`, and a device that lacks the class stops it with an exception.
class LocalNotificationServiceAos final : public LocalNotificationServiceImpl {
public:
    /// How closely the device keeps to the moment. Every reminder is scheduled as the device
    /// pleases, which it takes as `Inexact`.
    enum class NotificationExecuteMode { Inexact, Exact, ExactAndAllowWhileIdle };

    /// The class through which the device's notifications are reached, under the name that callers
    /// know it by.
    // NOLINTNEXTLINE(readability-identifier-naming)
    static constexpr const char* fullClassName = Device::NOTIFICATION_MANAGER;

    /// The color as 0xRRGGBB.
    static int ToInt(Color color);

    bool isInited() const override { return isInited_; }
    void Init() override { isInited_ = true; }
    void ScheduleNotification(const std::vector<NotificationData>& list) override;
    void CancelAllNotification() override;

private:
    bool isInited_ = false;
};

}  // namespace Tarvo
