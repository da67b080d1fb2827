#pragma once

#include <chrono>
#include <cstdint>

/// The frame clock. Its values change only between frames. All times are in seconds.
namespace Tarvo::Time {

/// The longest step that one frame makes, so that a stall throws nothing across the screen.
inline constexpr float MAX_DELTA = 0.1F;
inline constexpr float FIXED_DELTA = 0.02F;

/// The number of frames begun so far.
std::int64_t frame();

/// This frame's step, with and without the time scale.
float delta();
float unscaledDelta();

/// The sum of all scaled steps.
double now();

/// The time that has really passed since the start, stalls included.
double real();

float scale();
void SetScale(float scale);

/// The host's date and time.
std::chrono::system_clock::time_point calendar();

/// Begins a frame `elapsed` seconds after the last one. For the frame loop.
void BeginFrame(double elapsed);

}  // namespace Tarvo::Time
