#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"

/// Queries on animators. A layer's focus state is the one that it is moving to, or else the one
/// that it is in. Without an animator every answer is false, 0 or empty.
namespace Tarvo::AnimatorExtension {

bool HasParameter(Ref<Animator> animator, std::string_view name);

AnimatorStateInfo GetFocusStateInfo(Ref<Animator> animator, int layerIndex = 0);
std::vector<ClipPtr> GetFocusClipInfo(Ref<Animator> animator, int layerIndex = 0);

/// Whether the focus state loops or is in its first pass and, when one is given, is that state.
/// The forms that take a hash need their layer, which tells them from those that take none.
bool IsPlaying(Ref<Animator> animator, int layerIndex = 0);
bool IsPlaying(Ref<Animator> animator, std::string_view stateName, int layerIndex = 0);
bool IsPlaying(Ref<Animator> animator, int fullPathHash, int layerIndex);

float GetAnimatorStateLength(Ref<Animator> animator, int layerIndex = 0);

/// The length of the controller's first clip, or first of that name, on whichever layer.
float GetAnimationClipLengh(Ref<Animator> animator, int layerIndex = 0);
float GetAnimationClipLengh(Ref<Animator> animator, std::string_view clipName, int layerIndex = 0);

float GetNormalizedTime(Ref<Animator> animator, int layerIndex = 0);
/// 0 when the focus state is another.
float GetNormalizedTime(Ref<Animator> animator, int fullPathHash, int layerIndex);

/// The seconds that the focus state has played.
float GetTime(Ref<Animator> animator, int layerIndex = 0);

/// Restarts the state that is named after the focus state's clip. `time` is a normalized time.
void SetTime(Ref<Animator> animator, float time, int layerIndex = 0);

}  // namespace Tarvo::AnimatorExtension
