/*
 * Passes reminders to the device and withdraws them again. Due dates are kept as moments and
 * turned into delays when they are handed over, so the same list can be scheduled again later with
 * fresh delays.
 */
#include "services/notifications/local_notification_service.h"

#include "core/device/engine_util.h"
#include "engine/draw/pictures/image.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/math/rounding.h"

namespace Tarvo {
namespace {

constexpr Color ACCENT{1, 68 / 255.0F, 68 / 255.0F, 1};

}  // namespace

int NotificationData::fireSeceonds() const {
    // A reminder due in 0.4 seconds rounds to 0, the same as one due now.
    return RoundToInt(std::chrono::duration<double>(fireDate - DateTime::Now()).count());
}

int LocalNotificationServiceAos::ToInt(Color color) {
    const Pixel bytes = Pixel::From(color);
    // Alpha is dropped. ACCENT has the bytes 255, 68 and 68 and becomes 0xFF4444.
    return bytes.r << 16 | bytes.g << 8 | bytes.b;
}

void LocalNotificationServiceAos::ScheduleNotification(const std::vector<NotificationData>& list) {
    if (!isInited_) return;
    Device& device = Host::current().device();
    // Ids start again from 0 in every call, so an earlier list has to be cancelled first if the
    // two are not to share ids.
    for (int id = 0; const NotificationData& data : list) {
        device.ScheduleNotification(fullClassName,
                                    {.id = id++,
                                     .delay = std::chrono::seconds(data.fireSeceonds()),
                                     .title = data.title,
                                     .message = data.message,
                                     .tickerText = data.message,
                                     .smallIcon = data.icon,
                                     .color = ToInt(ACCENT),
                                     .applicationId = EngineUtil::GetApplicationID(),
                                     .channel = "default"});
    }
}

void LocalNotificationServiceAos::CancelAllNotification() {
    if (isInited_) Host::current().device().CancelNotifications(fullClassName);
}

}  // namespace Tarvo
