/*
 * Keeps one frame of input per engine and routes it. `Poll` must come first, as it replaces the
 * frame that `Dispatch` then walks through. Each pointer event goes to the layer and, unless that
 * claims it, on to the recognizer; the wheel goes to the layer alone.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/gesture_recognizer.h"

namespace Tarvo::Input {
namespace {

struct InputState {
    InputFrame current;
    InputLayer* layer = nullptr;
    GestureRecognizer recognizer;
    Vec2 mousePosition;
};

InputState& state() {
    return EngineState<InputState>();
}

bool OfferToLayer(const PointerEvent& event) {
    // A widget whose handler throws has still taken the press.
    bool claimed = state().layer != nullptr;
    if (state().layer) Guarded([&] { claimed = state().layer->OnPointer(event); });
    // Later events of a claimed press still reach the recognizer, which drops them because it
    // never saw the `Down`.
    return claimed && event.phase == PointerEvent::Phase::Down;
}

}  // namespace

const InputFrame& frame() {
    return state().current;
}

bool backPressed() {
    return state().current.back;
}

void SetLayer(InputLayer* newLayer) {
    state().layer = newLayer;
}

void Poll(InputSource& source) {
    // Field by field, so that the lists keep their memory.
    InputFrame& current = state().current;
    current.pointers.clear();
    current.pauseNotices.clear();
    current.wheel = 0;
    current.back = false;
    current.quit = false;
    source.Poll(current);
}

void Dispatch() {
    InputState& input = state();
    for (const PointerEvent& event : input.current.pointers) {
        // Remembered across frames, since the wheel may turn while the mouse rests.
        if (event.pointer == MOUSE_POINTER) input.mousePosition = event.position;
        if (!OfferToLayer(event)) input.recognizer.OnPointer(event);
    }
    // Needed even without events, or a resting finger would go unreported.
    input.recognizer.EndFrame();
    if (input.layer && input.current.wheel != 0) {
        Guarded([&input] { input.layer->OnWheel(input.current.wheel, input.mousePosition); });
    }
}

}  // namespace Tarvo::Input
