#pragma once

#include <string>

#include "engine/base/callback.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

/// Shows an interstitial unless ads are switched off or the pacing forbids one, books its outcome,
/// and then runs `goOn`: inside the call when there is no ad. With `ignoreCount` only the time
/// since the last one matters. `location` is one of the `InterstitialAdLocations`.
void OpenAdInterstitial(const std::string& location, Action goOn, bool ignoreCount = true);

/// The same with the count ignored, for the top panel whose `leave` changes the scene: once an ad
/// has covered the panel, the panel stays hidden, so that the fade to the next scene does not
/// bring back a dialog that the player has already dismissed.
void OpenAdInterstitialAndLeave(const std::string& location, Action leave);

/// Reports a product that a video has paid for, and spares the player the next interstitial.
/// `location` is one of the `BuyLocations`.
void RecordVideoPurchase(const ProductInfo& product, const std::string& location);

}  // namespace Tarvo
