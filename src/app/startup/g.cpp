#include "app/startup/g.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "app/startup/hooks.h"
#include "core/device/engine_util.h"
#include "core/singletons/game_context.h"
#include "engine/scene/scenes.h"
#include "services/analytics/analytic_control.h"
#include "services/analytics/firebase_impl.h"
#include "services/rate/rate_control.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"
#include "storage/settings/service_settings.h"
#include "ui/localization/language_settings.h"
#include "ui/util/ui_span.h"

namespace Tarvo::G {
namespace {

constexpr std::size_t REMEMBERED_LOGS = 10;

/// The game's listener to the log, which ends with the game. It may run on any thread, so it keeps
/// what it reported itself rather than in the game's context.
struct LogWatch {
    int listenerId = -1;

    LogWatch() = default;
    ~LogWatch() {
        if (listenerId >= 0) Log::RemoveListener(listenerId);
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
};

void WatchLog() {
    auto reported = std::make_shared<ReportedLogs>();
    GameState<LogWatch>().listenerId = Log::AddListener(
        [reported](const std::string& condition, const std::string& stackTrace, LogType type) {
            OnLogMessageReceived(*reported, condition, stackTrace, type);
        },
        Log::Threads::All);
}

}  // namespace

Flags& flags() {
    return GameState<Flags>();
}

void InitAnalytics() {
    AnalyticControl::Init(Constants::ANALYTIC_OPTIONS());
    FirebaseImpl::InitOnly();
}

void InitEngineSetting() {
    if (std::exchange(flags().isInited, true)) return;
    ConnectHooks();
    InitAnalytics();
    WatchLog();
    if (const std::string& store = ServiceSettings::instance().storePageUrl; !store.empty()) {
        EngineUtil::SetMarketAddress(store);
    }
    RateControl::Init(GameSettings::instance().buildNumber);

    // The counters are read first: the game's data stores them as it starts.
    AchieveControl::instance().Init();
    AchieveHelper::Init();
    GameData::instance();

    LanguageSettings::Init();
    UISpan::hasBanner = [] { return !GameData::instance().IsPurchasedNoAds(); };
}

void OnLogMessageReceived(ReportedLogs& reported, const std::string& condition,
                          const std::string& stackTrace, LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    const std::string typeName(Log::TypeName(type));
    const std::string text = fmt::format("{}: {}\n{}", typeName, condition, stackTrace);
    if (text.find("Stale touch") == std::string::npos) return;

    // The log hands no listener the lines that it writes itself, so this cannot recurse.
    Log::Error("{}", Scenes::activeName());
    Log::Error("{}", text);

    const std::lock_guard lock(reported.mutex);
    std::deque<std::string>& logs = reported.texts;
    if (std::ranges::find(logs, text) != logs.end()) return;
    FirebaseImpl::LogCrashLine(fmt::format("{}:: {}:: {}", typeName, condition, stackTrace));
    AnalyticControl::RecordCustomException(typeName, condition, stackTrace);
    logs.push_back(text);
    if (logs.size() > REMEMBERED_LOGS) logs.pop_front();
}

}  // namespace Tarvo::G
