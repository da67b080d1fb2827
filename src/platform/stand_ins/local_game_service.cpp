#include "platform/stand_ins/local_game_service.h"

#include <algorithm>
#include <iomanip>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "engine/host/preference_store.h"

namespace Tarvo {
namespace {

constexpr std::size_t KEPT_SCORES = 10;
const std::string SCORES_KEY = "game_service.scores.";
const std::string ACHIEVEMENTS_KEY = "game_service.achievements";

}  // namespace

void LocalGameService::Authenticate(Callback<bool> onAnswer) {
    isSignedIn_ = true;
    onAnswer(true);
}

void LocalGameService::ReportScore(const std::string& boardId, int score, Callback<bool> onAnswer) {
    std::vector<int> scores = StoredScores(boardId);
    std::erase(scores, score);
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    scores.resize(std::min(scores.size(), KEPT_SCORES));
    store_.SetString(SCORES_KEY + boardId, fmt::to_string(fmt::join(scores, " ")));
    onAnswer(true);
}

void LocalGameService::ReportProgress(const std::string& id, float percent,
                                      Callback<bool> onAnswer) {
    std::vector<AchievementState> states = StoredAchievements();
    auto state = std::ranges::find(states, id, &AchievementState::id);
    if (state == states.end()) state = states.insert(state, {id});
    state->percent = std::max(state->percent, percent);

    std::ostringstream text;
    for (const AchievementState& each : states)
        text << std::quoted(each.id) << each.percent << '\n';
    store_.SetString(ACHIEVEMENTS_KEY, text.str());
    onAnswer(true);
}

void LocalGameService::LoadScores(const std::string& boardId, int from, int count,
                                  Callback<const std::optional<ScorePage>&> onAnswer) {
    ScorePage page;
    for (const int value : StoredScores(boardId)) {
        const PlayerScore score{localPlayer().id, static_cast<int>(++page.total), value};
        if (!page.localScore) page.localScore = score;
        if (score.rank >= from && score.rank - from < count) page.scores.push_back(score);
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

std::vector<int> LocalGameService::StoredScores(const std::string& boardId) const {
    std::istringstream text(store_.GetString(SCORES_KEY + boardId, ""));
    return {std::istream_iterator<int>(text), {}};
}

std::vector<AchievementState> LocalGameService::StoredAchievements() const {
    std::istringstream text(store_.GetString(ACHIEVEMENTS_KEY, ""));
    std::vector<AchievementState> states;
    for (AchievementState state; text >> std::quoted(state.id) >> state.percent;) {
        state.completed = state.percent >= 100;
        states.push_back(state);
    }
    return states;
}

}  // namespace Tarvo
