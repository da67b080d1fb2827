#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/ref.h"

namespace Tarvo {

class SceneObject;

/// Turns clips into the pose of one object tree. It remembers what each channel held before a clip
/// first drove it: that rest value fills in for a weight below 1, and comes back when the next
/// pose leaves the channel out.
class Poser {
public:
    /// What a pose does with the channels that earlier ones drove and it does not.
    enum class Others { Rest, Keep };

    /// Adds the clip's pose at `place` seconds to the mix. A track whose object is missing is
    /// logged once and ignored.
    void Mix(SceneObject& root, const ClipPtr& clip, float place, float weight);

    /// Writes the mix to the objects and starts a new one.
    void Apply(Others others = Others::Rest);

private:
    struct Binding {
        Ref<SceneObject> object;
        Channel channel = Channel::X;
        std::optional<float> rest;
        float weightedSum = 0;
        float weight = 0;
    };

    /// For each track of a clip, the index of its binding.
    struct BoundClip {
        ClipPtr clip;
        std::vector<std::size_t> bindings;
    };

    const BoundClip& Bind(SceneObject& root, const ClipPtr& clip);
    std::size_t BindingFor(SceneObject* object, Channel channel);

    std::vector<Binding> bindings_;
    std::vector<BoundClip> clips_;
};

}  // namespace Tarvo
