/*
 * Runs the loading cover through its states: Init either plays the tweener, whose end calls
 * Finish, or jumps to the end state and calls Finish at once.
 */
#include "ui/navigation/overlays/loading_controller.h"

#include "engine/widgets/tweeners/widget_tweener.h"

namespace Tarvo {

void LoadingControllerBase::Begin(LoadingState newState, Action callback) {
    state = newState;
    callback_ = std::move(callback);
}

void LoadingControllerBase::Finish() {
    if (state == LoadingState::Opening) state = LoadingState::Opened;
    if (state == LoadingState::Closing) state = LoadingState::Closed;
    callback_.CallOnce();
}

void LoadingController::OnCreated() {
    // Keeps the tweener idle until Init asks for a state.
    animMask->SetEnabled(false);
    animMask->onFinished.Set({this, [this] { Finish(); }});
}

void LoadingController::Init(LoadingState newState, Action callback) {
    Begin(newState, std::move(callback));
    if (state == LoadingState::Opening || state == LoadingState::Closing) {
        state == LoadingState::Opening ? animMask->PlayForward() : animMask->PlayReverse();
        return animMask->ResetToBeginning();
    }
    animMask->SetEnabled(false);
    // Sample 1 is the covered end and 0 the uncovered one, matching the forward and reverse play
    // above.
    animMask->Sample(state == LoadingState::Opened ? 1 : 0, true);
    Finish();
}

}  // namespace Tarvo
