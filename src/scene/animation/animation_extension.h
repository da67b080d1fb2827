#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace Tarvo {

class Animation;

/// Shortcuts on clip players. Without a name they mean the default clip. A name that the player
/// does not hold logs an error and changes nothing, unless said otherwise.
namespace AnimationExtension {

/// Empty without a player.
std::vector<std::string> GetAnimationNames(Ref<Animation> anim);

/// The place within the current pass, from 0 to 1.
float GetProgress(Animation& anim);
float GetProgress(Animation& anim, std::string_view name);

/// Of every clip, or of the named one. A missing player or clip is no error.
void SetSpeed(Ref<Animation> anim, float speed);
void SetSpeed(Ref<Animation> anim, std::string_view name, float speed);

/// Stops in the default clip's last pose.
void Finish(Animation& anim);

/// Stops in the pose at `time`, with the clip's speed back at 1. The default clip's pose at that
/// time is laid over a named clip's.
void Stop(Animation& anim, float time);
void Stop(Animation& anim, std::string_view name, float time);

/// Plays from the start.
void NormalPlay(Animation& anim, float speed = 1);
void NormalPlay(Animation& anim, std::string_view name, float speed = 1);

/// Plays from the end back to the start.
void ReversePlay(Animation& anim);
void ReversePlay(Animation& anim, std::string_view name);

}  // namespace AnimationExtension

namespace AnimationUtil {

/// Plays the clip, unless the name is empty.
void Play(Animation& anim, std::string_view name);

}  // namespace AnimationUtil
}  // namespace Tarvo
