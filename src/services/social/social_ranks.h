#pragma once

#include "services/social/social_control.h"

/// A cache of leaderboard pages, which are fetched one at a time and once a process.
namespace Tarvo::SocialRanks {

/// A request for an id that is already queued is dropped, and its callback never runs.
void Fetch(const std::string& id, int from, int count, SocialControl::PageCallback onFetched);

}  // namespace Tarvo::SocialRanks
