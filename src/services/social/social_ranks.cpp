#include "services/social/social_ranks.h"

#include <algorithm>
#include <deque>

namespace Tarvo::SocialRanks {
namespace {

using Page = std::optional<SocialControl::UserRanks>;

struct LeaderboardInfo {
    std::string id;
    int from;
    int count;
    SocialControl::PageCallback onFetched;
};

std::map<std::string, Page> pages;
/// The first entry is the one being fetched.
std::deque<LeaderboardInfo> queue;

void FetchFirst() {
    const LeaderboardInfo info = queue.front();
    SocialControl::instance().LoadScores(info.id, info.from, info.count, [info](const Page& page) {
        pages[info.id] = page;
        Guarded([&] { info.onFetched(page); });
        queue.pop_front();
        if (!queue.empty()) FetchFirst();
    });
}

}  // namespace

void Fetch(const std::string& id, int from, int count, SocialControl::PageCallback onFetched) {
    if (const auto cached = pages.find(id); cached != pages.end()) return onFetched(cached->second);
    if (!SocialControl::instance().canUse() || id.empty()) return onFetched(std::nullopt);
    if (std::ranges::count(queue, id, &LeaderboardInfo::id) > 0) return;
    queue.push_back({id, from, count, std::move(onFetched)});
    if (queue.size() == 1) FetchFirst();
}

}  // namespace Tarvo::SocialRanks
