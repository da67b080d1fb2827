/*
 * Keeps a record of what each device channel is playing and steers the device by it. A request
 * turns an id into a `Voice`, `Start` stores that under its channel and starts the device, and
 * `Update` moves time and fades on and frees the channels that are done. Voices point into
 * `categories_`, so neither that list nor its item lists may grow or shrink while the controller
 * lives.
 */
#include "engine/audio/audio_controller.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/base/log.h"

namespace Tarvo {
namespace {

// Set by the constructor and cleared by the destructor, which takes for granted that one
// controller exists at a time.
AudioController* current = nullptr;

}  // namespace

float AudioController::Voice::audibleVolume() const {
    // Needs a voice with a category, so it is not for a free channel. A volume of 0.8 in a
    // category at 0.5, halfway through a fade, gives 0.2.
    return std::clamp(volume * category->volume * fade, 0.0F, 1.0F);
}

AudioController& AudioController::instance() {
    if (!current) throw std::logic_error("There is no audio controller without an engine");
    return *current;
}

AudioController::AudioController(AudioDevice& device, std::vector<AudioCategory> categories)
    : device_(device), categories_(std::move(categories)) {
    current = this;
}

AudioController::~AudioController() {
    current = nullptr;
}

const AudioCategory* AudioController::FindCategory(std::string_view name) const {
    const auto found = std::ranges::find(categories_, name, &AudioCategory::name);
    return found == categories_.end() ? nullptr : &*found;
}

float AudioController::CategoryVolume(std::string_view name) const {
    const AudioCategory* category = FindCategory(name);
    return category ? category->volume : 0;
}

void AudioController::SetCategoryVolume(std::string_view name, float volume) {
    const auto category = std::ranges::find(categories_, name, &AudioCategory::name);
    if (category == categories_.end()) {
        Log::Error("There is no audio category '{}'", name);
        return;
    }
    category->volume = volume;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        const Voice& voice = voices_[channel];
        // A free channel has a null category and so never matches.
        if (voice.category == &*category) device_.SetVolume(channel, voice.audibleVolume());
    }
}

void AudioController::Load(std::string_view id) const {
    // The voice is made only for its lookup and its error message; the volume plays no part.
    if (const AudioItem* item = MakeVoice(id, 1).item) device_.Load(item->file);
}

void AudioController::Play(std::string_view id, float volume) {
    const Voice voice = MakeVoice(id, volume);
    if (!voice.item || isPaused_) return;

    const auto effects = std::span(voices_).first(AudioDevice::EFFECT_CHANNELS);
    const auto isSameSound = [&](const Voice& other) {
        // An elapsed time of 0 means that the sound was started since the last `Update`. The
        // second request is dropped along with its volume.
        return other.isPlaying() && other.item == voice.item && other.elapsed == 0;
    };
    if (std::ranges::any_of(effects, isSameSound)) return;

    // A free channel counts as 0 seconds left and so goes before an effect with time left. With
    // 1.2, 0 and 0.3 seconds left, the second channel is taken.
    const auto channel = std::ranges::min_element(effects, {}, &Voice::secondsLeft);
    Start(static_cast<int>(channel - effects.begin()), voice);
}

void AudioController::PlayMusic(std::string_view id, float volume, float fadeIn) {
    Voice voice = MakeVoice(id, volume);
    if (!voice.item) return;
    if (fadeIn > 0) {
        voice.fade = 0;
        // Over 2 seconds the fade climbs by 0.5 a second, from silence up to the limit of 1 in
        // `Update`.
        voice.fadePerSecond = 1 / fadeIn;
    }
    Start(AudioDevice::MUSIC_CHANNEL, voice);
}

void AudioController::Stop(std::string_view id, float fadeOut) {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        const AudioItem* item = voices_[channel].item;
        if (item && item->id == id) StopChannel(channel, fadeOut);
    }
}

void AudioController::StopMusic(float fadeOut) {
    if (voices_[AudioDevice::MUSIC_CHANNEL].item) StopChannel(AudioDevice::MUSIC_CHANNEL, fadeOut);
}

bool AudioController::IsPlaying(std::string_view id) const {
    return std::ranges::any_of(
        voices_, [&](const Voice& voice) { return voice.isPlaying() && voice.item->id == id; });
}

std::string_view AudioController::currentMusic() const {
    const Voice& music = voices_[AudioDevice::MUSIC_CHANNEL];
    return music.isPlaying() ? std::string_view(music.item->id) : std::string_view();
}

void AudioController::Update(float seconds) {
    if (isPaused_) return;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Voice& voice = voices_[channel];
        if (!voice.item) continue;

        voice.elapsed += seconds;
        const float fade = std::min(voice.fade + voice.fadePerSecond * seconds, 1.0F);
        // Effects end by the clock. Music loops, so it is exempt and its seconds left may fall
        // below 0.
        if (channel != AudioDevice::MUSIC_CHANNEL && voice.secondsLeft() <= 0) {
            voice = {};
        } else if (fade <= 0 && !voice.isPlaying()) {
            // A fade at 0 is not enough to stop a voice, since music that fades in starts there
            // too; its rate must also be negative.
            StopChannel(channel, 0);
        } else if (fade != voice.fade) {
            voice.fade = fade;
            device_.SetVolume(channel, voice.audibleVolume());
        }
    }
}

AudioController::Voice AudioController::MakeVoice(std::string_view id, float volume) const {
    for (const AudioCategory& category : categories_) {
        const auto item = std::ranges::find(category.items, id, &AudioItem::id);
        // The first category that holds the id wins.
        if (item != category.items.end()) return {&*item, &category, volume};
    }
    Log::Error("There is no sound item '{}'", id);
    return {};
}

void AudioController::Start(int channel, const Voice& voice) {
    voices_[channel] = voice;
    device_.Play(channel, voice.item->file, voice.audibleVolume());
    // Only music gets here during a pause, as `Play` returns early; the device has to be told,
    // because it has just begun to play.
    if (isPaused_) device_.SetPaused(channel, true);
}

void AudioController::StopChannel(int channel, float fadeOut) {
    if (fadeOut > 0) {
        // Only the rate is set here, and `Update` frees the channel at 0. The rate is reckoned
        // from full volume, so a fade that stands at 0.5 is gone after half of `fadeOut`.
        voices_[channel].fadePerSecond = -1 / fadeOut;
        return;
    }
    voices_[channel] = {};
    device_.Stop(channel);
}

void AudioController::SetPaused(bool paused) {
    isPaused_ = paused;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices_[channel].item) device_.SetPaused(channel, paused);
    }
}

}  // namespace Tarvo
