#pragma once

/// The keys of the scene table.
namespace Tarvo::SceneType {

inline constexpr const char* SPLASH = "Splash";
inline constexpr const char* GAME = "Game";
inline constexpr const char* TITLE = "Title";

}  // namespace Tarvo::SceneType
