#pragma once

#include <array>

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class AnimationEndListener;

/// Asks for one to five stars. A high rating leads to the store, a low one ends the asking for
/// good, and one between only closes the dialog.
class PanelReview final : public PanelBase {
public:
    static constexpr int STARS = 5;

    Ref<Button> btnClose;
    /// The most stars that count as low, and the fewest that count as high.
    int starsForIgnoire = 2;
    int starsForOpenReview = 4;
    /// The buttons "btnStar1" to "btnStar5".
    std::array<Ref<Button>, STARS> btnStars;
    Ref<AnimationEndListener> animStars;

    /// The clip of `animStars` that shows a rating.
    static std::string ClipName(int stars);

private:
    void OnAwake() override;
    void OnStart() override;

    void OnClick_Star(int stars);
    void OnRated(int stars);
    void OnClick_Yes();
    void OnClick_Close();
};

}  // namespace Tarvo
