/*
 * Swaps the device's schedule when the game pauses or resumes: what is pending is withdrawn first,
 * and a pause then schedules the reminders still ahead.
 */
#include "services/notifications/local_notification_control.h"

#include <algorithm>

namespace Tarvo {

void LocalNotificationControl::Init() {
    if (isInited()) return;
    impl_ = std::make_unique<LocalNotificationServiceAos>();
    impl_->Init();
}

void LocalNotificationControl::OnPauseNotice(bool paused) {
    if (!impl_) return;
    impl_->CancelAllNotification();
    if (!paused) return;

    std::erase_if(dataList_, [](const NotificationData& data) { return data.fireSeceonds() <= 0; });
    // The place in the sorted list becomes the reminder's id; equal dates keep the order in which
    // they were added.
    std::ranges::stable_sort(dataList_, {}, &NotificationData::fireDate);
    if (!dataList_.empty()) impl_->ScheduleNotification(dataList_);
}

}  // namespace Tarvo
