/*
 * Answers from the fields that the owner has set, running a callback before the call returns
 * unless the owner holds the cloud services' answers.
 */
#include "platform/headless/headless_device.h"

#include <algorithm>

namespace Tarvo {

bool HeadlessDevice::IsInstalled(const std::string& applicationId) const {
    return std::ranges::find(installedApplications, applicationId) != installedApplications.end();
}

bool HeadlessDevice::RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) {
    // Without an id the callback never runs, and false is the whole answer.
    if (!advertisingId) return false;
    onAnswer(*advertisingId);
    return true;
}

void HeadlessDevice::InitializeCloudServices(const std::string& environment,
                                             std::function<void()> onDone) {
    Note(cloudEnvironments, environment);
    if (!holdsCloudServices) return onDone();
    heldCloudAnswers.push_back(std::move(onDone));
}

void HeadlessDevice::ScheduleNotification(const std::string& managerClass,
                                          const Notification& notification) {
    FindNotificationManager(managerClass);
    // A notification whose id is already waiting replaces the old one and goes to the end.
    std::erase_if(notifications, [&](const auto& other) { return other.id == notification.id; });
    notifications.push_back(notification);
}

}  // namespace Tarvo
