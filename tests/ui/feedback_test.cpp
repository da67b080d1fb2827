/*
 * Checks the sound and vibration components against a host that lists the sounds and vibrations
 * asked for. A test sets up components on the fixture's inactive object, activates it with Start,
 * drives it by direct calls or by letting time run, and compares the list. TakeSounds and
 * TakeVibrations empty their list, so they count what came since the last call, while tests that
 * read the list directly see the whole sequence in order.
 */
#include "engine/audio/audio_controller.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "support/engine_test.h"
#include "ui/feedback/sound_play_single.h"
#include "ui/feedback/sound_play_ui.h"
#include "ui/feedback/sound_tables.h"
#include "ui/feedback/sound_volume_changer.h"
#include "ui/feedback/ui_scroll_view_sfx.h"
#include "ui/feedback/vibration_control.h"
#include "ui/feedback/vibration_play_ui.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

const SoundItemInfo CLICK{"SFX", "SFX_button"};
const SoundItemInfo TITLE_MUSIC{"BGM", "BGM_title", true};
const SoundItemInfo PLAY_MUSIC{"BGM", "BGM_play", true};

enum class Mood { Calm, Busy, Silent };

// Spells the Mood values as the tables below use them for keys. The parameter has no name because
// only its type counts, to pick the overload for this enum.
std::vector<std::pair<std::string, Mood>> EnumeratorNames(Mood) {
    return {{"Calm", Mood::Calm}, {"Busy", Mood::Busy}, {"Silent", Mood::Silent}};
}

/// Offers an object that stays inactive until a test has set its components up.
class FeedbackTest : public EngineTest {
protected:
    FeedbackTest() { object.SetActive(false); }

    void Start() {
        object.SetActive(true);
        RunFrames(2);
    }

    /// Lets a frame pass too, since an item sounds only once a frame.
    size_t TakeSounds() {
        RunFrames();
        return std::exchange(host.audio().played, {}).size();
    }

    // Runs no frame, unlike TakeSounds, so only vibrations already sent at the moment of the call
    // are counted.
    size_t TakeVibrations() { return std::exchange(host.device().vibrations, {}).size(); }

    SoundPlayUI& AddSound(SoundTrigger trigger) {
        auto& sound = object.Add<SoundPlayUI>();
        sound.target = CLICK;
        sound.trigger = trigger;
        return sound;
    }

    SceneObject& object = SceneObject::Create("widget");
};

TEST_F(FeedbackTest, SwitchesDropRequestsUnlessIgnored) {
    SoundUtil::PlayBGM("BGM_title");
    SoundUtil::switches().useSFX = SoundUtil::switches().useBGM =
        VibrationControl::switches().enabled = false;
    SoundUtil::PlaySFX("SFX_die");
    SoundUtil::Play(CLICK);
    SoundUtil::PlayBGM("BGM_play");
    VibrationControl::Vibrate();
    EXPECT_TRUE(SoundUtil::IsPlaying(TITLE_MUSIC));
    EXPECT_EQ(TakeVibrations(), 0u);

    // The final true lets a request through although its switch is off; PlayBGM takes it after the
    // category.
    SoundUtil::PlaySFX("SFX_get_coin", true);
    SoundUtil::PlayBGM("BGM_play", "BGM", true);
    EXPECT_THAT(host.audio().played, ElementsAre("BGM_title", "SFX_get_coin", "BGM_play"));
}

TEST_F(FeedbackTest, MusicRestartsOnlyAfterItWasStopped) {
    SoundUtil::Play(TITLE_MUSIC);
    SoundUtil::Play(TITLE_MUSIC);
    EXPECT_EQ(TakeSounds(), 1u);
    // PLAY_MUSIC is not what is playing, yet the music counts as stopped at once. Playing the
    // title again in the same frame must win over the stop: after 1 second, longer than the 0.5
    // given here, it still sounds at full volume.
    SoundUtil::Stop(PLAY_MUSIC, 0.5F);
    EXPECT_FALSE(SoundUtil::IsPlayingMusic());
    SoundUtil::Play(TITLE_MUSIC);
    RunSeconds(1);
    EXPECT_EQ(host.audio().music().id, "BGM_title");
    EXPECT_EQ(host.audio().music().volume, 1);
}

TEST_F(FeedbackTest, CatalogListsTheItemsByCategory) {
    EXPECT_THAT(SoundUtil::GetCategoryNames(), ElementsAre("SFX", "BGM"));
    EXPECT_TRUE(SoundUtil::HasAudio("SFX", "SFX_merge15"));
    EXPECT_FALSE(SoundUtil::HasAudio("BGM", "SFX_merge15"));
    EXPECT_FALSE(SoundUtil::HasAudio("Speech", "SFX_merge15"));
}

TEST_F(FeedbackTest, SingleSoundPlaysAtItsMomentOnly) {
    using enum SoundPlaySingle::Trigger;
    // The rows stand in another order than the moments occur, so the expected order cannot come
    // from the order of adding. Awake and start happen once, hence the second activation adds only
    // SFX_reward, and None stays silent.
    for (const auto& [trigger, id] : {std::pair{OnDeactivated, "SFX_die"},
                                      {OnStart, "SFX_toggle"},
                                      {OnAwake, "SFX_popup"},
                                      {OnActivated, "SFX_reward"},
                                      {None, "SFX_denied"}}) {
        auto& sound = object.Add<SoundPlaySingle>();
        sound.trigger = trigger;
        sound.target = {"SFX", id};
    }
    Start();
    object.SetActive(false);
    Start();
    EXPECT_THAT(host.audio().played,
                ElementsAre("SFX_popup", "SFX_reward", "SFX_toggle", "SFX_die", "SFX_reward"));
}

TEST_F(FeedbackTest, DisabledButtonGivesNoFeedbackUnlessTheCheckIsPassed) {
    object.Add<Button>().SetIsEnabled(false);
    auto& sound = AddSound(SoundTrigger::OnClick);
    auto& vibration = object.Add<VibrationPlayUI>();
    Start();
    for (const bool passes : {false, true}) {
        sound.passCheckEnabled = vibration.passCheckEnabled = passes;
        sound.OnClick();
        vibration.OnClick();
        EXPECT_EQ(TakeSounds(), passes);
        EXPECT_EQ(TakeVibrations(), passes);
    }
}

TEST_F(FeedbackTest, HoverPlaysOnEnteringOnceButOnEveryLeaving) {
    auto& vibration = object.Add<VibrationPlayUI>();
    Start();
    // The reports are in, in, out, out, in, in. OnMouseOver counts the first and the fifth, as a
    // repeated entry is ignored. OnMouseOut counts both outs, repeated or not, and the
    // OnSelect(false) after them, which makes 3.
    for (const auto& [trigger, expected] : {std::pair{VibrationTrigger::OnMouseOver, 2u},
                                            {VibrationTrigger::OnMouseOut, 3u},
                                            {VibrationTrigger::OnPress, 0u}}) {
        vibration.trigger = trigger;
        for (const bool isOver : {true, true, false, false, true, true}) vibration.OnHover(isOver);
        vibration.OnSelect(false);
        EXPECT_EQ(TakeVibrations(), expected);
    }
}

TEST_F(FeedbackTest, ToggleSoundsLateAndOnlyForTheWantedValue) {
    AddSound(SoundTrigger::OnChange).checkChangedValue = true;
    auto& toggle = object.Add<Toggle>();
    toggle.SetValue(true);
    Start();
    toggle.SetValue(false);
    RunSeconds(0.2);
    EXPECT_EQ(TakeSounds(), 0u);

    toggle.SetValue(true);
    // The object goes off while the sound is still pending. The single frame inside TakeSounds is
    // too early for it, but 0.1 seconds later it has sounded, so the delay outlasts the
    // deactivation.
    object.SetActive(false);
    EXPECT_EQ(TakeSounds(), 0u);
    RunSeconds(0.1);
    EXPECT_EQ(TakeSounds(), 1u);
}

TEST_F(FeedbackTest, EndOfAChildsTweenerVibrates) {
    object.Add<VibrationPlayUI>().trigger = VibrationTrigger::OnUITweenEnd;
    // The tweener sits on a child and lasts 1 second: it is still running at 0.5 and has ended at
    // 1.5.
    object.AddChild("badge").Add<TweenScale>().duration = 1;
    Start();
    RunSeconds(0.5);
    EXPECT_EQ(TakeVibrations(), 0u);
    RunSeconds(1);
    EXPECT_EQ(TakeVibrations(), 1u);
}

TEST_F(FeedbackTest, VibrationRepeatsUntilCountedOutOrDeactivated) {
    auto& vibration = object.Add<VibrationPlayUI>();
    vibration.repeat = true;
    vibration.repeatDuration = 0.2F;
    // Vibrations 0.2 seconds apart fall at 0, 0.2, 0.4, 0.6 and 0.8, so 0.95 seconds have room for
    // 5. An amount of 3 stops after three, -1 allows a single one and 0 sets no limit. The second
    // after deactivation must add none.
    for (const auto& [amount, expected] : {std::pair{3, 3u}, {-1, 1u}, {0, 5u}}) {
        vibration.repeatAmount = amount;
        Start();
        vibration.OnClick();
        RunSeconds(0.95);
        object.SetActive(false);
        RunSeconds(1);
        EXPECT_EQ(TakeVibrations(), expected) << amount;
    }
}

TEST_F(FeedbackTest, DeactivationCancelsItsOwnDelayedVibration) {
    auto& vibration = object.Add<VibrationPlayUI>();
    vibration.trigger = VibrationTrigger::OnDeactivated;
    // A delay of 0.1 is still waiting when the object goes off, so the event that starts the
    // vibration also cancels it. Without a delay it goes out at once.
    for (const auto& [delay, expected] : {std::pair{0.1F, 0u}, {0.0F, 1u}}) {
        vibration.eventDelay = delay;
        Start();
        object.SetActive(false);
        RunSeconds(0.5);
        EXPECT_EQ(TakeVibrations(), expected);
    }
}

TEST_F(FeedbackTest, VolumeChangerDucksItsMusicAndNeverUnmutes) {
    AudioController& audio = AudioController::instance();
    auto& changer = object.Add<SoundVolumeChanger>();
    changer.target = TITLE_MUSIC;
    changer.checkItemId = true;
    struct Case {
        SoundItemInfo music;
        float before, during;
    };
    // The 0.3 is the changer's own default, as no volume is set here. It lowers 0.8 to 0.3 but
    // does not raise 0 to 0.3, and music with another id leaves 1 alone although it shares the
    // category.
    for (const Case& c : {Case{TITLE_MUSIC, 0.8F, 0.3F}, {TITLE_MUSIC, 0, 0}, {PLAY_MUSIC, 1, 1}}) {
        audio.SetCategoryVolume("BGM", c.before);
        SoundUtil::Play(c.music);
        object.SetActive(true);
        EXPECT_EQ(audio.CategoryVolume("BGM"), c.during);
        object.SetActive(false);
        EXPECT_EQ(audio.CategoryVolume("BGM"), c.before);
    }
}

TEST_F(FeedbackTest, ListTicksForEachItemButTheLastTwo) {
    auto& ticker = object.Add<UIScrollViewSFX>();
    ticker.target = CLICK;
    ticker.pivot = &object.AddChild("pivot").transform();
    std::vector<Ref<Transform>> items;
    items.reserve(4);
    for (int row = 0; row < 4; ++row)
        items.emplace_back(&object.AddChild("row", {0, row, 0}).transform());
    Start();
    ticker.Init(items, items[0]);
    EXPECT_EQ(TakeSounds(), 1u);
    // The items stand at y = 0, 1, 2 and 3. At 0.5 no new item is reached; then 1, 2 and 3 tick
    // once each. On the way back 2 is silent, since 2 and 3 were the last two to tick, while 1 is
    // no longer among them.
    for (const auto& [y, ticks] :
         {std::pair{0.5F, 0u}, {1, 1u}, {2, 1u}, {3, 1u}, {2, 0u}, {1, 1u}}) {
        ticker.pivot->SetPosition({0, y, 0});
        EXPECT_EQ(TakeSounds(), ticks) << y;
    }
}

TEST_F(FeedbackTest, TableEntriesCanBeReplacedButNotAdded) {
    auto& table = object.Add<SoundPlayMultiBase<int>>();
    table.items = {{"7", CLICK}};
    Start();
    table.UpdateInfo(7, {"SFX", "SFX_die"});
    table.UpdateInfo(8, CLICK);
    table.Play(7);
    table.Play(8);
    EXPECT_THAT(host.audio().played, ElementsAre("SFX_die"));
    table.Stop(7);
    EXPECT_FALSE(SoundUtil::IsPlaying("SFX_die"));
}

TEST_F(FeedbackTest, TableWithABadKeyIsReportedAndNotBuilt) {
    auto& table = object.Add<SoundPlayMultiBase<int>>();
    // The text "two" is no int. That one key costs the whole table, so the valid entry for 1
    // cannot be found either.
    table.items = {{"1", CLICK}, {"two", CLICK}};
    Start();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(table.GetInfo(1), nullptr);
}

TEST_F(FeedbackTest, MusicTableAutoPlaysAndSwitches) {
    auto& music = object.Add<SoundPlayBGM<Mood>>();
    music.items = {{"Calm", TITLE_MUSIC}, {"Busy", PLAY_MUSIC}};
    music.autoPlay = true;
    music.autoPlayTargetIndex = 1;
    Start();
    // BGM_play is listed once although Busy asks for it again, since running music is not
    // restarted. Silent has no entry and changes nothing.
    for (const Mood mood : {Mood::Busy, Mood::Silent, Mood::Calm}) {
        SoundPlayBGM<Mood>::instance()->Play(mood);
    }
    EXPECT_THAT(host.audio().played, ElementsAre("BGM_play", "BGM_title"));
    music.Stop(Mood::Calm);
    EXPECT_FALSE(SoundUtil::IsPlayingMusic());
}

TEST_F(FeedbackTest, EventTablePlaysPublishedKeysWhileItLives) {
    object.Add<SoundPlayEvent<Mood>>().items = {{"Busy", {"SFX", "SFX_die"}}};
    Start();
    EventBus::Dispatch(Mood::Calm);
    EventBus::Dispatch(Mood::Busy);
    object.Destroy();
    // Destroy gets one frame to take effect; the value sent after it must find no listener.
    RunFrames();
    EventBus::Dispatch(Mood::Busy);
    EXPECT_THAT(host.audio().played, ElementsAre("SFX_die"));
}

}  // namespace
}  // namespace Tarvo
