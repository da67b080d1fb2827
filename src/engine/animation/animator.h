#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/poser.h"
#include "engine/scene/component.h"

namespace Tarvo {

/// What an animator reports about the state of one layer; all zero when there is none.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    /// The hash of the layer's name, a dot and the state's name.
    int fullPathHash = 0;
    float length = 0;
    /// Passes played so far; it goes on growing after the clip's end.
    float normalizedTime = 0;
    bool loop = false;

    /// Takes the state's name or its full path.
    bool IsName(std::string_view name) const;
};

/// Runs a state machine of clips on its object, on scaled time. Each layer starts in its first
/// state, and later layers are laid over earlier ones.
class Animator final : public Component {
public:
    AnimatorController controller;
    float speed = 1;

    static int StringToHash(std::string_view name);

    /// Jumps to the state of that name or full path. An unknown one logs an error.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);

    /// Stays set until a transition takes it. A name that is no parameter logs an error.
    void SetTrigger(std::string_view parameter);

    bool IsInTransition(int layer) const { return NextOf(layer).has_value(); }
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;

    /// The clips that the layer's current or next state plays: one, or none.
    std::vector<ClipPtr> GetCurrentClips(int layer) const;
    std::vector<ClipPtr> GetNextClips(int layer) const;

    /// Empty for a layer that does not exist.
    std::string_view GetLayerName(int layer) const;

protected:
    void OnAnimate() override;

private:
    struct Playback {
        std::size_t state = 0;
        double time = 0;
    };

    struct LayerRun {
        Playback current;
        std::optional<Playback> next;
        float transitionDuration = 0;
        Poser poser;
    };

    bool HasStates(int layer) const;
    LayerRun& RunOf(int layer);
    std::optional<Playback> CurrentOf(int layer) const;
    std::optional<Playback> NextOf(int layer) const;
    const AnimatorState& StateOf(int layer, const Playback& playback) const;
    std::optional<std::size_t> FindState(int layer, std::string_view stateName) const;
    AnimatorStateInfo Describe(int layer, const std::optional<Playback>& playback) const;
    std::vector<ClipPtr> ClipsOf(int layer, const std::optional<Playback>& playback) const;

    void StartDueTransition(int layer);
    void Advance(int layer, float seconds);
    void Pose(int layer);

    std::vector<LayerRun> runs_;
    std::vector<std::string> setTriggers_;
};

}  // namespace Tarvo
