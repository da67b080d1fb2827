#pragma once

#include <vector>

#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {

/// Plays tweeners one after another each time it is switched on. An empty entry stops it there. Its
/// own factor never moves.
class TweenSequence : public WidgetTweener {
public:
    std::vector<Ref<WidgetTweener>> tweeners;

    static TweenSequence& Begin(SceneObject& go, float duration) {
        return WidgetTweener::Begin<TweenSequence>(go, duration);
    }

    int currentTweenIndex() const { return currentTweenIndex_; }

protected:
    void OnCreated() override;
    void OnEnabled() override { PlayEntry(0); }
    void OnDisabled() override;
    void OnFrame() override {}
    void OnUpdate(float /*factor*/, bool /*isFinished*/) override {}

private:
    void PlayEntry(int index);
    void OnEntryFinished();

    int currentTweenIndex_ = 0;
};

}  // namespace Tarvo
