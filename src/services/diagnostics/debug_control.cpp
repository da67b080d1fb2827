/*
 * Gathers facts about the player, build, device and navigation into a web form and posts it to the
 * configured url. Report sends the full form, with a picture of the screen if one is wanted and
 * can be taken, while Post logs a line and sends a short form without build or history. Both
 * identify the sender through AddSender and leave through Send, which is where a missing url is
 * handled.
 */
#include "services/diagnostics/debug_control.h"

#include "core/device/engine_util.h"
#include "core/text/number_text.h"
#include "core/time/time_util.h"
#include "engine/draw/pictures/image_file.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "services/diagnostics/screen_shot_maker.h"
#include "services/http/request_util.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

// The engine is built with the game and has its version. No store installs it and no sandbox is
// known to it.
void AddBuildAndDevice(WebForm& form) {
    const Device& device = Host::current().device();
    const DeviceFacts& facts = device.facts();
    form.AddField("engine_ver", facts.applicationVersion)
        .AddField("engine_build_guid", facts.buildId)
        .AddField("platform", facts.platform)
        .AddField("identifier", facts.applicationId)
        .AddField("installer_name", "")
        .AddField("product_name", facts.applicationName)
        .AddField("version", facts.applicationVersion)
        .AddField("install_mode", "Unknown")
        .AddField("sandbox_type", "Unknown")
        .AddField("app_id", EngineUtil::GetApplicationID())
        .AddField("app_name", EngineUtil::GetApplicationName())
        .AddField("app_ver", EngineUtil::GetApplicationVersion())
        .AddField("country", EngineUtil::GetCountryCode())
        .AddField("sys_language", device.locale().languageName)
        .AddField("usr_language", EngineUtil::GetLanguageCode())
        .AddField("currency", EngineUtil::GetCurrencyCode())
        .AddField("timezone", EngineUtil::GetTimeZoneId());
}

// Without a navigation controller the history fields are left out of the form altogether.
void AddHistory(WebForm& form) {
    if (!UINavigationController::instance()) return;
    form.AddField("history_ui_nav", UINavigationController::GetNavigationHistoryLog())
        .AddField("history_ui_scene", UINavigationController::GetSceneHistoryLog())
        .AddField("history_ui_panel", UINavigationController::GetPanelHistoryLog());
}

}  // namespace

void DebugControl::Report(const std::string& data, bool withScreen,
                          const Callback<bool>& callback) {
    WebForm form;
    AddSender(form);
    AddBuildAndDevice(form);
    form.AddField("time", NumberText(TimeUtil::GetTimeStamp64()));
    AddHistory(form);
    form.AddField("data", data);
    // A missing or disabled capture tool does not hold the report back; it goes out at once
    // without a picture.
    if (!withScreen || !captureTool || !captureTool->isEnabled()) return Send(form, callback);

    // The form and callback are captured by value, because the local ones end with Report and the
    // picture may come later. The lambda is mutable since AddFile changes its own copy of the
    // form.
    auto sendWithScreen = [this, form, callback](const Image& screen) mutable {
        form.AddFile("screen", EncodePng(screen, false),
                     fmt::format("screen_{}.png", TimeUtil::GetTimeStamp64()), "image/png");
        // The tool is tested again here, as the test above was made before the capture.
        if (captureTool) captureTool->Clear();
        Send(form, callback);
    };
    captureTool->TakeScreenShot({this, sendWithScreen});
}

// The log line is written first and does not depend on an instance; only the sending does. Text
// "timeout" of kind "Net" is sent as "Net: timeout".
void DebugControl::Post(LogType type, std::string_view kind, const std::string& text) {
    Log::Write(type, text);
    if (!instance_) return;
    WebForm form;
    instance_->AddSender(form.AddField("_SL_", 1));
    form.AddField("time", NumberText(TimeUtil::GetTimeStamp64()))
        .AddField("data", fmt::format("{}: {}", kind, text));
    instance_->Send(form, {});
}

// Adds to the caller's form in place, so both kinds of report name the game and the user by the
// same fields.
void DebugControl::AddSender(WebForm& form) const {
    form.AddField("game_id", gameId)
        .AddField("uid", EngineUtil::GetUniqueIdentifier())
        .AddField("aid", EngineUtil::GetAdvertisingIdentifier());
}

// With an empty url a log line takes the place of the request, and the callback is not run.
void DebugControl::Send(const WebForm& form, const Callback<bool>& callback) const {
    if (url.empty())
        return Log::Info("Nothing is reported: the settings name no \"debugReportUrl\"");
    // Success means no more than that the answer held some text; its content is not read.
    RequestUtil::ByteFor(*this, url, form, AnswerLimit::REPORT,
                         [callback](const std::string& answer) { callback(!answer.empty()); });
}

}  // namespace Tarvo
