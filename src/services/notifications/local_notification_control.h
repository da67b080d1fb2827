#pragma once

#include "core/singletons/singleton_mb.h"
#include "services/notifications/local_notification_service.h"

namespace Tarvo {

/// Collects reminders while the game is played. Those still ahead are scheduled whenever it goes to
/// the background, and withdrawn when it comes back.
class LocalNotificationControl : public SingletonMB<LocalNotificationControl> {
public:
    bool isInited() const { return impl_ && impl_->isInited(); }
    void Init();
    void AddNotificationData(NotificationData data) { dataList_.push_back(std::move(data)); }

protected:
    void OnPauseNotice(bool paused) override;

private:
    std::unique_ptr<LocalNotificationServiceImpl> impl_;
    std::vector<NotificationData> dataList_;
};

}  // namespace Tarvo
