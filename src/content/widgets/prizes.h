#pragma once

#include "app/dialogs/rewards/widget_coin_burst.h"
#include "content/theme/dialog.h"

namespace Tarvo {

/// The coin total in the screen's top left corner, with a burst that starts at `from` in the popup.
/// Build it last, so that the coins fly over everything else.
WidgetCoinBurst& CoinBurst(const Popup& popup, Vec2 from);

/// A floating icon before turning rays, with its amount below. `RewardIcon::Show` fills it.
CountParts Prize(const Builder& parent, Vec2 at, float side = 220,
                 std::string_view icon = "SkillCoin");

/// One shower of confetti from `at`, with its fanfare, whenever the returned object becomes active.
SceneObject& Confetti(const Builder& parent, Vec2 at, std::string sound = "SFX_reward");

/// A popup that celebrates a prize under a ribbon. It darkens the dialogs below it further.
class PrizePopup : public Popup {
public:
    PrizePopup(PanelBase& panel, std::string_view title, Tone tone);
};

}  // namespace Tarvo
