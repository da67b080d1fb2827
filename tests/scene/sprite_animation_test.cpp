/*
 * Plays a three-frame animation with exact time steps and checks which picture shows, how often a
 * pass completes and what is destroyed at the end. Build sets up the object from a template, lets
 * the test adjust it and keeps references to the animation and its renderer. ShownAfter then
 * advances the engine by one single frame of the given length, so one call may skip several
 * pictures or whole passes.
 */
#include "engine/draw/renderers/sprite_renderer.h"
#include "scene/animation/sprite_animation_random_play.h"
#include "scene/render/sprite_object.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

class SpriteAnimationTest : public EngineTest {
protected:
    /// Frames "a", "b" and "c" at 32 a second, so that the times are exact.
    void Build(const std::function<void(SceneObject&)>& adjust) {
        // The adjustment runs while the object is being built, so settings such as looping are in
        // place before the animation runs.
        Template("flame", [&](SceneObject& root) {
            anim = root.Add<SpriteAnimation>();
            anim->sprTarget = renderer = root.AddChild("picture").Add<SpriteRenderer>();
            anim->fps = 32;
            for (const char* name : {"a", "b", "c"}) {
                auto sprite = std::make_shared<Sprite>();
                sprite->name = name;
                sprite->rect = {0, 0, 64, 64};
                anim->frames.push_back({sprite, 0});
            }
            anim->onComplete.Add([this] { ++passes; });
            adjust(root);
        }).Instantiate();
    }

    std::string ShownAfter(double frameTimes) {
        // Dividing by 32 is exact in binary floating point, so a step can end precisely on the
        // border between two pictures.
        engine.RunFrame(frameTimes / 32);
        return renderer->sprite->name;
    }

    Ref<SpriteAnimation> anim;
    Ref<SpriteRenderer> renderer;
    int passes = 0;
};

TEST_F(SpriteAnimationTest, CarriesTimeOverAndStaysOnATie) {
    Build([](SceneObject&) {});
    EXPECT_EQ(ShownAfter(2.5), "c");
    // 2.5 + 0.5 is exactly 3, the end of "c". A picture changes only once its time is exceeded, so
    // another quarter is needed to reach "a" and complete the pass.
    EXPECT_EQ(ShownAfter(0.5), "c");
    EXPECT_EQ(ShownAfter(0.25), "a");
    anim->SetAnimationSpeed(2);
    EXPECT_EQ(ShownAfter(0.5), "b");
    EXPECT_EQ(passes, 1);

    // The frames are numbered 0 to 2. A wrong number logs one error and lets the animation play
    // on.
    anim->GotoAndStop(3);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(SpriteAnimationTest, OnePassCompletesOnceHoweverLongTheFrame) {
    Build([this](SceneObject&) {
        anim->useLoop = false;
        // Three frame times at this speed are 300 pictures in one engine frame, yet without a loop
        // the animation completes once and stays on the last picture.
        anim->speed = 100;
    });
    EXPECT_EQ(ShownAfter(3), "c");
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(SpriteAnimationTest, FramesWithoutTimeTakeAThousandthOfASecond) {
    Build([this](SceneObject&) { anim->useFrameDuration = true; });
    // At 0.001 seconds each, this is 30.5 pictures: ten full passes of three, then half of "a".
    engine.RunFrame(0.0305);
    EXPECT_EQ(renderer->sprite->name, "a");
    EXPECT_EQ(passes, 10);
    anim->frames[1].duration = 1;
    EXPECT_EQ(ShownAfter(1), "b");
    anim->SetAnimationSpeed(-1);
    // About 0.031 seconds of "b" have passed. Running backward by 3 / 32 would leave it, so a
    // negative speed must not rewind.
    EXPECT_EQ(ShownAfter(3), "b");
}

TEST_F(SpriteAnimationTest, RandomPlayHidesTheObjectBetweenPasses) {
    Build([this](SceneObject& root) {
        anim->useLoop = false;
        auto& player = root.Add<SpriteAnimationRandomPlay>();
        player.anim = anim;
        player.startDelay = player.delayRangeMin = player.delayRangeMax = 1;
        player.disableOnEnd = true;
    });
    // The start delay ends after 60 frames, so the object is hidden at 58 and shown at 63. A pass
    // takes 3 / 32 seconds, under 6 frames, so it is hidden at 93, and after another delay of one
    // second shown at 129, during the second pass.
    for (const auto& [frames, isShown] :
         {std::pair(58, false), {5, true}, {30, false}, {36, true}}) {
        RunFrames(frames);
        EXPECT_EQ(anim->object().activeSelf(), isShown);
    }
    EXPECT_EQ(passes, 1);
}

TEST_F(SpriteAnimationTest, DisposeTakesTheWrappersObjectRatherThanItsOwn) {
    Build([](SceneObject&) {});
    Ref<SpriteObject> wrapper;
    // Inactive while the wrapper is added, so that its sprite is set before it is enabled.
    renderer->object().SetActive(false);
    wrapper = renderer->object().Add<SpriteObject>();
    wrapper->sprite = renderer;
    renderer->object().SetActive(true);
    wrapper->SetRadius(16);
    // A radius of 16 means 32 pixels across, half of the 64 of the picture.
    EXPECT_EQ(wrapper->transform().localScale(), Vec3(0.5));

    anim->Dispose();
    // The first call destroys the wrapper's object and leaves the animation alive. With no wrapper
    // left, the second destroys the animation's own.
    EXPECT_FALSE(wrapper);
    anim->Dispose();
    EXPECT_FALSE(anim);
}

}  // namespace
}  // namespace Tarvo
