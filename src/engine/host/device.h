#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/bridge_object.h"
#include "engine/math/vector.h"

namespace Tarvo {

/// What is known of the build and of the machine that it runs on.
struct DeviceFacts {
    std::string applicationId;
    std::string applicationName;
    std::string applicationVersion;
    /// Tells builds of one version apart.
    std::string buildId;
    std::string platform;
    std::string model;
    std::string name;
};

/// The user's language and country as the system spells them, such as "en" and "US".
struct DeviceLocale {
    std::string language;
    std::string country;
    /// The system's name of the language, such as "English"; its code where the system has none.
    std::string languageName = language;
};

/// The system's answer to a request for the advertising id.
struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
};

/// The kinds of haptic feedback.
enum class VibrationStyle {
    DEFAULT,
    VIBRATE,
    LIGHT,
    MEDIUM,
    HEAVY,
    SELECTION,
    SUCCESS,
    WARNING,
    FAILURE,
};

/// A reminder that the system shows after a delay.
struct Notification {
    int id = 0;
    std::chrono::milliseconds delay{};
    std::string title;
    std::string message;
    /// What a status bar shows of it as it arrives.
    std::string tickerText;
    bool sound = true;
    /// Empty for the system's own sound.
    std::string soundName;
    bool vibrate = true;
    bool lights = true;
    /// Empty for none.
    std::string largeIcon;
    std::string smallIcon;
    /// The accent colour as 0xRRGGBB.
    int color = 0;
    /// The application that it opens.
    std::string applicationId;
    std::string channel;
};

/// The memory that the process holds, in bytes.
struct MemoryUsage {
    std::uint64_t resident = 0;
    std::uint64_t heapUsed = 0;
    std::uint64_t heapReserved = 0;
};

/// What a finished program wrote.
struct ProgramOutput {
    std::string output;
    std::string errors;
};

/// The machine's facts and small services. One that the machine lacks does nothing.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    /// The running activity of the application framework.
    virtual std::unique_ptr<BridgeObject> CurrentActivity() = 0;
    virtual DeviceLocale locale() const = 0;
    /// A zone name such as "Asia/Seoul"; empty when it is not known.
    virtual std::string timeZoneId() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffsetAt(std::chrono::system_clock::time_point time) const = 0;
    virtual MemoryUsage memoryUsage() const = 0;
    /// Hands the heap's unused pages back to the system.
    virtual void ReleaseFreeMemory() = 0;

    /// Whether there is a network. It says nothing about any one host.
    virtual bool IsReachable() const = 0;
    virtual bool IsInstalled(const std::string& applicationId) const = 0;

    /// Calls `onAnswer` now or in a later frame; returns false instead where there is no such id.
    virtual bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) = 0;

    /// Starts the cloud services of the named environment, such as "production", and calls
    /// `onDone` once they have started or failed to: nothing depends on which.
    virtual void InitializeCloudServices(const std::string& environment,
                                         std::function<void()> onDone) = 0;

    /// Hands the address to the system's opener. Where it cannot be opened, `onFailed` gets the
    /// reason, inside the call or in a later frame.
    virtual void OpenUrl(const std::string& url,
                         std::function<void(const std::string& reason)> onFailed) = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    virtual void Vibrate(VibrationStyle style) = 0;
    virtual void CancelVibration() = 0;
    /// In units of gravity; about (0, -1, 0) for an upright device at rest.
    virtual Vec3 acceleration() const = 0;

    /// The class by which the notifications are reached; any other throws, as a missing class does.
    static constexpr const char* NOTIFICATION_MANAGER =
        "tarvo.notifications.LocalNotificationManager";

    /// Replaces a waiting notification of the same id.
    virtual void ScheduleNotification(const std::string& managerClass,
                                      const Notification& notification) = 0;
    virtual void CancelNotifications(const std::string& managerClass) = 0;

    /// Runs a program, without a shell, to its end. Throws when it cannot be started.
    virtual ProgramOutput RunProgram(const std::string& program,
                                     const std::vector<std::string>& arguments) = 0;
};

}  // namespace Tarvo
