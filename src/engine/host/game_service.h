#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace Tarvo {

class Texture;

struct PlayerProfile {
    std::string id;
    std::string name;
    std::shared_ptr<Texture> image;
    bool isFriend = false;
};

struct PlayerScore {
    std::string playerId;
    int rank = 0;
    std::int64_t value = 0;
};

/// A range of a leaderboard.
struct ScorePage {
    std::vector<PlayerScore> scores;
    std::optional<PlayerScore> localScore;
    unsigned total = 0;
};

struct AchievementState {
    std::string id;
    float percent = 0;
    bool completed = false;
};

/// The platform of players, leaderboards and achievements. An answer may come inside the call,
/// later or never.
class GameService {
public:
    enum class Screen { Leaderboard, Achievements };

    virtual ~GameService() = default;

    /// Draws the service's screens; the application connects it.
    Callback<Screen> show;

    virtual bool isSignedIn() const = 0;
    virtual PlayerProfile localPlayer() const = 0;
    virtual void Authenticate(Callback<bool> onAnswer) = 0;

    virtual void ReportScore(const std::string& boardId, int score, Callback<bool> onAnswer) = 0;
    virtual void ReportProgress(const std::string& id, float percent, Callback<bool> onAnswer) = 0;

    /// Ranks count from 1. A failure answers none.
    virtual void LoadScores(const std::string& boardId, int from, int count,
                            Callback<const std::optional<ScorePage>&> onAnswer) = 0;
    virtual void LoadAchievements(Callback<const std::vector<AchievementState>&> onAnswer) = 0;
    virtual void LoadProfiles(const std::vector<std::string>& ids,
                              Callback<const std::vector<PlayerProfile>&> onAnswer) = 0;
};

}  // namespace Tarvo
