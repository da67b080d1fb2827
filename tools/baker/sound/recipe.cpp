#include "recipe.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Tarvo {
namespace {

template <typename T>
T Next(std::istream& words) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("a value is missing or malformed");
    return value;
}

double NextPositive(std::istream& words) {
    const auto value = Next<double>(words);
    if (value <= 0) throw std::runtime_error("a value must be above zero");
    return value;
}

template <typename T>
const T& Lookup(const std::map<std::string, T>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(fmt::format("'{}' is not defined", name));
    return found->second;
}

/// Reads a note name such as C4, F#5 or Bb2.
int ParsePitch(const std::string& name) {
    const auto semitone = std::string_view("C D EF G A B").find(name.front());
    const auto accidental = name.substr(1, name.size() - 2);
    const int octave = name.back() - '0';
    if (semitone == std::string_view::npos || octave < 0 || octave > 9 ||
        (!accidental.empty() && accidental != "#" && accidental != "b")) {
        throw std::runtime_error(fmt::format("'{}' is not a note", name));
    }
    return 12 * (octave + 1) + static_cast<int>(semitone) + (accidental == "#") -
           (accidental == "b");
}

/// Builds the categories line by line. A setting belongs to the instrument or sound last opened.
class RecipeReader {
public:
    std::vector<RecipeCategory> categories;

    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword.starts_with('#')) return;
        if (ReadDefinition(keyword, words)) return;
        if (instrument_ && ReadInstrumentSetting(keyword, words)) return;
        if (recipe_ && ReadSoundSetting(keyword, words)) return;
        throw std::runtime_error(fmt::format("'{}' has no meaning here", keyword));
    }

private:
    bool ReadDefinition(const std::string& keyword, std::istream& words) {
        if (keyword == "instrument") {
            instrument_ = &instruments_[Next<std::string>(words)];
            recipe_ = nullptr;
        } else if (keyword == "chord") {
            auto& pitches = chords_[Next<std::string>(words)];
            for (std::string name; words >> name;) pitches.push_back(ParsePitch(name));
        } else if (keyword == "category") {
            categories.push_back({.name = Next<std::string>(words)});
            recipe_ = nullptr;
        } else if (keyword == "sound") {
            OpenSound(words);
        } else {
            return false;
        }
        return true;
    }

    void OpenSound(std::istream& words) {
        if (categories.empty()) throw std::runtime_error("a sound needs a category before it");
        const auto id = Next<std::string>(words);
        if (FindRecipe(id)) throw std::runtime_error(fmt::format("'{}' is defined twice", id));

        Recipe recipe;
        if (std::string like; words >> like) {
            const Recipe* model = FindRecipe(Next<std::string>(words));
            if (like != "like" || !model) throw std::runtime_error("expected 'like' and a sound");
            recipe = *model;
            recipe.transpose += Next<int>(words);
        }
        recipe.id = id;
        recipe_ = &categories.back().recipes.emplace_back(std::move(recipe));
        instrument_ = nullptr;
    }

    const Recipe* FindRecipe(const std::string& id) const {
        for (const auto& category : categories) {
            const auto found = std::ranges::find(category.recipes, id, &Recipe::id);
            if (found != category.recipes.end()) return &*found;
        }
        return nullptr;
    }

    bool ReadInstrumentSetting(const std::string& keyword, std::istream& words) {
        if (keyword == "sine" || keyword == "noise") {
            instrument_->partials.push_back({keyword == "noise", NextPositive(words),
                                             NextPositive(words), NextPositive(words)});
        } else if (keyword == "envelope") {
            instrument_->attack = NextPositive(words);
            instrument_->release = NextPositive(words);
        } else if (keyword == "glide") {
            instrument_->glide = Next<double>(words);
            instrument_->glideTime = NextPositive(words);
        } else if (keyword == "vibrato") {
            instrument_->vibrato = NextPositive(words);
        } else {
            return false;
        }
        return true;
    }

    bool ReadSoundSetting(const std::string& keyword, std::istream& words) {
        if (keyword == "step") {
            recipe_->stepSeconds = NextPositive(words);
        } else if (keyword == "swing") {
            recipe_->swing = NextPositive(words);
        } else if (keyword == "room") {
            recipe_->room = Next<double>(words);
        } else if (keyword == "loudness") {
            recipe_->loudness = Next<double>(words);
        } else if (keyword == "loop") {
            recipe_->isLoop = true;
        } else if (keyword == "track") {
            recipe_->tracks.push_back(
                {Lookup(instruments_, Next<std::string>(words)), NextPositive(words)});
            ReadSteps(recipe_->tracks.back(), words);
        } else if (keyword == "|" && !recipe_->tracks.empty()) {
            ReadSteps(recipe_->tracks.back(), words);
        } else {
            return false;
        }
        return true;
    }

    void ReadSteps(Track& track, std::istream& words) const {
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            if (word.starts_with("rest:")) {
                std::istringstream count(word.substr(word.find(':') + 1));
                track.steps += static_cast<int>(NextPositive(count));
                continue;
            }
            if (word == "-") {
                for (auto& note : track.notes) {
                    if (note.step + note.length == track.steps) ++note.length;
                }
            } else if (word != ".") {
                for (int pitch : PitchesOf(word)) track.notes.push_back({pitch, track.steps});
            }
            ++track.steps;
        }
    }

    std::vector<int> PitchesOf(const std::string& word) const {
        if (word.starts_with('[')) return Lookup(chords_, word);
        return {ParsePitch(word)};
    }

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, std::vector<int>> chords_;
    Instrument* instrument_ = nullptr;
    Recipe* recipe_ = nullptr;
};

}  // namespace

std::vector<RecipeCategory> ReadRecipes(const std::vector<std::filesystem::path>& files) {
    RecipeReader reader;
    for (const auto& file : files) {
        std::ifstream lines(file);
        if (!lines) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            try {
                reader.ReadLine(line);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(
                    fmt::format("{}:{}: {}", file.string(), number, error.what()));
            }
        }
    }
    return std::move(reader.categories);
}

}  // namespace Tarvo
