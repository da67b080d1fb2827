/*
 * Serves leaderboard pages from a cache and fetches missing ones through SocialControl, one after
 * another. Fetch answers from `pages` or queues the request, and FetchFirst works through the
 * queue until it is empty.
 */
#include "services/social/social_ranks.h"

#include <algorithm>
#include <deque>

#include "core/singletons/game_context.h"

namespace Tarvo::SocialRanks {
namespace {

using Page = std::optional<SocialControl::UserRanks>;

struct LeaderboardInfo {
    std::string id;
    int from;
    int count;
    SocialControl::PageCallback onFetched;
};

struct Ranks {
    std::map<std::string, Page> pages;
    /// The first entry is the one being fetched.
    std::deque<LeaderboardInfo> queue;
};

Ranks& ranks() {
    return GameState<Ranks>();
}

void FetchFirst() {
    const LeaderboardInfo info = ranks().queue.front();
    SocialControl::instance().LoadScores(info.id, info.from, info.count, [info](const Page& page) {
        ranks().pages[info.id] = page;
        Guarded([&] { info.onFetched(page); });
        // Removed only after the callback: a Fetch made inside it then finds the queue occupied
        // and waits its turn, instead of starting a second load alongside.
        ranks().queue.pop_front();
        if (!ranks().queue.empty()) FetchFirst();
    });
}

}  // namespace

void Fetch(const std::string& id, int from, int count, SocialControl::PageCallback onFetched) {
    // The id alone is the key, so a cached page is returned whatever `from` and `count` ask for. A
    // stored none counts as cached as well.
    if (const auto cached = ranks().pages.find(id); cached != ranks().pages.end())
        return onFetched(cached->second);
    if (!SocialControl::instance().canUse() || id.empty()) return onFetched(std::nullopt);
    if (std::ranges::count(ranks().queue, id, &LeaderboardInfo::id) > 0) return;
    ranks().queue.push_back({id, from, count, std::move(onFetched)});
    // A size of 1 means that no other fetch was under way to pick this entry up.
    if (ranks().queue.size() == 1) FetchFirst();
}

}  // namespace Tarvo::SocialRanks
