#pragma once

namespace Tarvo {

class GameEnvironment;
class WorldBuilder;

/// The level of the crate that the pages on moving and dropping show, on the board and on the card.
inline constexpr int TUTORIAL_CRATE_LEVEL = 1;

/// The three looping scenes that the tutorial's pages show on the empty board: moving, dropping
/// and merging.
void BuildTutorialDemos(const WorldBuilder& kitchen, GameEnvironment& env);

}  // namespace Tarvo
