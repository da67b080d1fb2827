#pragma once

#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {

/// Replays a tweener after random pauses; one whose style is ping-pong goes there and back first.
class UITweenRandomPlay : public Component {
public:
    Ref<WidgetTweener> tween;
    /// In seconds of scaled time.
    float delayRangeMin = 2;
    float delayRangeMax = 5;

private:
    void OnCreated() override;
    void OnTweenFinished();
    void Replay();

    WidgetTweener::Style style_ = WidgetTweener::Style::Once;
    float delay_ = 0;
    RoutineHandle delayCall_;
};

}  // namespace Tarvo
