#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Tarvo {

/// A state loops when its clip repeats. Without a clip it drives nothing.
struct AnimatorState {
    std::string name;
    ClipPtr clip;
};

/// A way from one state of a layer to another.
struct AnimatorTransition {
    /// Empty for any state.
    std::string from;
    std::string to;
    /// The parameter that sets it off; when empty, the end of the state's first pass does.
    std::string trigger;
    /// The seconds of the cross-fade.
    float duration = 0;
};

/// States of which one is current at a time.
struct AnimatorLayer {
    static constexpr const char* BASE_NAME = "Base Layer";

    std::string name = BASE_NAME;
    std::vector<AnimatorState> states;
    /// Of several that are due, the first is taken.
    std::vector<AnimatorTransition> transitions;
};

/// The state machine that an `Animator` runs.
struct AnimatorController {
    std::vector<AnimatorLayer> layers;
    /// The names of the triggers.
    std::vector<std::string> parameters;

    /// Every state's clip, layer by layer.
    std::vector<ClipPtr> clips() const {
        std::vector<ClipPtr> all;
        for (const AnimatorLayer& layer : layers) {
            for (const AnimatorState& state : layer.states) {
                if (state.clip) all.push_back(state.clip);
            }
        }
        return all;
    }
};

}  // namespace Tarvo
