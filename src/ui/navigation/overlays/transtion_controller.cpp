/*
 * Runs the cover and uncover steps of a scene change, each ending in Finish, which calls the
 * pending callback once. The base class only waits out the duration, while the derived one fades a
 * colour and finishes when the tweener does.
 */
#include "ui/navigation/overlays/transtion_controller.h"

#include "core/tasks/task.h"
#include "engine/widgets/tweeners/color_tweeners.h"

namespace Tarvo {

void TranstionControllerBase::Begin(Action onFinished) {
    onFinished_ = std::move(onFinished);
    object().SetActive(true);
}

void TranstionControllerBase::Run(float duration, Action onFinished) {
    Begin(std::move(onFinished));
    TaskUtil::DelayCall(duration, {this, &TranstionControllerBase::Finish});
}

void TranstionController::OnCreated() {
    tweenColor->stepsEvenly = true;
    tweenColor->onFinished.Set({this, [this] { Finish(); }});
}

void TranstionController::ToggleVisible(bool visible) {
    TranstionControllerBase::ToggleVisible(visible);
    tweenColor->SetEnabled(visible);
}

void TranstionController::Enter(Action onFinished) {
    Begin(std::move(onFinished));
    // Alpha goes from 1 to 0, so black clears away from the new scene; Exit runs the opposite way.
    Fade(enterDuration, 1, 0);
}

void TranstionController::Exit(Action onFinished) {
    Begin(std::move(onFinished));
    Fade(exitDuration, 0, 1);
}

void TranstionController::Fade(float duration, float fromAlpha, float toAlpha) {
    // Duration and colours are set before the restart, so the fade begins with the new values.
    tweenColor->duration = duration;
    tweenColor->from = Colors::BLACK.WithAlpha(fromAlpha);
    tweenColor->to = Colors::BLACK.WithAlpha(toAlpha);
    tweenColor->PlayForward();
    tweenColor->ResetToBeginning();
}

}  // namespace Tarvo
