/*
 * Plays a stage clear in two phases that are chained by tween callbacks. Init records the clear
 * and starts the first phase, whose end runs FlyToGuest; the end of tweenPhase2s then runs End,
 * which destroys the object. The caller's onFinished runs at the end of the phase that
 * callbackTime picks, so both ends test for it.
 */
#include "board/effects/vfx_ui_clear.h"

#include "core/text/format.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/texture_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "storage/game/game_data.h"
#include "ui/feedback/vibration_control.h"
#include "ui/util/widget_extension.h"
#include "ui/util/widget_util.h"

namespace Tarvo {
void VfxUIClear::Init(int goal, Transform& unit, Transform& guest, int score, Action onFinished,
                      Action onDestroy) {
    guest_ = guest;
    onFinished_ = std::move(onFinished);
    onDestroy_ = std::move(onDestroy);
    GameData::instance().IncrInterstitialCount();
    GameData::instance().SetFirstClearFlag();
    VibrationControl::Vibrate(VibrationStyle::SUCCESS);

    lblScore->SetText(Format("+{0:N0}", score));
    for (const auto& texture : texUnit) {
        texture->SetPicture(GameData::GetUnitTexture(UnitType::Block, goal));
    }
    WidgetExtension::SetText(lblLevel, GameData::ConvertLevelToLabel(goal));

    ShowPhase(1);
    WidgetUtil::SetPosition(*pivotPhase1, unit);
    // The flight starts where the unit stands, now read back in the pivot's local space, and ends
    // at the target already set on the tween.
    WidgetExtension::Replay(*tweenPhase1, pivotPhase1->localPosition(), tweenPhase1->to);
    tweenPhase1->onFinished.AddOnce({this, &VfxUIClear::FlyToGuest});
}

void VfxUIClear::ShowPhase(int phase) {
    widPhase1->SetActive(phase == 1);
    widPhase2->SetActive(phase == 2);
}

void VfxUIClear::FlyToGuest() {
    if (callbackTime == CallbackTime::Phase1End) onFinished_.CallOnce();
    ShowPhase(2);
    // Has to be read before the next line moves the same pivot onto the guest, where it supplies
    // the end point. The offset is added to both ends.
    const Vec3 start = pivotPhase2->localPosition() + pivotPhase2Offset;
    WidgetUtil::SetPosition(*pivotPhase2, *guest_);
    WidgetExtension::Replay(*tweenPhase2, start, pivotPhase2->localPosition() + pivotPhase2Offset);
    tweenPhase2s->onFinished.AddOnce({this, &VfxUIClear::End});
}

void VfxUIClear::End() {
    if (callbackTime == CallbackTime::Phase2End) onFinished_.CallOnce();
    onDestroy_.CallOnce();
    object().Destroy();
}

}  // namespace Tarvo
