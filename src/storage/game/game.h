#pragma once

#include <array>
#include <string_view>

namespace Tarvo {

enum class GameMode { Default, Tutorial, StageTutorial, Stage };

constexpr std::string_view NameOf(GameMode mode) {
    constexpr std::array NAMES = {"Default", "Tutorial", "StageTutorial", "Stage"};
    return NAMES.at(static_cast<size_t>(mode));
}

/// The state of the run that the scenes and the game screen pass to each other.
namespace Game {

struct Flags {
    GameMode mode = GameMode::Default;
    /// The goal level chosen in the stage selection; -1 for none.
    int skipStageId = -1;
    /// A stage is under way.
    bool isStarted = false;
    /// The game screen waits for the loading overlay before it builds the board.
    bool waitSceneLoaging = false;
    /// A rewarded video was watched in this run.
    bool passInterstitial = false;
    int continueCount = 0;
    bool continuedByAd = false;
    bool willDie = false;
};

/// The current game's.
Flags& flags();

/// With `clearData`, the next game scene starts a new run instead of restoring the saved one.
void SetMode(GameMode newMode, int newSkipStageId, bool clearData);

/// A stage is under way, and neither a pause nor an ad holds it up.
bool isPlaying();

}  // namespace Game
}  // namespace Tarvo
