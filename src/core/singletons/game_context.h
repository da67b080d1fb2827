#pragma once

#include "engine/engine.h"

namespace Tarvo {

/// What one game holds above the engine: its data and store, settings, flags, hooks, culture and
/// counters, each a part made on first use by the folder that owns it. Start-up begins it, and the
/// end of its engine ends it before the engine's own state, so that a second game in the same
/// process starts as the first did.
namespace GameContext {

/// Ends what the current game holds, and begins it empty.
inline void Begin() {
    Engine::current().RestartUpperState();
}

}  // namespace GameContext

/// The current game's part of type `T`.
template <class T>
T& GameState() {
    return Engine::current().upperState().Get<T>();
}

}  // namespace Tarvo
