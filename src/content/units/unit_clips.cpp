/*
 * Defines the keyframes of a unit's resting, landing and merging, each clip under a state name of
 * `UnitBase`. Landings stretch "Body" from the floor, while merges and beckoning scale "Look"
 * about its middle. Clips that follow each other share the pose where they meet, so a change to
 * one end needs the same change at the other.
 */
#include "content/units/unit_clips.h"

#include "board/units/unit_base.h"

namespace Tarvo::UnitClips {
namespace {

constexpr char BODY[] = "Body";
constexpr char LOOK[] = "Body/Look";
constexpr char FLASH[] = "Body/Look/Flash";

constexpr Vec2 UNSQUASHED{1, 1};
constexpr Vec2 SQUASHED{1.16F, 0.76F};
constexpr float GATHERED = 0.84F;

}  // namespace

AnimationClip Rest() {
    return AnimationClip(UnitBase::ANIM_STATE_IDLE);
}

AnimationClip Beckon() {
    return AnimationClip(UnitBase::ANIM_STATE_IDLE, WrapMode::Loop)
        .Scale(LOOK, {{0, 1}, {0.9F, 1}, {1.05F, 1.08F, Ease::OutQuad}, {1.4F, 1, Ease::InOutSine}})
        .Rotate(LOOK, {{0.9F, 0},
                       {1, 7, Ease::OutSine},
                       {1.15F, -6, Ease::InOutSine},
                       {1.3F, 3, Ease::InOutSine},
                       {1.4F, 0, Ease::InOutSine}});
}

AnimationClip Land() {
    return AnimationClip(UnitBase::ANIM_STATE_DROP)
        .Stretch(BODY, {{0, {0.94F, 1.06F}}, {0.06F, SQUASHED, Ease::OutQuad}});
}

// Starts from `SQUASHED`, where `Land` ends, and overshoots upward before it comes to rest.
AnimationClip Rebound() {
    return AnimationClip(UnitBase::ANIM_STATE_DROP_SHOW)
        .Stretch(BODY, {{0, SQUASHED},
                        {0.09F, {0.95F, 1.08F}, Ease::OutQuad},
                        {0.2F, UNSQUASHED, Ease::InOutSine}});
}

AnimationClip Settle() {
    return AnimationClip(UnitBase::ANIM_STATE_DROP_AUTO)
        .Stretch(BODY, {{0, UNSQUASHED},
                        {0.05F, {1.08F, 0.88F}, Ease::OutQuad},
                        {0.18F, UNSQUASHED, Ease::OutBack}});
}

// Leaves the flash on at 0.9 and the look at `GATHERED`, which is where `Pop` begins.
AnimationClip Gather() {
    return AnimationClip(UnitBase::ANIM_STATE_MERGE_OUT)
        .Scale(LOOK, {{0, 1}, {0.05F, GATHERED, Ease::OutQuad}})
        .Activate(FLASH, {{0, true}})
        .Fade(FLASH, {{0, 0.2F}, {0.05F, 0.9F}});
}

// The flash is switched off at 0.1, just as its fade reaches 0, while the scale runs on to 0.15.
AnimationClip Pop() {
    return AnimationClip(UnitBase::ANIM_STATE_MERGE_NEW)
        .Scale(LOOK, {{0, GATHERED}, {0.06F, 1.3F, Ease::OutQuad}, {0.15F, 1, Ease::InOutSine}})
        .Activate(FLASH, {{0, true}, {0.1F, false}})
        .Fade(FLASH, {{0, 0.9F}, {0.1F, 0, Ease::OutQuad}});
}

}  // namespace Tarvo::UnitClips
