#pragma once

namespace Tarvo {

// What the stand-ins for the ad network and the game service draw.
void RegisterPlaceholderAds();
void RegisterGameServiceScreens();

}  // namespace Tarvo
