#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

/// Moves and turns its object in the plane in every fixed step. Nothing stops or slows it.
class Body2D final : public Component {
public:
    /// A body without mass takes no force.
    float mass = 1;
    /// In units per second.
    Vec2 velocity{0};
    /// In degrees per second, counter-clockwise.
    float angularVelocity = 0;

    /// The force acts during the next fixed step, and wakes the body.
    void AddForce(Vec2 force);

    /// A body that falls asleep loses its motion, and stays where it is until it is woken.
    void Sleep();
    void WakeUp() { isSleeping_ = false; }
    bool isSleeping() const { return isSleeping_; }

protected:
    void OnFixedStep() override;

private:
    Vec2 force_{0};
    bool isSleeping_ = false;
};

}  // namespace Tarvo
