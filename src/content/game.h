#pragma once

namespace Tarvo {

class Engine;

/// Registers the game's templates and scenes and loads the first scene. Every program starts the
/// game through this, just before the first frame.
void StartGame(Engine& engine);

}  // namespace Tarvo
