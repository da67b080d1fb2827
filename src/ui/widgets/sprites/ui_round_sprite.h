#pragma once

#include "engine/widgets/sprite_widget.h"

namespace Tarvo {

/// A sprite whose corners are cut to quarter circles, as long as its type is the simple one.
class UIRoundSprite : public SpriteWidget {
public:
    static constexpr int MAX_SEGMENTS = 20;

    /// The corners' radius in design units; more than half the shorter side counts as that.
    float round = 0;

    /// The straight pieces that make one corner.
    int segmentCount() const;

    void Draw(Canvas& canvas) const override;
};

}  // namespace Tarvo
