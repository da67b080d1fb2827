/*
 * Keeps the run's flags in one shared object, which `SetMode` writes and `isPlaying` reads.
 */
#include "storage/game/game.h"

#include "core/singletons/game_context.h"
#include "storage/game/game_data.h"
#include "storage/hooks.h"

namespace Tarvo::Game {

Flags& flags() {
    return GameState<Flags>();
}

void SetMode(GameMode newMode, int newSkipStageId, bool clearData) {
    flags().mode = newMode;
    flags().skipStageId = newSkipStageId;
    if (clearData) GameData::ClearGameData();
}

bool isPlaying() {
    // An unset hook counts as no interruption; the test comes first so that it is not called.
    const bool isInterrupted =
        StorageHooks::current().isInterrupted && StorageHooks::current().isInterrupted();
    return flags().isStarted && !flags().willDie && !isInterrupted;
}

}  // namespace Tarvo::Game
