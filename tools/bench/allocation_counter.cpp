/*
 * Replaces the global `operator new` and `delete` so that each `new` raises a count kept per
 * thread; an AllocationCounter hands the benchmark the difference between that count at its end
 * and at its start.
 */
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// The sanitizer brings its own allocator, so a sanitized build counts nothing.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Tarvo {

AllocationCounter::~AllocationCounter() {
    const auto count = double(total() - start_);
    state_.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

std::int64_t AllocationCounter::total() {
    return allocations;
}

}  // namespace Tarvo
