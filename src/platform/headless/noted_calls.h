#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace Tarvo {

/// The most calls of one kind that a headless device notes, so that a long run of the driver does
/// not fill the memory.
inline constexpr std::size_t NOTED_CALLS = 1000;

/// Calls noted oldest first, the latest `NOTED_CALLS` of them.
template <class T>
using NotedCalls = std::deque<T>;

/// Notes `call` and returns it, dropping the oldest when `calls` is full.
template <class T>
T& Note(NotedCalls<T>& calls, T call) {
    if (calls.size() == NOTED_CALLS) calls.pop_front();
    return calls.emplace_back(std::move(call));
}

}  // namespace Tarvo
