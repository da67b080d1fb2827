#pragma once

namespace Tarvo {

class GameEnvironment;
class WorldBuilder;

/// The three looping scenes that the tutorial's pages show on the empty board: moving, dropping
/// and merging.
void BuildTutorialDemos(const WorldBuilder& kitchen, GameEnvironment& env);

}  // namespace Tarvo
