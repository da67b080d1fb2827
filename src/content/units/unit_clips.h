#pragma once

#include "engine/animation/animation_clip.h"

/// How a unit moves in its cell. The clips expect a child "Body" at the middle of the cell's floor,
/// in it "Look" at the middle of the cell, and in that a hidden "Flash".
namespace Tarvo::UnitClips {

/// Perfectly still, so that a full board is easy to read.
AnimationClip Rest();
/// For prizes, which ask to be collected.
AnimationClip Beckon();

/// The squash of a landing, which the turn waits for, and the rebound, which it does not.
AnimationClip Land();
AnimationClip Rebound();
/// The lighter landing after the unit below has gone.
AnimationClip Settle();

/// A survivor gathers itself, and pops with its new level.
AnimationClip Gather();
AnimationClip Pop();

}  // namespace Tarvo::UnitClips
