#pragma once

#include "engine/host/game_service.h"

namespace Tarvo {

class PreferenceStore;

/// A game service of one local player, who signs in at once. It keeps the player's best score on
/// each leaderboard, which is therefore the only row, and the achievements' progress in the
/// preference store.
class LocalGameService : public GameService {
public:
    explicit LocalGameService(PreferenceStore& store) : store_(store) {}

    bool isSignedIn() const override { return isSignedIn_; }
    PlayerProfile localPlayer() const override { return {"local-player", "Chef"}; }
    void Authenticate(Callback<bool> onAnswer) override;

    void ReportScore(const std::string& boardId, int score, Callback<bool> onAnswer) override;
    void ReportProgress(const std::string& id, float percent, Callback<bool> onAnswer) override;

    void LoadScores(const std::string& boardId, int from, int count,
                    Callback<const std::optional<ScorePage>&> onAnswer) override;
    void LoadAchievements(Callback<const std::vector<AchievementState>&> onAnswer) override;
    void LoadProfiles(const std::vector<std::string>& ids,
                      Callback<const std::vector<PlayerProfile>&> onAnswer) override;

private:
    std::optional<int> StoredBest(const std::string& boardId) const;
    std::vector<AchievementState> StoredAchievements() const;

    PreferenceStore& store_;
    bool isSignedIn_ = false;
};

}  // namespace Tarvo
