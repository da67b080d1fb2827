#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/base/log.h"

/// The application's flags and its start-up, once in each game.
namespace Tarvo::G {

struct Flags {
    /// The resume notice that arrives at launch has not been handled yet.
    bool isFirstLoaded = true;
    bool isInited = false;
    /// A run's board is live.
    bool usePausePanel = false;
    /// The application is in the background.
    bool isPaused = false;
    /// A full-screen ad panel is open.
    bool isOpenedAds = false;
};

/// The current game's.
Flags& flags();

/// Sets up the services and the game's data. Only the first call in a game does anything.
void InitEngineSetting();

/// Starts analytics and crash reporting; the first scene does so ahead of everything else.
void InitAnalytics();

/// The stale-touch errors that a game reported last.
struct ReportedLogs {
    std::mutex mutex;
    std::deque<std::string> texts;
};

/// Reports errors about stale touches, each once among the last ten. Safe from any thread.
void OnLogMessageReceived(ReportedLogs& reported, const std::string& condition,
                          const std::string& stackTrace, LogType type);

}  // namespace Tarvo::G
