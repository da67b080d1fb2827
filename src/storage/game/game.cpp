#include "storage/game/game.h"

#include "storage/game/game_data.h"
#include "storage/hooks.h"

namespace Tarvo::Game {

void SetMode(GameMode newMode, int newSkipStageId, bool clearData) {
    mode = newMode;
    skipStageId = newSkipStageId;
    if (clearData) GameData::ClearGameData();
}

bool isPlaying() {
    const bool isInterrupted = StorageHooks::isInterrupted && StorageHooks::isInterrupted();
    return isStarted && !willDie && !isInterrupted;
}

}  // namespace Tarvo::Game
