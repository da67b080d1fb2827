#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

class LabelWidget;
class TextureWidget;
class TweenPosition;
class WidgetTweener;

/// A stage clear without a dialog: the goal block rises from the board and then flies to the guest.
/// It is not pooled, and destroys its object at the end.
class VfxUIClear final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "VFX_Effect/VfxUIClear";

    enum class CallbackTime { Phase1End, Phase2End };

    /// When `onFinished` runs.
    CallbackTime callbackTime = CallbackTime::Phase1End;

    Ref<SceneObject> widPhase1;
    Ref<Transform> pivotPhase1;
    Ref<TweenPosition> tweenPhase1;

    Ref<SceneObject> widPhase2;
    Ref<Transform> pivotPhase2;
    Vec3 pivotPhase2Offset{0, -26, 0};
    Ref<TweenPosition> tweenPhase2;
    /// The effect ends with this one.
    Ref<WidgetTweener> tweenPhase2s;

    std::vector<Ref<TextureWidget>> texUnit;
    std::vector<Ref<LabelWidget>> lblLevel;
    Ref<LabelWidget> lblScore;

    /// Also counts the clear towards the next interstitial, and stores that there has been one.
    void Init(int goal, Transform& unit, Transform& guest, int score, Action onFinished,
              Action onDestroy);

private:
    void ShowPhase(int phase);
    void FlyToGuest();
    void End();

    Ref<Transform> guest_;
    Action onFinished_;
    Action onDestroy_;
};

}  // namespace Tarvo
