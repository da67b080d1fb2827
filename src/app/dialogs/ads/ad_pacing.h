#pragma once

#include <string>

#include "engine/base/callback.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

/// Shows an interstitial unless ads are switched off or the pacing forbids one, books its outcome,
/// and then runs `goOn`: inside the call when there is no ad. With `ignoreCount` only the time
/// since the last one matters. `location` is one of the `InterstitialAdLocations`.
void OpenAdInterstitial(const std::string& location, Action goOn, bool ignoreCount = true);

/// Reports a product that a video has paid for, and spares the player the next interstitial.
/// `location` is one of the `BuyLocations`.
void RecordVideoPurchase(const ProductInfo& product, const std::string& location);

}  // namespace Tarvo
