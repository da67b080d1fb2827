#pragma once

#include "engine/host/input_source.h"

namespace Tarvo {

/// Sees the pointers before the gestures do. The widget toolkit is the one such layer.
class InputLayer {
public:
    virtual ~InputLayer() = default;

    /// Receives every pointer event. Returning true for a `Down` claims that press, which then is
    /// no gesture; the result means nothing in the other phases.
    virtual bool OnPointer(const PointerEvent& event) = 0;

    /// `position` is where the mouse is.
    virtual void OnWheel(float notches, Vec2 position) = 0;
};

/// The input of the current frame.
namespace Input {

const InputFrame& frame();

/// Whether the back key went down in this frame.
bool backPressed();

/// Sets the layer that may claim presses, or none. It must live until it is replaced.
void SetLayer(InputLayer* layer);

/// For the frame loop: `Poll` takes the new frame's input from the host, and `Dispatch` hands its
/// pointer events to the layer and the gestures.
void Poll(InputSource& source);
void Dispatch();

}  // namespace Input

}  // namespace Tarvo
