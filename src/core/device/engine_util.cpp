#include "core/device/engine_util.h"

#include <map>

#include "core/singletons/game_context.h"
#include "core/text/format.h"
#include "core/text/url_escape.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/host.h"

namespace Tarvo::EngineUtil {
namespace {

struct Market {
    std::string address = "market://details?id={0}";
};

std::string& marketAddress() {
    return GameState<Market>().address;
}

Device& device() {
    return Host::current().device();
}

}  // namespace

bool CanUseInternet() {
    return device().IsReachable();
}

std::string GetDeviceType() {
    static const std::map<std::string, std::string> codes = {
        {"Editor", "0"},         {"Android", "1"},   {"iOS", "2"},
        {"Windows", "4"},        {"macOS", "6"},     {"Linux", "8"},
        {"PlayStation 4", "11"}, {"Xbox One", "12"}, {"Switch", "13"},
        {"Web", "14"},           {"tvOS", "15"},     {"Windows Store", "16"},
    };
    const auto code = codes.find(device().facts().platform);
    return code == codes.end() ? "99" : code->second;
}

std::unique_ptr<BridgeObject> GetCurrentActivity() {
    return device().CurrentActivity();
}

namespace {

// The current activity, when it is taken, is released again at the end of the call.
std::unique_ptr<BridgeObject> CallOnActivity(BridgeObject* activity, const std::string& method) {
    if (activity) return activity->CallObject(method);
    return GetCurrentActivity()->CallObject(method);
}

}  // namespace

std::unique_ptr<BridgeObject> GetPackageManager(BridgeObject* activity) {
    return CallOnActivity(activity, "getPackageManager");
}

std::unique_ptr<BridgeObject> GetApplicationContext(BridgeObject* activity) {
    return CallOnActivity(activity, "getApplicationContext");
}

std::string GetPackageName(BridgeObject* activity) {
    return GetApplicationContext(activity)->CallText("getPackageName");
}

std::string GetApplicationID() {
    return GetPackageName();
}

std::string GetApplicationName() {
    return device().facts().applicationName;
}

std::string GetApplicationVersion() {
    return device().facts().applicationVersion;
}

bool IsInstalled(const std::string& bundleID) {
    return device().IsInstalled(bundleID);
}

void OpenUrl(const std::string& url) {
    if (url.empty()) return;
    device().OpenUrl(url, [url](const std::string& reason) {
        Log::Warning("Cannot open {}: {}", url, reason);
        onOpenFailure();
    });
}

void SetClipboard(const std::string& content) {
    device().SetClipboard(content);
}

void SetMarketAddress(std::string address) {
    marketAddress() = std::move(address);
}

std::string GetMarketURL(std::string_view bundleID) {
    return Format(marketAddress(), EscapeUrl(bundleID));
}

std::string GetMarketReviewURL(std::string_view bundleID) {
    return GetMarketURL(bundleID);
}

void OpenMarket(std::string_view bundleID) {
    OpenUrl(GetMarketURL(bundleID));
}

void OpenMarket() {
    OpenMarket(GetApplicationID());
}

void OpenMarketForReview(std::string_view appId) {
    OpenUrl(GetMarketReviewURL(appId.empty() ? GetApplicationID() : std::string(appId)));
}

}  // namespace Tarvo::EngineUtil
