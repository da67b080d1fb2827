#pragma once

namespace Tarvo {

class Driver;

/// A player that needs nothing but taps. It keeps no state and leaves the game's chance alone, so
/// the same seed gives the same game.
namespace Bot {

/// The most frames that one step takes.
inline constexpr int LONGEST_STEP = 2;

/// Taps once or waits for a frame.
void Step(Driver& driver);

}  // namespace Bot
}  // namespace Tarvo
