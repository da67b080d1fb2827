/*
 * Runs a controller's layers, each with a current state and, during a transition, a next one.
 * Every frame, OnAnimate starts a transition that is due, advances the layer's times, applies the
 * mixed pose and then sends events. States are matched by hash, either by their own name or by
 * layer and state name joined with a dot. Set triggers are shared by all layers and stay set until
 * a transition uses them up.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_time.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t FNV_OFFSET = 2166136261U;
constexpr std::uint32_t FNV_PRIME = 16777619U;

/// Goes on from `hash`, so that a path is hashed without being joined first.
std::uint32_t Hash(std::string_view text, std::uint32_t hash = FNV_OFFSET) {
    // Bytes are taken as unsigned, since a negative char would be sign-extended and alter the
    // hash's upper bits. The multiplication wraps at 32 bits, as FNV-1a expects.
    for (const unsigned char byte : text) hash = (hash ^ byte) * FNV_PRIME;
    return hash;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

int Animator::StringToHash(std::string_view name) {
    // Hashes in the upper half of the unsigned range come out as negative ints.
    return int(Hash(name));
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const std::optional<std::size_t> state = FindState(layer, stateName);
    if (!state) return;
    LayerRun& run = RunOf(layer);
    // The state is set before its time, because the next line reads the length of the layer's
    // current state. For a clip of 2 seconds, a normalized time of 0.25 starts at 0.5 seconds.
    run.current = {*state, 0};
    run.current.time = double(normalizedTime) * GetCurrentStateInfo(layer).length;
    // Drops a running transition, which would otherwise go on to replace the state just chosen.
    run.next.reset();
    Pose(layer);
}

void Animator::SetTrigger(std::string_view parameter) {
    if (std::ranges::count(controller.parameters, parameter) == 0) {
        Log::Error(R"("{}" has no animator parameter "{}")", name(), parameter);
    } else if (std::ranges::count(setTriggers_, parameter) == 0) {
        setTriggers_.emplace_back(parameter);
    }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    return Describe(layer, CurrentOf(layer));
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    return Describe(layer, NextOf(layer));
}

std::vector<ClipPtr> Animator::GetCurrentClips(int layer) const {
    return ClipsOf(layer, CurrentOf(layer));
}

std::vector<ClipPtr> Animator::GetNextClips(int layer) const {
    return ClipsOf(layer, NextOf(layer));
}

std::string_view Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= std::ssize(controller.layers)) return {};
    return controller.layers[std::size_t(layer)].name;
}

void Animator::OnAnimate() {
    for (int layer = 0; layer < std::ssize(controller.layers) && alive(); ++layer) {
        if (!HasStates(layer)) continue;
        // Starting the transition first lets its target state advance within the same frame.
        StartDueTransition(layer);
        Advance(layer, Time::delta() * speed);
    }
}

bool Animator::HasStates(int layer) const {
    return layer >= 0 && layer < std::ssize(controller.layers) &&
           !controller.layers[std::size_t(layer)].states.empty();
}

Animator::LayerRun& Animator::RunOf(int layer) {
    // Runs are created on first use and follow the controller's layer count. The index is not
    // checked, so callers must already know that the layer exists.
    runs_.resize(controller.layers.size());
    return runs_[std::size_t(layer)];
}

std::optional<Animator::Playback> Animator::CurrentOf(int layer) const {
    if (!HasStates(layer)) return std::nullopt;
    // A layer that has not run yet is described by a default Playback, which keeps this query
    // const.
    return layer < std::ssize(runs_) ? runs_[std::size_t(layer)].current : Playback{};
}

std::optional<Animator::Playback> Animator::NextOf(int layer) const {
    if (!HasStates(layer) || layer >= std::ssize(runs_)) return std::nullopt;
    return runs_[std::size_t(layer)].next;
}

const AnimatorState& Animator::StateOf(int layer, const Playback& playback) const {
    return controller.layers[std::size_t(layer)].states.at(playback.state);
}

std::optional<std::size_t> Animator::FindState(int layer, std::string_view stateName) const {
    // An unknown layer counts as having no states, so it ends in the same error as an unknown
    // name.
    const std::size_t count =
        HasStates(layer) ? controller.layers[std::size_t(layer)].states.size() : 0;
    for (std::size_t state = 0; state < count; ++state) {
        if (Describe(layer, Playback{state, 0}).IsName(stateName)) return state;
    }
    Log::Error(R"("{}" has no animator state "{}" on layer {})", name(), stateName, layer);
    return std::nullopt;
}

AnimatorStateInfo Animator::Describe(int layer, const std::optional<Playback>& playback) const {
    if (!playback) return {};
    const AnimatorState& state = StateOf(layer, *playback);
    const float length = state.clip ? state.clip->length() : 0;
    return {.shortNameHash = StringToHash(state.name),
            .fullPathHash = int(Hash(state.name, Hash(".", Hash(GetLayerName(layer))))),
            .length = length,
            .normalizedTime = length > 0 ? float(playback->time / length) : 1,
            .loop = state.clip && Repeats(state.clip->wrapMode())};
}

std::vector<ClipPtr> Animator::ClipsOf(int layer, const std::optional<Playback>& playback) const {
    if (!playback || !StateOf(layer, *playback).clip) return {};
    return {StateOf(layer, *playback).clip};
}

void Animator::StartDueTransition(int layer) {
    // Triggers set during a transition are not used up by this layer but wait until it ends.
    if (IsInTransition(layer)) return;
    const AnimatorStateInfo current = GetCurrentStateInfo(layer);
    for (const AnimatorTransition& way : controller.layers[std::size_t(layer)].transitions) {
        // Tested before the trigger, so that a transition from another state does not consume it.
        // An empty `from` fits any state.
        if (!way.from.empty() && !current.IsName(way.from)) continue;
        const bool isDue = way.trigger.empty() ? current.normalizedTime >= 1
                                               : std::erase(setTriggers_, way.trigger) > 0;
        if (!isDue) continue;
        if (const auto state = FindState(layer, way.to)) {
            RunOf(layer).next = {*state, 0};
            RunOf(layer).transitionDuration = way.duration;
        }
        // The first due transition in the list wins, and the search ends even if its target state
        // was not found.
        return;
    }
}

void Animator::Advance(int layer, float seconds) {
    LayerRun& run = RunOf(layer);
    // Copied before the times move, since it marks where this frame's stretch begins. During a
    // transition only the state being entered sends events.
    const Playback focus = run.next.value_or(run.current);
    run.current.time += seconds;
    if (run.next) run.next->time += seconds;
    if (run.next && run.next->time >= run.transitionDuration) {
        // The new current state keeps the time it has already played. With a duration of 0.2 and
        // steps of 0.125, the second step makes it current at 0.25.
        run.current = *std::exchange(run.next, std::nullopt);
    }
    Pose(layer);

    // Holding the pointer keeps the clip alive while listeners run. They come after the pose and
    // may destroy this object, so nothing here follows them.
    if (const ClipPtr clip = StateOf(layer, focus).clip) {
        // A state's time runs on past the end of a clip that does not repeat, so such a clip is
        // treated as held there.
        const WrapMode mode = Repeats(clip->wrapMode()) ? clip->wrapMode() : WrapMode::ClampForever;
        ClipStep{*clip, mode, focus.time, focus.time + seconds}.SendEvents(object());
    }
}

void Animator::Pose(int layer) {
    LayerRun& run = RunOf(layer);
    const auto mix = [&](const Playback& playback, float weight) {
        const ClipPtr& clip = StateOf(layer, playback).clip;
        if (!clip) return;
        const float place = PlaceInClip(playback.time, clip->length(), clip->wrapMode());
        run.poser.Mix(object(), clip, place, weight);
    };
    const float share =
        run.next ? Eased(Ease::Linear, float(run.next->time) / run.transitionDuration) : 0;
    mix(run.current, 1 - share);
    if (run.next) mix(*run.next, share);
    run.poser.Apply();
}

}  // namespace Tarvo
