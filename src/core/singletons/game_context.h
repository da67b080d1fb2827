#pragma once

#include "engine/engine.h"

namespace Tarvo {

/// The game's context holds what one game keeps above the engine: its data and store, settings,
/// flags, hooks, culture and counters, each a part made on first use by the folder that owns it.
/// Start-up makes the first parts as it loads the settings, and the end of the engine ends them all
/// before the engine's own state, so that a second game in the same process starts as the first.
///
/// The current game's part of type `T`.
template <class T>
T& GameState() {
    return Engine::current().upperState().Get<T>();
}

}  // namespace Tarvo
