/*
 * Blends sampled clip curves into one value for each pair of object and channel and writes it to
 * the scene. `Mix` looks a clip's tracks up on first use and adds weighted samples to the
 * bindings; `Apply` turns the sums into values, writes them and clears the sums. Clips that drive
 * the same channel of the same object share a binding, which is how they blend, so every `Mix` of
 * a pose has to come before its `Apply`.
 */
#include "engine/animation/poser.h"

#include <cmath>
#include <utility>

#include "engine/animation/object_color.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace Tarvo {
namespace {

float Read(SceneObject& object, Channel channel) {
    const Transform& transform = object.transform();
    switch (channel) {
        case Channel::X: return transform.localPosition().x;
        case Channel::Y: return transform.localPosition().y;
        case Channel::ScaleX: return transform.localScale().x;
        case Channel::ScaleY: return transform.localScale().y;
        // Brought into -180 to 180, so that a blend takes the short way: a rest angle of 350 reads
        // as -10, and half of it mixed with half of 10 gives 0, not 180.
        case Channel::Rotation: return std::remainder(transform.localEulerAngles().z, 360.0F);
        case Channel::Red: return ObjectColor::Get(object).r;
        case Channel::Green: return ObjectColor::Get(object).g;
        case Channel::Blue: return ObjectColor::Get(object).b;
        case Channel::Alpha: return ObjectColor::Get(object).a;
        case Channel::Active: return object.activeSelf() ? 1 : 0;
    }
    return 0;
}

void WriteColor(SceneObject& object, float Color::*member, float value) {
    Color color = ObjectColor::Get(object);
    color.*member = value;
    ObjectColor::Set(object, color);
}

void Write(SceneObject& object, Channel channel, float value) {
    Transform& transform = object.transform();
    const Vec3 position = transform.localPosition();
    const Vec3 scale = transform.localScale();
    switch (channel) {
        case Channel::X: return transform.SetLocalPosition({value, position.y, position.z});
        case Channel::Y: return transform.SetLocalPosition({position.x, value, position.z});
        case Channel::ScaleX: return transform.SetLocalScale({value, scale.y, scale.z});
        case Channel::ScaleY: return transform.SetLocalScale({scale.x, value, scale.z});
        case Channel::Rotation: return transform.SetLocalEulerAngles({0, 0, value});
        case Channel::Red: return WriteColor(object, &Color::r, value);
        case Channel::Green: return WriteColor(object, &Color::g, value);
        case Channel::Blue: return WriteColor(object, &Color::b, value);
        case Channel::Alpha: return WriteColor(object, &Color::a, value);
        // A blended switch flips halfway through a cross-fade.
        case Channel::Active: return object.SetActive(value >= 0.5F);
    }
}

}  // namespace

void Poser::Mix(SceneObject& root, const ClipPtr& clip, float place, float weight) {
    const BoundClip& bound = Bind(root, clip);
    for (std::size_t i = 0; i < bound.bindings.size(); ++i) {
        // Binding i belongs to track i, because `Bind` adds one for each track even when its
        // object is missing.
        Binding& binding = bindings_[bound.bindings[i]];
        binding.weightedSum += clip->tracks()[i].curve.At(place) * weight;
        binding.weight += weight;
    }
}

void Poser::Apply(Others others) {
    // By index: switching an object on runs hooks, which may start a clip that binds more.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        // Cleared before anything is written, so that a mix begun by a hook starts from zero.
        const float weight = std::exchange(binding.weight, 0);
        const float sum = std::exchange(binding.weightedSum, 0);
        if (!binding.object) continue;
        if (weight > 0) {
            // Read just before the first write, while the channel still holds what it had without
            // animation.
            if (!binding.rest) binding.rest = Read(*binding.object, binding.channel);
            // Weights of 1 and more are averaged: 2 and 4 at weight 1 each give 6 / 2 = 3. Below 1
            // the rest value fills the gap: 8 at weight 0.25 over a rest of 4 gives 2 + 3 = 5.
            const float value = weight >= 1 ? sum / weight : sum + *binding.rest * (1 - weight);
            // `binding` must not be used after this call, as a hook that binds more can move the
            // vector's elements.
            Write(*binding.object, binding.channel, value);
        } else if (binding.rest && others == Others::Rest) {
            // Forgetting the rest value makes this happen once, and lets the next clip record a
            // fresh one.
            Write(*binding.object, binding.channel, *std::exchange(binding.rest, std::nullopt));
        }
    }
}

// The lookup is kept per clip and ignores `root` afterwards, so one poser must stay with one
// object tree. The returned reference holds only until another clip is bound.
const Poser::BoundClip& Poser::Bind(SceneObject& root, const ClipPtr& clip) {
    const auto known = std::ranges::find(clips_, clip, &BoundClip::clip);
    if (known != clips_.end()) return *known;

    BoundClip bound{clip, {}};
    for (const AnimationClip::Track& track : clip->tracks()) {
        SceneObject* object = root.FindChild(track.path);
        if (!object) {
            Log::Error(R"(Clip "{}" finds no "{}" under "{}")", clip->name(), track.path,
                       root.name());
        }
        bound.bindings.push_back(BindingFor(object, track.channel));
    }
    return clips_.emplace_back(std::move(bound));
}

std::size_t Poser::BindingFor(SceneObject* object, Channel channel) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].object.get() == object && bindings_[i].channel == channel) return i;
    }
    bindings_.push_back({object, channel, std::nullopt});
    return bindings_.size() - 1;
}

}  // namespace Tarvo
