#pragma once

namespace Tarvo {

class UINavigationController;

/// Registers the panels' backdrops and the toast.
void RegisterOverlays();

/// Gives the navigator its input blocker and its transition.
void BuildOverlays(UINavigationController& navigator);

/// Gives the navigator the overlay that covers the board while it is laid out.
void BuildLoadingOverlay(UINavigationController& navigator);

}  // namespace Tarvo
