/*
 * Gathers pointer, wheel, back and pause events in one pending frame, in the order they were
 * queued, until Poll hands it over.
 */
#pragma once

#include <utility>

#include "engine/host/input_source.h"

namespace Tarvo {

/// Input that its owner queues for the next frame. Positions are screen pixels, y up.
class ScriptedInput final : public InputSource {
public:
    void Press(Vec2 position, int pointer = 0) { Add(Phase::Down, pointer, position); }
    void Move(Vec2 position, int pointer = 0) { Add(Phase::Move, pointer, position); }
    void Release(Vec2 position, int pointer = 0) { Add(Phase::Up, pointer, position); }
    void Cancel(Vec2 position, int pointer = 0) { Add(Phase::Cancel, pointer, position); }
    void TurnWheel(float notches) { next_.wheel += notches; }
    void PressBack() { next_.back = true; }
    void NotifyPause(bool paused) { next_.pauseNotices.push_back(paused); }

    // The swap makes the caller's old frame the next one to fill, so it must come in empty, or its
    // events would be reported again.
    void Poll(InputFrame& frame) override { std::swap(frame, next_); }

private:
    using Phase = PointerEvent::Phase;

    void Add(Phase phase, int pointer, Vec2 position) {
        next_.pointers.push_back({phase, pointer, position});
    }

    InputFrame next_;
};

}  // namespace Tarvo
