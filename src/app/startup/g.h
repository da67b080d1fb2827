#pragma once

#include <string>

#include "engine/base/log.h"

/// The application's process-wide flags and its one-time start-up.
namespace Tarvo::G {

/// The resume notice that arrives at launch has not been handled yet.
inline bool isFirstLoaded = true;
inline bool isInited = false;
/// A run's board is live.
inline bool usePausePanel = false;
/// The application is in the background.
inline bool isPaused = false;
/// A full-screen ad panel is open.
inline bool isOpenedAds = false;

/// Sets up the services and the game's data. Only the first call does anything.
void InitEngineSetting();

/// Starts analytics and crash reporting; the first scene does so ahead of everything else.
void InitAnalytics();

/// Reports errors about stale touches, each once among the last ten. Safe from any thread.
void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                          LogType type);

}  // namespace Tarvo::G
