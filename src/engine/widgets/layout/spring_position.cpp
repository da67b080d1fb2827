/*
 * Moves an object a share of the remaining way each frame, then snaps it to the target and
 * disables the component, which Begin enables again for the next glide.
 */
#include "engine/widgets/layout/spring_position.h"

#include "engine/base/time.h"

namespace Tarvo {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.25f;

}  // namespace

SpringPosition& SpringPosition::Begin(SceneObject& object, Vec3 target, float strength) {
    auto* found = object.Get<SpringPosition>();
    SpringPosition& spring = found ? *found : object.Add<SpringPosition>();
    spring.target = target;
    spring.strength = strength;
    spring.SetEnabled(true);
    return spring;
}

void SpringPosition::Finish() {
    if (!enabled()) return;
    transform().SetLocalPosition(target);
    SetEnabled(false);
}

void SpringPosition::OnFrame() {
    // The share grows exponentially with time, so two short frames cover as much as one long one.
    const float share = SpringShare(strength, Time::unscaledDelta());
    transform().SetLocalPosition(glm::mix(transform().localPosition(), target, share));
    if (glm::distance(transform().localPosition(), target) < ARRIVAL_DISTANCE) Finish();
}

}  // namespace Tarvo
