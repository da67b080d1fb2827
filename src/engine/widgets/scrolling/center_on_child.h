#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class ScrollView;

/// Makes the scroll view above it come to rest with one of its children in the middle.
class CenterOnChild : public Component {
public:
    float springStrength = 8;
    /// Hears the child as the view sets out for it.
    Callback<SceneObject&> onCenter;
    Action onFinished;

    void CenterOn(SceneObject& child);

    /// Centres on the active child that is nearest to where the view is coasting to.
    void Recenter();

private:
    void OnCreated() override;
    void OnArrived() { onFinished(); }

    Ref<ScrollView> scrollView_;
};

}  // namespace Tarvo
