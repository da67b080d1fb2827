#pragma once

namespace Tarvo {

/// The scene that a launch begins with.
inline constexpr const char* FIRST_SCENE = "SplashLight";

/// Registers the scenes and the navigator's scene table.
void RegisterScenes();

}  // namespace Tarvo
