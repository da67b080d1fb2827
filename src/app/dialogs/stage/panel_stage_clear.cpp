/*
 * Pays out a cleared stage. Init must come before OnStart, which needs the reward and the block's
 * place on the board. From there the end of one step starts the next: the block's rise brings up
 * the choice, either button pays through Grant, closing the coin panel starts the flight, and the
 * flight's end calls Leave. multiply_ follows the arrow until StopAnimArrow freezes it for the
 * payment.
 */
#include "app/dialogs/stage/panel_stage_clear.h"

#include <algorithm>
#include <cmath>

#include "app/dialogs/ads/ad_pacing.h"
#include "app/dialogs/rewards/panel_reward_coin.h"
#include "app/offers/widget_product_buy.h"
#include "engine/animation/animation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/texture_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "engine/widgets/tweeners/widget_tweener.h"
#include "services/analytics/analytic_helper.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"
#include "ui/feedback/vibration_control.h"
#include "ui/util/widget_extension.h"
#include "ui/util/widget_util.h"

namespace Tarvo {
namespace {

using namespace AnalyticHelper;

/// Where the gauge's middle band and the bands beside it end, in degrees from upright.
constexpr float MIDDLE_BAND = 17.6F;
constexpr float INNER_BANDS = 64.34F;
/// No interstitial follows a goal up to this one.
constexpr int LAST_GOAL_WITHOUT_AD = 6;

/// Even a video that failed spares the player the next interstitial.
void RecordVideo(bool success) {
    GameData::instance().ResetInterstitial(0);
    if (success) AchieveHelper::WatchAd();
}

}  // namespace

// The pay does not fall steadily from the middle: it is 4 up to 17.6 degrees, 2 up to 64.34 and 3
// beyond. The remainder folds a full-circle angle to at most 180 on either side, so 350 becomes a
// lean of 10 and pays 4, and 300 a lean of 60 and pays 2.
int PanelStageClear::MultiplyAt(float degrees) {
    const float lean = std::abs(std::remainder(degrees, 360.0F));
    if (lean > INNER_BANDS) return 3;
    return lean > MIDDLE_BAND ? 2 : 4;
}

void PanelStageClear::OnAwake() {
    VibrationControl::Vibrate(VibrationStyle::SUCCESS);
    GameData::instance().IncrInterstitialCount();
    GameData::instance().SetFirstClearFlag();
}

void PanelStageClear::Init(int goal, Transform& unit, Transform& guest) {
    goal_ = goal;
    unit_ = unit;
    guest_ = guest;
    const SpritePtr picture = GameData::GetUnitTexture(UnitType::Block, goal);
    for (const auto* textures : {&texUnit1, &texUnit2, &texUnit3}) {
        for (const Ref<TextureWidget>& texture : *textures) texture->SetPicture(picture);
    }
    WidgetExtension::SetText(lblLevel, GameData::ConvertLevelToLabel(goal));
    ShowPhase(0);

    // Goals above the highest rewarded level earn what that level earns, and goals below 1 what
    // level 1 earns.
    reward_ = Constants::CLEAR_REWARDS.at(std::clamp(goal, 1, Constants::CLEAR_REWARD_LEVEL_MAX));
    // The widget runs OnClick_Ad before it looks at the price or the product, so the multiple
    // frozen there replaces this single reward in time.
    btnAd->Init(Reward(1), RewardAdLocations::stage, {this, &PanelStageClear::OnClick_Ad},
                RecordVideo, {this, &PanelStageClear::OnCompleteBuy});
}

void PanelStageClear::OnStart() {
    btnClose->onClick.Add({this, &PanelStageClear::OnClick_Close});
    WidgetExtension::SetText({lblFreeRewardAmount, lblAdRewardAmount},
                             std::to_string(reward_.amount));

    ShowPhase(1);
    // Moves the pivot onto the block on the board, so that its local position can serve as the
    // start of the rise; the tween's end stays as it was.
    WidgetUtil::SetPosition(*pivotPhase1, *unit_);
    WidgetExtension::Replay(*tweenPhase1, pivotPhase1->localPosition(), tweenPhase1->to);
    tweenPhase1->onFinished.AddOnce({this, &PanelStageClear::ShowChoice});
    isPlayingArrow_ = true;
}

/// After the arrow's clip, so that the amount on the screen is that of the arrow on the screen.
void PanelStageClear::OnLateFrame() {
    if (isPlayingArrow_) UpdateRewardAmount(false);
}

void PanelStageClear::OnBeforeClosing() {
    GameData::instance().ApplyRewardQueue();
}

void PanelStageClear::ShowPhase(int phase) {
    widPhase1->SetActive(phase == 1);
    widPhase2->SetActive(phase == 2);
    widPhase3->SetActive(phase == 3);
}

/// The card fades in over the crate that has risen to its place, which goes once the card is whole.
void PanelStageClear::ShowChoice() {
    WidgetUtil::FadeActive(*widPhase2, true);
    widPhase2->Get<WidgetTweener>()->onFinished.AddOnce(
        {this, [this] { widPhase1->SetActive(false); }});
}

ProductInfo PanelStageClear::Reward(int multiply) const {
    return {reward_.type, 0, reward_.amount * multiply, Money::DEFAULT_PRICE_AD};
}

int PanelStageClear::GetCurrentMultiply() const {
    return MultiplyAt(pivotArrow->localEulerAngles().z);
}

void PanelStageClear::UpdateRewardAmount(bool setProduct) {
    multiply_ = GetCurrentMultiply();
    const ProductInfo multiplied = Reward(multiply_);
    WidgetExtension::SetText(*lblCoinMore, std::to_string(multiplied.amount));
    if (setProduct) btnAd->SetProduct(multiplied);
}

void PanelStageClear::PlayAnimArrow() {
    isPlayingArrow_ = true;
    animArrow->Play();
}

void PanelStageClear::StopAnimArrow() {
    // The arrow halts before it is read, and label, product and multiply_ all come from that one
    // reading, so the offer and the later Grant agree.
    animArrow->Stop();
    UpdateRewardAmount(true);
    isPlayingArrow_ = false;
}

void PanelStageClear::OnClick_Ad() {
    ReportButtonAction(EventNames::ATTEND_ACTION, RewardActions::more);
    StopAnimArrow();
}

void PanelStageClear::OnCompleteBuy(bool success) {
    // After a failed video the arrow swings again, and the player may retry or take the plain
    // coins.
    success ? Grant(multiply_) : PlayAnimArrow();
}

void PanelStageClear::OnClick_Close() {
    ReportButtonAction(EventNames::STAGE_RESULT_CLEAR_ACTION, RewardActions::close);
    StopAnimArrow();
    Grant(1);
}

void PanelStageClear::Grant(int multiply) {
    KeepHiddenWhenUncovered();
    const auto coins = navigationController->PushPanel<PanelRewardCoin>(PanelType::REWARD_COIN);
    coins->onClose.AddOnce(NAMED_CALLBACK(PlayCloseAnim));
    coins->Init(Reward(multiply));
}

void PanelStageClear::PlayCloseAnim() {
    ShowPhase(0);
    WidgetUtil::FadeActive(*widPhase3, true);
    // Has to be read before the pivot is moved to the guest, whose place then gives the end of the
    // flight.
    const Vec3 start = pivotPhase3->localPosition() + pivotPhase3Offset;
    WidgetUtil::SetPosition(*pivotPhase3, *guest_);
    WidgetExtension::Replay(*tweenPhase3, start, pivotPhase3->localPosition() + pivotPhase3Offset);
    tweenPhase3s->onFinished.AddOnce({this, &PanelStageClear::Leave});
}

void PanelStageClear::Leave() {
    // Goal 6 closes at once; goal 7 asks for an interstitial first, and OnClosedAdInterstitial
    // then closes the dialog.
    if (goal_ <= LAST_GOAL_WITHOUT_AD) return Close();
    OpenAdInterstitial(InterstitialAdLocations::result,
                       {this, &PanelStageClear::OnClosedAdInterstitial}, false);
}

}  // namespace Tarvo
