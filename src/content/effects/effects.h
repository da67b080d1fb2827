#pragma once

namespace Tarvo {

/// The seconds that an item's effect builds up before its target gives way.
inline constexpr float BOMB_FUSE_SECONDS = 0.55F;
inline constexpr float LEVEL_UP_CHARGE_SECONDS = 0.4F;

/// The effects that play among the units, under the paths that `TemplatePool` asks for.
void RegisterBoardEffects();
/// Those that play in the game screen's panel: the pop-ups and what the items do.
void RegisterOverlayEffects();

}  // namespace Tarvo
