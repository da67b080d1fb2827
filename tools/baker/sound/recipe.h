#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvo {

/// One ingredient of a timbre: a sine, or a band of noise, at a multiple of the note's frequency.
struct Partial {
    bool isNoise = false;
    double ratio = 1;
    double level = 1;
    /// The seconds in which it falls to about a third.
    double decay = 1;
};

/// A timbre. Times are in seconds and pitch offsets in semitones.
struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.003;
    double release = 0.08;
    /// A note starts this far from its pitch and slides onto it over `glideTime`.
    double glide = 0;
    double glideTime = 1;
    double vibrato = 0;
};

/// A pitch (60 is middle C) that starts on a step and is held for a number of steps.
struct Note {
    int pitch = 0;
    int step = 0;
    int length = 1;
};

/// What one instrument plays. In a loop, a track shorter than the longest one is repeated.
struct Track {
    Instrument instrument;
    double level = 1;
    std::vector<Note> notes;
    int steps = 0;
};

/// Everything needed to synthesize one sound item.
struct Recipe {
    std::string id;
    std::vector<Track> tracks;
    double stepSeconds = 0.1;
    /// The share of a step by which every second step comes late.
    double swing = 0;
    /// The level of the reverberation.
    double room = 0.1;
    /// The level of the loudest tenth of a second, in decibels below full scale.
    double loudness = -18;
    int transpose = 0;
    bool isLoop = false;
};

/// A category of the audio controller with the recipes of its items.
struct RecipeCategory {
    std::string name;
    std::vector<Recipe> recipes;
};

/// Reads the recipe files, whose format assets/sounds/README.md describes. A name must be defined
/// before it is used. Throws std::runtime_error with the file and line of a mistake.
std::vector<RecipeCategory> ReadRecipes(const std::vector<std::filesystem::path>& files);

}  // namespace Tarvo
