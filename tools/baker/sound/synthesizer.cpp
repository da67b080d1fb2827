#include "synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace Tarvo {
namespace {

constexpr double TAU = 2 * std::numbers::pi;
constexpr double HIGHEST_FREQUENCY = 14000;
constexpr double VIBRATO_RATE = 5.5;
constexpr double VIBRATO_ONSET_SECONDS = 0.3;
constexpr double OFFBEAT_LEVEL = 0.85;
constexpr double ROOM_TAIL_SECONDS = 1.2;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.1;
constexpr double FADE_OUT_SECONDS = 0.03;
constexpr float HIGHEST_PEAK = 0.8F;
constexpr float SILENCE = 0.002F;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// Rises softly from 0 to 1 as `progress` does.
double Ramp(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * progress);
}

/// White noise through a band-pass filter whose center may move from sample to sample.
class NoiseBand {
public:
    double Next(double frequency) {
        const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
        const double gain = std::tan(std::numbers::pi * frequency / SAMPLE_RATE);
        const double band = (band_ + gain * (white - low_)) / (1 + gain * (gain + DAMPING));
        low_ += 2 * gain * band;
        band_ = 2 * band - band_;
        // A low band lets less of the noise through, which is made up for.
        return band / std::sqrt(gain);
    }

private:
    static constexpr double DAMPING = 0.7;

    std::minstd_rand random_;
    double band_ = 0;
    double low_ = 0;
};

double FrequencyAt(const Instrument& instrument, int pitch, double time) {
    const double glide = instrument.glide * (1 - Ramp(time / instrument.glideTime));
    const double vibrato = instrument.vibrato * Ramp(time / VIBRATO_ONSET_SECONDS) *
                           std::sin(TAU * VIBRATO_RATE * time);
    return 440 * std::exp2((pitch - 69 + glide + vibrato) / 12);
}

Samples PlayNote(const Instrument& instrument, int pitch, double heldSeconds) {
    const double seconds = heldSeconds + instrument.release;
    Samples samples(ToSamples(seconds));
    std::vector<NoiseBand> noises(instrument.partials.size());
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double frequency = FrequencyAt(instrument, pitch, time);
        double sum = 0;
        for (size_t p = 0; p < instrument.partials.size(); ++p) {
            const Partial& partial = instrument.partials[p];
            const double own = frequency * partial.ratio;
            if (own > HIGHEST_FREQUENCY) continue;
            const double wave =
                partial.isNoise ? noises[p].Next(own) : std::sin(phase * partial.ratio);
            sum += wave * partial.level * std::exp(-time / partial.decay);
        }
        phase += TAU * frequency / SAMPLE_RATE;
        samples[i] = static_cast<float>(sum * Ramp(time / instrument.attack) *
                                        Ramp((seconds - time) / instrument.release));
    }
    return samples;
}

void MixInto(Samples& mix, const Samples& samples, size_t offset, double level) {
    mix.resize(std::max(mix.size(), offset + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        mix[offset + i] += static_cast<float>(samples[i] * level);
    }
}

void PlayTrack(Samples& mix, const Recipe& recipe, const Track& track, int repeats) {
    std::map<std::pair<int, int>, Samples> played;
    for (const Note& note : track.notes) {
        Samples& samples = played[{note.pitch, note.length}];
        if (samples.empty()) {
            samples = PlayNote(track.instrument, note.pitch + recipe.transpose,
                               note.length * recipe.stepSeconds);
        }
        for (int repeat = 0; repeat < repeats; ++repeat) {
            const int step = repeat * track.steps + note.step;
            const bool isOffbeat = step % 2 == 1;
            const double start = (step + (isOffbeat ? recipe.swing : 0)) * recipe.stepSeconds;
            MixInto(mix, samples, ToSamples(start), track.level * (isOffbeat ? OFFBEAT_LEVEL : 1));
        }
    }
}

/// The echoes between two walls, each duller than the last.
Samples Echoes(const Samples& dry, size_t delay) {
    constexpr float FEEDBACK = 0.76F;
    constexpr float BRIGHTNESS = 0.55F;
    Samples wet(dry.size());
    float dulled = 0;
    for (size_t i = delay; i < wet.size(); ++i) {
        dulled += BRIGHTNESS * (dry[i - delay] + FEEDBACK * wet[i - delay] - dulled);
        wet[i] = dulled;
    }
    return wet;
}

/// Smears each echo into many without changing its color.
Samples Diffuse(const Samples& input, size_t delay) {
    constexpr float GAIN = 0.6F;
    Samples output(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        output[i] = -GAIN * input[i];
        if (i >= delay) output[i] += input[i - delay] + GAIN * output[i - delay];
    }
    return output;
}

void AddRoom(Samples& mix, double level) {
    mix.resize(mix.size() + ToSamples(ROOM_TAIL_SECONDS));
    Samples wet;
    // Prime lengths keep the echoes from piling up on one pitch.
    for (size_t delay : {1087, 1213, 1327, 1459, 1583, 1709}) {
        MixInto(wet, Echoes(mix, delay), 0, 0.3);
    }
    for (size_t delay : {241, 379, 541}) wet = Diffuse(wet, delay);
    MixInto(mix, wet, 0, level);
}

void WrapAround(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

double LoudestLevel(const Samples& mix) {
    const size_t window = ToSamples(LOUDNESS_WINDOW_SECONDS);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        energy += mix[i] * mix[i];
        if (i >= window) energy -= mix[i - window] * mix[i - window];
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

/// Brings the mix to the wanted loudness, or as near to it as its peak allows.
void Normalize(Samples& mix, double decibels) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const double gain = std::min<double>(std::pow(10, decibels / 20) / LoudestLevel(mix),
                                         HIGHEST_PEAK / std::max(-lowest, highest));
    for (float& sample : mix) sample = static_cast<float>(sample * gain);
}

void TrimTail(Samples& mix) {
    while (!mix.empty() && std::abs(mix.back()) < SILENCE) mix.pop_back();
    const size_t fade = std::min(mix.size(), ToSamples(FADE_OUT_SECONDS));
    for (size_t i = 0; i < fade; ++i) {
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

Samples Synthesize(const Recipe& recipe) {
    int steps = 0;
    for (const Track& track : recipe.tracks) steps = std::max(steps, track.steps);

    Samples mix;
    for (const Track& track : recipe.tracks) {
        if (recipe.isLoop && (track.steps == 0 || steps % track.steps != 0)) {
            throw std::runtime_error(fmt::format("{}: a track of {} steps does not fit into {}",
                                                 recipe.id, track.steps, steps));
        }
        PlayTrack(mix, recipe, track, recipe.isLoop ? steps / track.steps : 1);
    }
    if (LoudestLevel(mix) == 0) throw std::runtime_error(recipe.id + ": nothing sounds");

    AddRoom(mix, recipe.room);
    if (recipe.isLoop) WrapAround(mix, ToSamples(steps * recipe.stepSeconds));
    Normalize(mix, recipe.loudness);
    if (!recipe.isLoop) TrimTail(mix);
    return mix;
}

}  // namespace Tarvo
