#pragma once

#include <functional>

#include "core/singletons/game_context.h"
#include "engine/base/callback.h"

namespace Tarvo {

/// What panels and the navigator need from the folders above. The application connects these at
/// the start of each game; one that is not connected does nothing.
struct UIHooks {
    /// The current game's.
    static UIHooks& current() { return GameState<UIHooks>(); }

    /// The argument says whether a banner that is already there is loaded anew.
    Callback<bool> showBanner;
    Action hideBanner;
    std::function<bool()> isBannerVisible;

    /// Makes the game service forget the sign-in callbacks of the scene that is being left.
    Action clearLoginHandle;
};

}  // namespace Tarvo
