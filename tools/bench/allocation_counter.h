#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace Tarvo {

/// Reports the calls of `operator new` during its life as the benchmark's counter "allocations",
/// per iteration. Make it just before the timed loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(total()) {}
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// The calling thread's allocations so far.
    static std::int64_t total();

private:
    benchmark::State& state_;
    std::int64_t start_;
};

}  // namespace Tarvo
