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

std::mutex logsMutex;
std::deque<std::string> logs;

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
    Log::AddListener(OnLogMessageReceived, Log::Threads::All);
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

void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                          LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    const std::string typeName(Log::TypeName(type));
    const std::string text = fmt::format("{}: {}\n{}", typeName, condition, stackTrace);
    if (text.find("Stale touch") == std::string::npos) return;

    // The log hands no listener the lines that it writes itself, so this cannot recurse.
    Log::Error("{}", Scenes::activeName());
    Log::Error("{}", text);

    const std::lock_guard lock(logsMutex);
    if (std::ranges::find(logs, text) != logs.end()) return;
    FirebaseImpl::LogCrashLine(fmt::format("{}:: {}:: {}", typeName, condition, stackTrace));
    AnalyticControl::RecordCustomException(typeName, condition, stackTrace);
    logs.push_back(text);
    if (logs.size() > REMEMBERED_LOGS) logs.pop_front();
}

}  // namespace Tarvo::G
