/*
 * Watches the played state frame by frame in OnFrame and finishes it when its normalized time
 * reaches 1. A clip event can run the callback sooner.
 */
#include "scene/animation/animator_end_listener.h"

#include "engine/base/log.h"

namespace Tarvo {

void AnimatorEndListener::Play(Action onEnd) {
    // With no clip on the first layer, the name passed on is empty.
    const std::vector<ClipPtr> clips = anim->GetCurrentClips(0);
    Play(clips.empty() ? std::string() : clips.front()->name(), std::move(onEnd));
}

void AnimatorEndListener::Play(const std::string& name, Action onEnd) {
    onEnd_ = std::move(onEnd);
    anim->speed = 1;
    anim->SetEnabled(true);
    anim->Play(name);
    stateName_ = name;
    isPlaying_ = true;
}

void AnimatorEndListener::Stop() {
    stateName_.clear();
    onEnd_ = {};
    isPlaying_ = false;
    if (!anim) return;
    anim->speed = 0;
    anim->SetEnabled(false);
}

// isPlaying_ stays set, so OnFrame goes on watching until the state has finished.
void AnimatorEndListener::OnEnd() {
    Log::Info("XXXXXXXX  OnEnd  XXXXXXXXX");
    onEnd_.CallOnce();
}

void AnimatorEndListener::OnAnimationEvent(const std::string& eventName,
                                           const AnimationClip& /*clip*/) {
    if (eventName == "OnEnd") OnEnd();
}

void AnimatorEndListener::OnFrame() {
    if (!isPlaying_ || !anim) return;
    const AnimatorStateInfo state = anim->GetCurrentStateInfo(0);
    if (state.loop || state.normalizedTime < 1) return;
    // Jumps to the very end before Stop disables the animator, so that the last pose is what
    // stays.
    anim->Play(stateName_, 0, 1);
    onEnd_.CallOnce();
    Stop();
}

}  // namespace Tarvo
