/*
 * Files each part under its type's number and remembers the order in which parts were made, so
 * that they end in reverse.
 */
#include "engine/base/state_slots.h"

#include <atomic>

namespace Tarvo {

void StateSlots::Clear() {
    while (!order_.empty()) {
        const Made last = order_.back();
        // Both entries go before the part ends, so that its destructor may ask for the same type;
        // the loop then ends the new part too.
        order_.pop_back();
        void* part = parts_[last.index];
        parts_[last.index] = nullptr;
        last.end(part);
    }
}

std::size_t StateSlots::NewIndex() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void StateSlots::Keep(std::size_t index, void* part, End end) {
    if (index >= parts_.size()) parts_.resize(index + 1, nullptr);
    parts_[index] = part;
    order_.push_back({index, end});
}

}  // namespace Tarvo
