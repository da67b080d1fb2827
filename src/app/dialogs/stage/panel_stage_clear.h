#pragma once

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class Animation;
class LabelWidget;
class TextureWidget;
class TweenPosition;
class WidgetProductBuy;

/// Pays for a cleared stage in three phases: the goal block rises from the board, a swinging arrow
/// offers to multiply the coins for a video, and the block flies to the guest.
class PanelStageClear final : public PanelBase {
public:
    /// Takes the coins as they are.
    Ref<Button> btnClose;
    /// Has no feedback panel, which would grant the coins a second time.
    Ref<WidgetProductBuy> btnAd;
    Ref<LabelWidget> lblFreeRewardAmount;
    Ref<LabelWidget> lblAdRewardAmount;

    Ref<SceneObject> widPhase1;
    Ref<Transform> pivotPhase1;
    Ref<TweenPosition> tweenPhase1;

    Ref<SceneObject> widPhase2;
    /// Starts by itself when its phase is shown.
    Ref<Animation> animArrow;
    Ref<Transform> pivotArrow;
    Ref<LabelWidget> lblCoinMore;

    Ref<SceneObject> widPhase3;
    Ref<Transform> pivotPhase3;
    /// Added to both ends of the flight.
    Vec3 pivotPhase3Offset{0, -26, 0};
    Ref<TweenPosition> tweenPhase3;
    /// Its end ends the dialog.
    Ref<WidgetTweener> tweenPhase3s;

    /// The goal block in each phase, and its number in all of them.
    std::vector<Ref<TextureWidget>> texUnit1;
    std::vector<Ref<TextureWidget>> texUnit2;
    std::vector<Ref<TextureWidget>> texUnit3;
    std::vector<Ref<LabelWidget>> lblLevel;

    /// What an arrow pays that leans so many degrees to either side.
    static int MultiplyAt(float degrees);

    /// `unit` and `guest` are in the board's world.
    void Init(int goal, Transform& unit, Transform& guest);

    void PlayAnimArrow();
    void StopAnimArrow();
    int GetCurrentMultiply() const;
    void UpdateRewardAmount(bool setProduct);

    void OnCompleteBuy(bool success);
    void OnClosedAdInterstitial() { Close(); }

    void GoBack() override {}

private:
    void OnAwake() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnBeforeClosing() override;

    /// None for 0.
    void ShowPhase(int phase);
    void ShowChoice();
    ProductInfo Reward(int multiply) const;
    void OnClick_Ad();
    void OnClick_Close();
    void Grant(int multiply);
    void PlayCloseAnim();
    void Leave();

    int goal_ = 0;
    Ref<Transform> unit_;
    Ref<Transform> guest_;
    ChestProduct reward_;
    int multiply_ = 1;
    /// The arrow swings and its multiplier is live.
    bool isPlayingArrow_ = true;
};

}  // namespace Tarvo
