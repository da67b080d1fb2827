#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton_mb.h"
#include "core/tasks/task.h"
#include "engine/host/game_service.h"

namespace Tarvo {

/// The game's side of the game service: the sign-in, reports, and leaderboard pages. Without a
/// signed-in player, or with an empty id, an operation answers false or none at once.
class SocialControl : public SingletonMB<SocialControl> {
public:
    static constexpr const char* SOCIAL_ACCESSED = "_SOCIAL_ACCESSED";
    static constexpr const char* SOCIAL_LOGGED_IN = "_SOCIAL_LOGGED_IN";
    static constexpr const char* SOCIAL_FIRST_LOGIN = "_SOCIAL_FIRST_LOGIN";
    static constexpr float LOGIN_TIMEOUT = 13;

    struct UserRank {
        std::string uid;
        std::string name;
        std::shared_ptr<Texture> image;
        int rank = 0;
        int score = 0;
        bool isFriend = false;
    };

    struct UserRanks {
        std::vector<UserRank> ranks;
        UserRank me;
        unsigned total = 0;
    };

    using PageCallback = Callback<const std::optional<UserRanks>&>;

    static bool isFirstAccess();
    static bool isLogInSuccessed();
    static bool isFirstLogin();
    bool isLoggedIn() const { return isLoggedIn_; }
    bool canUse() const { return isLoggedIn_; }
    /// The platform's code for analytics.
    std::string type() const { return canUse() ? "7" : "99"; }
    std::string userId() const;
    std::string userName() const;

    /// The handlers hear the next attempt, as long as the scene stays the same.
    void RegistLoginHandle(Action onStartLogin, Callback<bool> onFinishLogin);
    void ClearLoginHandle();

    /// Signs in, unless the last attempt failed or the player signed out.
    void Check(Callback<bool> callback, bool forceRetry = false);
    void Login(Callback<bool> callback, bool ignoreTimeout = false);
    /// The platform itself stays signed in.
    void Logout(const Callback<bool>& callback = {});
    void UpdateLoginState();

    void SetScore(const std::string& id, int score, Callback<bool> callback = {});
    /// `current` is in percent.
    void SetAchievement(const std::string& id, float current, const Callback<bool>& callback = {});
    void LoadAchievements();

    /// Both sign in first where that is needed.
    void ShowLeaderboard(Callback<bool> callback = {});
    void ShowAchievements(Callback<bool> callback = {});

    void LoadProfile(const std::string& uid, const Callback<const PlayerProfile*>& callback);
    /// One page, with each player's best score only.
    void LoadScores(const std::string& id, int rankFrom, int rankLength,
                    const PageCallback& callback);
    /// Every score of the leaderboard.
    void LoadScores(const std::string& id,
                    const Callback<const std::vector<PlayerScore>*>& callback);
    void LoadRanks(const std::string& id, const Callback<const std::vector<UserRank>*>& callback);

protected:
    void OnCreated() override { UpdateLoginState(); }

private:
    struct AchievementInfo {
        float progress = 0;
        bool completed = false;
    };

    void OnAuthenticate(bool success);
    bool AreHandlersInScope() const;
    void Show(GameService::Screen screen, Callback<bool> callback);

    void CacheProfiles(std::vector<std::string> ids, const Action& onDone);
    void LoadPage(const std::string& id, int from, int count,
                  const Callback<const ScorePage*>& callback);
    UserRank ToRank(const PlayerScore& score) const;
    UserRanks ToRanks(const ScorePage& page) const;

    std::string sceneName_;
    Action onStartLogin_;
    Callback<bool> onFinishLogin_;
    Callback<bool> onLoginCallback_;
    bool isLoggedIn_ = false;
    Task checkTimeout_;
    std::map<std::string, PlayerProfile> userProfiles_;
    std::map<std::string, AchievementInfo> syncedAchievements_;
};

}  // namespace Tarvo
