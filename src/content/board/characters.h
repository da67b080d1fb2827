#pragma once

namespace Tarvo {

class GameEnvironment;
class WorldBuilder;

/// The chef, who shows what comes next, and the guest, who orders the goal. Both stand behind the
/// counter and are handed to `env`.
void BuildChef(const WorldBuilder& room, GameEnvironment& env);
void BuildGuest(const WorldBuilder& room, GameEnvironment& env);

}  // namespace Tarvo
