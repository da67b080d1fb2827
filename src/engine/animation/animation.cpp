/*
 * Plays clips by advancing a ClipState for each, mixing their poses by weight and then sending the
 * events that were passed. CrossFade only marks states as playing and sets their fade rates;
 * OnAnimate does the work over the following frames. Within a frame the order is fixed: all states
 * advance, the joint pose is applied, and only then do listeners run, so they see the object in
 * its new pose.
 */
#include "engine/animation/animation.h"

#include "engine/animation/clip_time.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Tarvo {

void ClipState::Stop() {
    isPlaying_ = false;
    time = weight_ = fadeRate_ = 0;
    unreported_.reset();
}

Animation& Animation::AddClip(ClipPtr added) {
    // A namesake of the default clip must replace it here too, or default_ would keep pointing to
    // the old clip.
    if (!default_ || default_->name() == added->name()) default_ = added;
    if (ClipState* namesake = FindState(added->name())) {
        *namesake = ClipState(std::move(added));
    } else {
        // Growing a deque at its end leaves references to its elements valid, so pointers from
        // FindState survive this.
        states_.emplace_back(std::move(added));
    }
    return *this;
}

Animation& Animation::AddClip(AnimationClip added) {
    return AddClip(std::make_shared<const AnimationClip>(std::move(added)));
}

ClipState* Animation::FindState(std::string_view clipName) {
    const auto found = std::ranges::find(states_, clipName, &ClipState::name);
    return found == states_.end() ? nullptr : &*found;
}

ClipState* Animation::RequireState(std::string_view clipName) {
    ClipState* state = FindState(clipName);
    if (!state) Log::Error(R"("{}" has no clip "{}")", name(), clipName);
    return state;
}

bool Animation::isPlaying() const {
    return std::ranges::any_of(states_, &ClipState::isPlaying);
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return std::ranges::any_of(states_, [clipName](const ClipState& state) {
        return state.isPlaying() && state.name() == clipName;
    });
}

void Animation::CrossFade(std::string_view clipName, float seconds) {
    ClipState* chosen = RequireState(clipName);
    if (!chosen) return;
    for (ClipState& other : states_) {
        if (&other == chosen || !other.isPlaying_) continue;
        if (seconds > 0) {
            // The floor on the weight keeps the rate below zero even for a clip at weight 0; with
            // a rate of 0, Advance would not stop it. From weight 1 over 0.5 seconds the rate is
            // -2.
            other.fadeRate_ = -std::max(other.weight_, END_TOLERANCE) / seconds;
        } else {
            other.Stop();
        }
    }
    if (!(seconds > 0)) chosen->weight_ = 1;
    // Starts from the present weight, so a clip caught fading out at 0.4 rises at 2 per second
    // when given 0.3 seconds.
    chosen->fadeRate_ = seconds > 0 ? (1 - chosen->weight_) / seconds : 0;
    chosen->isPlaying_ = true;
    chosen->unreported_.reset();
    Sample();
}

void Animation::Stop() {
    for (ClipState& state : states_) state.Stop();
}

void Animation::Sample() {
    if (!isPlaying()) return;
    for (const ClipState& state : states_) {
        if (!state.isPlaying_) continue;
        const float place = PlaceInClip(state.time, state.length(), state.wrapMode);
        poser_.Mix(object(), state.clip_, place, state.weight_);
    }
    poser_.Apply();
}

void Animation::Sample(const ClipPtr& sampled, float time) {
    // The very end of a repeating clip is its last pose here, not the next pass's first.
    const WrapMode mode = time > sampled->length() ? sampled->wrapMode() : WrapMode::Once;
    poser_.Mix(object(), sampled, PlaceInClip(time, sampled->length(), mode), 1);
    poser_.Apply(Poser::Others::Keep);
}

void Animation::OnEnabled() {
    if (!playAutomatically || !default_ || (isPlaying() && !IsPlaying(defaultName()))) return;
    // Play goes on from the state's time, so a restart needs this rewind first.
    Stop();
    Play();
}

void Animation::OnAnimate() {
    if (!isPlaying()) return;
    for (ClipState& state : states_) Advance(state, Time::delta());
    Sample();
    // Listeners may add clips or destroy this object, hence the index, the size read anew and the
    // check of alive() before each state.
    for (std::size_t i = 0; i < states_.size() && alive(); ++i) Report(states_[i]);
}

void Animation::Advance(ClipState& state, float seconds) {
    if (!state.isPlaying_) return;
    // The rate is not cleared when a fade-in completes; the cap is what holds the weight at 1.
    state.weight_ = std::min(state.weight_ + state.fadeRate_ * seconds, 1.0F);
    if (state.fadeRate_ < 0 && state.weight_ <= END_TOLERANCE) return state.Stop();

    const double from = state.time;
    state.time += double(state.speed) * seconds;
    state.unreported_ = {from, state.time};
}

void Animation::Report(ClipState& state) {
    if (!state.unreported_) return;
    // Keeps the clip alive while its events are sent, even if a listener replaces it through
    // AddClip.
    const ClipPtr played = state.clip_;
    const auto [from, to] = *std::exchange(state.unreported_, std::nullopt);
    const ClipStep step{*played, state.wrapMode, from, to};
    // A clip that plays once has stopped in its last pose before the events at its end are heard,
    // so that their listeners may start it again.
    const bool isOnce = state.wrapMode == WrapMode::Default || state.wrapMode == WrapMode::Once;
    if (isOnce && step.EndsPass()) state.Stop();
    step.SendEvents(object());
}

}  // namespace Tarvo
