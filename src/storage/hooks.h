#pragma once

#include <functional>

#include "core/singletons/game_context.h"
#include "engine/base/callback.h"

namespace Tarvo {

/// What the game's data needs from the folders above it. The application connects these in each
/// game before it first touches `GameData`; one that is not connected does nothing.
struct StorageHooks {
    /// The current game's.
    static StorageHooks& current() { return GameState<StorageHooks>(); }

    /// The player's switches, told at start-up and at each change.
    Callback<bool> setUseSFX;
    Callback<bool> setUseBGM;
    Callback<bool> setVibrationEnabled;
    Callback<bool> setNoAdsPurchased;

    /// Sends a new best score to the leaderboard.
    Callback<int> submitBestScore;

    /// Whether the application is paused or a full-screen ad is open.
    std::function<bool()> isInterrupted;
};

}  // namespace Tarvo
