/*
 * Loads leaderboard scores and turns them into ranks that carry the players' names and pictures.
 * LoadPage fetches the scores, then has CacheProfiles fill `userProfiles_` with the players not
 * yet known, and only then answers; the public loaders build on it and differ in the range they
 * ask for and the shape they return. ToRank reads that same map, so it has to run after the
 * profiles have arrived.
 */
#include <algorithm>
#include <limits>

#include "engine/host/host.h"
#include "services/social/social_control.h"

namespace Tarvo {

void SocialControl::CacheProfiles(std::vector<std::string> ids, const Action& onDone) {
    std::erase_if(ids, [this](const std::string& id) { return userProfiles_.contains(id); });
    // `onDone` runs even if some profiles could not be had, so code that reads the map afterwards
    // must cope with a missing id. With nothing left to ask for, it runs before this method
    // returns.
    if (ids.empty() || !canUse()) return onDone();
    const auto onAnswer = [this, onDone](const std::vector<PlayerProfile>& profiles) {
        for (const PlayerProfile& profile : profiles) userProfiles_[profile.id] = profile;
        onDone();
    };
    Host::current().gameService().LoadProfiles(ids, {this, onAnswer});
}

void SocialControl::LoadProfile(const std::string& uid,
                                const Callback<const PlayerProfile*>& callback) {
    CacheProfiles({uid}, [this, uid, callback] {
        const auto found = userProfiles_.find(uid);
        // The pointer leads into the cache itself, and is null if the service gave no such
        // profile.
        callback(found == userProfiles_.end() ? nullptr : &found->second);
    });
}

void SocialControl::LoadPage(const std::string& id, int from, int count,
                             const Callback<const ScorePage*>& callback) {
    if (!canUse() || id.empty()) return callback(nullptr);
    const auto onAnswer = [this, callback](const std::optional<ScorePage>& page) {
        if (!page) return callback(nullptr);
        std::vector<std::string> players;
        for (const PlayerScore& score : page->scores) players.push_back(score.playerId);
        // The page is captured by copy because the profiles may arrive after the platform's answer
        // has gone. The callback gets a pointer into that copy, so it must copy what it wants to
        // keep.
        CacheProfiles(players, [callback, page] { callback(&*page); });
    };
    Host::current().gameService().LoadScores(id, from, count, {this, onAnswer});
}

void SocialControl::LoadScores(const std::string& id, int rankFrom, int rankLength,
                               const PageCallback& callback) {
    LoadPage(id, rankFrom, rankLength, [this, callback](const ScorePage* page) {
        callback(page ? std::optional(ToRanks(*page)) : std::nullopt);
    });
}

void SocialControl::LoadScores(const std::string& id,
                               const Callback<const std::vector<PlayerScore>*>& callback) {
    LoadPage(id, 1, std::numeric_limits<int>::max(),
             [callback](const ScorePage* page) { callback(page ? &page->scores : nullptr); });
}

void SocialControl::LoadRanks(const std::string& id,
                              const Callback<const std::vector<UserRank>*>& callback) {
    LoadScores(id, [this, callback](const std::vector<PlayerScore>* scores) {
        // An empty leaderboard and a failed load both give null here.
        if (scores == nullptr || scores->empty()) return callback(nullptr);
        std::vector<UserRank> ranks;
        for (const PlayerScore& score : *scores) ranks.push_back(ToRank(score));
        callback(&ranks);
    });
}

SocialControl::UserRank SocialControl::ToRank(const PlayerScore& score) const {
    const auto found = userProfiles_.find(score.playerId);
    // A player without a profile is shown under the id, with the profile's other fields at their
    // defaults.
    const PlayerProfile profile =
        found == userProfiles_.end() ? PlayerProfile{.name = score.playerId} : found->second;
    return {score.playerId,  profile.name, profile.image, score.rank, static_cast<int>(score.value),
            profile.isFriend};
}

SocialControl::UserRanks SocialControl::ToRanks(const ScorePage& page) const {
    // Rank -1 marks a local player who has no score on this leaderboard.
    UserRanks result{.me = {.uid = userId(), .rank = -1}, .total = page.total};
    if (page.localScore) {
        result.me = ToRank(*page.localScore);
        result.me.name = userName();
    }
    for (const PlayerScore& score : page.scores) {
        // The first entry of a player wins: scores of A 90, B 80, A 70 give A 90 and B 80. The
        // result can thus be shorter than the page, while `total` stays as the service sent it.
        if (std::ranges::count(result.ranks, score.playerId, &UserRank::uid) == 0) {
            result.ranks.push_back(ToRank(score));
        }
    }
    return result;
}

}  // namespace Tarvo
