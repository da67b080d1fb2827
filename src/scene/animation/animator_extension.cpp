/*
 * Reads the state of an animator's layer, where the state that counts is the one being entered
 * during a transition and the current one otherwise. GetFocusStateInfo and GetFocusClipInfo make
 * that choice, and the queries on playing, length and time build on the first. Without an animator
 * they return blank values and SetTime does nothing.
 */
#include "scene/animation/animator_extension.h"

#include <fmt/format.h>

namespace Tarvo::AnimatorExtension {

bool HasParameter(Ref<Animator> animator, std::string_view name) {
    return animator && std::ranges::count(animator->controller.parameters, name) > 0;
}

AnimatorStateInfo GetFocusStateInfo(Ref<Animator> animator, int layerIndex) {
    if (!animator) return {};
    return animator->IsInTransition(layerIndex) ? animator->GetNextStateInfo(layerIndex)
                                                : animator->GetCurrentStateInfo(layerIndex);
}

std::vector<ClipPtr> GetFocusClipInfo(Ref<Animator> animator, int layerIndex) {
    if (!animator) return {};
    return animator->IsInTransition(layerIndex) ? animator->GetNextClips(layerIndex)
                                                : animator->GetCurrentClips(layerIndex);
}

bool IsPlaying(Ref<Animator> animator, int layerIndex) {
    const AnimatorStateInfo focus = GetFocusStateInfo(animator, layerIndex);
    // The info is blank without an animator and could pass for a state that has not finished,
    // hence the check. A looping state counts as playing whatever its time.
    return animator && (focus.loop || focus.normalizedTime < 1);
}

bool IsPlaying(Ref<Animator> animator, std::string_view stateName, int layerIndex) {
    if (!animator || stateName.empty()) return false;
    // States are matched by layer and name together: Run on a layer 1 called Arms is looked up as
    // Arms.Run. Layer 0 goes by the fixed base name.
    const std::string_view layer =
        layerIndex == 0 ? AnimatorLayer::BASE_NAME : animator->GetLayerName(layerIndex);
    return GetFocusStateInfo(animator, layerIndex).IsName(fmt::format("{}.{}", layer, stateName)) &&
           IsPlaying(animator, layerIndex);
}

bool IsPlaying(Ref<Animator> animator, int fullPathHash, int layerIndex) {
    return GetFocusStateInfo(animator, layerIndex).fullPathHash == fullPathHash &&
           IsPlaying(animator, layerIndex);
}

float GetAnimatorStateLength(Ref<Animator> animator, int layerIndex) {
    return GetFocusStateInfo(animator, layerIndex).length;
}

// Takes the first clip in the controller's list, whichever state is playing and whatever the
// layer.
float GetAnimationClipLengh(Ref<Animator> animator, int /*layerIndex*/) {
    if (!animator) return 0;
    const std::vector<ClipPtr> clips = animator->controller.clips();
    return clips.empty() ? 0 : clips.front()->length();
}

float GetAnimationClipLengh(Ref<Animator> animator, std::string_view clipName, int /*layerIndex*/) {
    if (!animator) return 0;
    for (const ClipPtr& clip : animator->controller.clips()) {
        if (clip->name() == clipName) return clip->length();
    }
    // An unknown name gives 0, just as a clip of no length does.
    return 0;
}

float GetNormalizedTime(Ref<Animator> animator, int layerIndex) {
    return GetFocusStateInfo(animator, layerIndex).normalizedTime;
}

float GetNormalizedTime(Ref<Animator> animator, int fullPathHash, int layerIndex) {
    const AnimatorStateInfo focus = GetFocusStateInfo(animator, layerIndex);
    // A result of 0 can mean that the state is at its start or that another one has the focus.
    return focus.fullPathHash == fullPathHash ? focus.normalizedTime : 0;
}

float GetTime(Ref<Animator> animator, int layerIndex) {
    const AnimatorStateInfo focus = GetFocusStateInfo(animator, layerIndex);
    // Whole passes count too: length 2 at normalized time 1.5 gives 3, not 1.
    return focus.length * focus.normalizedTime;
}

void SetTime(Ref<Animator> animator, float time, int layerIndex) {
    const std::vector<ClipPtr> clips = GetFocusClipInfo(animator, layerIndex);
    // The state is found by the name of the first focused clip, so the two must share a name.
    // Without clips nothing changes.
    if (!clips.empty()) animator->Play(clips.front()->name(), layerIndex, time);
}

}  // namespace Tarvo::AnimatorExtension
