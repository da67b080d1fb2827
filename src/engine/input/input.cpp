#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/input/gesture_recognizer.h"

namespace Tarvo::Input {
namespace {

InputFrame current;
InputLayer* layer = nullptr;
GestureRecognizer recognizer;
Vec2 mousePosition;

bool OfferToLayer(const PointerEvent& event) {
    // A widget whose handler throws has still taken the press.
    bool claimed = layer != nullptr;
    if (layer) Guarded([&] { claimed = layer->OnPointer(event); });
    return claimed && event.phase == PointerEvent::Phase::Down;
}

}  // namespace

const InputFrame& frame() {
    return current;
}

bool backPressed() {
    return current.back;
}

void SetLayer(InputLayer* newLayer) {
    layer = newLayer;
}

void Poll(InputSource& source) {
    // Field by field, so that the lists keep their memory.
    current.pointers.clear();
    current.pauseNotices.clear();
    current.wheel = 0;
    current.back = false;
    current.quit = false;
    source.Poll(current);
}

void Dispatch() {
    for (const PointerEvent& event : current.pointers) {
        if (event.pointer == MOUSE_POINTER) mousePosition = event.position;
        if (!OfferToLayer(event)) recognizer.OnPointer(event);
    }
    recognizer.EndFrame();
    if (layer && current.wheel != 0) Guarded([] { layer->OnWheel(current.wheel, mousePosition); });
}

}  // namespace Tarvo::Input
