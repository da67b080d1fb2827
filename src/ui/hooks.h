#pragma once

#include <functional>

#include "engine/base/callback.h"

/// What panels and the navigator need from the folders above. The application connects these at
/// start-up; one that is not connected does nothing.
namespace Tarvo::UIHooks {

/// The argument says whether a banner that is already there is loaded anew.
inline Callback<bool> showBanner;
inline Action hideBanner;
inline std::function<bool()> isBannerVisible;

/// Makes the game service forget the sign-in callbacks of the scene that is being left.
inline Action clearLoginHandle;

}  // namespace Tarvo::UIHooks
