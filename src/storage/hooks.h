#pragma once

#include <functional>

#include "engine/base/callback.h"

/// What the game's data needs from the folders above it. The application connects these before it
/// first touches `GameData`; one that is not connected does nothing.
namespace Tarvo::StorageHooks {

/// The player's switches, told at start-up and at each change.
inline Callback<bool> setUseSFX;
inline Callback<bool> setUseBGM;
inline Callback<bool> setVibrationEnabled;
inline Callback<bool> setNoAdsPurchased;

/// Sends a new best score to the leaderboard.
inline Callback<int> submitBestScore;

/// Whether the application is paused or a full-screen ad is open.
inline std::function<bool()> isInterrupted;

}  // namespace Tarvo::StorageHooks
