/*
 * Keeps one player's best scores and achievement progress as text in the preference store. A
 * report reads what is stored, merges the new value so that it can only rise, and writes the
 * result back; a load parses the same text. Every answer goes through the callback before the
 * method returns.
 */
#include "platform/stand_ins/local_game_service.h"

#include <algorithm>
#include <iomanip>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "engine/host/preference_store.h"

namespace Tarvo {
namespace {

const std::string SCORES_KEY = "game_service.scores.";
const std::string ACHIEVEMENTS_KEY = "game_service.achievements";

}  // namespace

void LocalGameService::Authenticate(Callback<bool> onAnswer) {
    isSignedIn_ = true;
    onAnswer(true);
}

// As on a real leaderboard, a score below the player's best changes nothing.
void LocalGameService::ReportScore(const std::string& boardId, int score, Callback<bool> onAnswer) {
    // The first report is compared with itself, so even a negative score is stored. With 300
    // stored, a report of 250 writes 300 again.
    const int best = std::max(score, StoredBest(boardId).value_or(score));
    store_.SetString(SCORES_KEY + boardId, fmt::to_string(best));
    onAnswer(true);
}

void LocalGameService::ReportProgress(const std::string& id, float percent,
                                      Callback<bool> onAnswer) {
    std::vector<AchievementState> states = StoredAchievements();
    auto state = std::ranges::find(states, id, &AchievementState::id);
    if (state == states.end()) state = states.insert(state, {id});
    state->percent = std::max(state->percent, percent);

    // One line for each achievement. The quotes let an id hold spaces and end it before the
    // number, as in "first cake"40.
    std::ostringstream text;
    for (const AchievementState& each : states)
        text << std::quoted(each.id) << each.percent << '\n';
    store_.SetString(ACHIEVEMENTS_KEY, text.str());
    onAnswer(true);
}

void LocalGameService::LoadScores(const std::string& boardId, int from, int count,
                                  Callback<const std::optional<ScorePage>&> onAnswer) {
    ScorePage page;
    if (const std::optional<int> best = StoredBest(boardId)) {
        page.localScore = PlayerScore{localPlayer().id, 1, *best};
        page.total = 1;
        // Ranks count from 1: from 1 with count 10 includes the row, from 2 or with count 0 does
        // not. `localScore` is set either way.
        if (from <= 1 && 1 < from + count) page.scores.push_back(*page.localScore);
    }
    onAnswer(page);
}

void LocalGameService::LoadAchievements(Callback<const std::vector<AchievementState>&> onAnswer) {
    onAnswer(StoredAchievements());
}

void LocalGameService::LoadProfiles(const std::vector<std::string>& ids,
                                    Callback<const std::vector<PlayerProfile>&> onAnswer) {
    std::vector<PlayerProfile> profiles;
    if (std::ranges::count(ids, localPlayer().id) > 0) profiles.push_back(localPlayer());
    onAnswer(profiles);
}

// Earlier versions kept a leaderboard's ten best scores, all of them the one player's.
std::optional<int> LocalGameService::StoredBest(const std::string& boardId) const {
    std::istringstream text(store_.GetString(SCORES_KEY + boardId, ""));
    const std::vector<int> scores{std::istream_iterator<int>(text), {}};
    // The maximum of an empty range is undefined, so a board without a score must leave here.
    if (scores.empty()) return std::nullopt;
    return std::ranges::max(scores);
}

std::vector<AchievementState> LocalGameService::StoredAchievements() const {
    std::istringstream text(store_.GetString(ACHIEVEMENTS_KEY, ""));
    std::vector<AchievementState> states;
    for (AchievementState state; text >> std::quoted(state.id) >> state.percent;) {
        // Completion is not stored but follows from the progress: 100 completes, 99 does not.
        state.completed = state.percent >= 100;
        states.push_back(state);
    }
    return states;
}

}  // namespace Tarvo
