#pragma once

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Tarvo {

class ScreenShotMaker;
class WebForm;

/// Sends reports and log lines to the developers' server. Without a `url` nothing is sent, and what
/// is on its way when the component is destroyed is given up.
class DebugControl : public Component {
public:
    /// The one that was created last.
    static Ref<DebugControl> instance() { return instance_; }

    /// These write the line to the log, and post it when there is an instance.
    static void Log(const std::string& text) { Post(LogType::Log, "L", text); }
    static void LogWarning(const std::string& text) { Post(LogType::Warning, "W", text); }
    static void LogError(const std::string& text) { Post(LogType::Error, "E", text); }

    std::string gameId;
    std::string url;
    Ref<ScreenShotMaker> captureTool;

    void SetCaptureTool(Ref<ScreenShotMaker> maker) { captureTool = maker; }

    /// Sends `data` with the facts of the build and the device and the navigator's history.
    /// `callback` hears whether the server answered anything; after a failure it is not called.
    void Report(const std::string& data, bool withScreen, const Callback<bool>& callback = {});

protected:
    void OnCreated() override { instance_ = this; }

private:
    static void Post(LogType type, std::string_view kind, const std::string& text);

    void AddSender(WebForm& form) const;
    void Send(const WebForm& form, const Callback<bool>& callback) const;

    static inline Ref<DebugControl> instance_;
};

}  // namespace Tarvo
