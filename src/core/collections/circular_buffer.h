#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/string_util.h"

namespace Tarvo {

/// A ring of fixed capacity that overwrites its oldest element. Index 0 is the oldest.
template <class T>
class CircularBuffer {
public:
    /// Walks from the oldest element to the newest.
    struct Iterator {
        const CircularBuffer* buffer;
        int index;

        const T& operator*() const { return (*buffer)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    explicit CircularBuffer(int capacity) : elements_(capacity) {}

    int Count() const { return count_; }

    void Add(T element) {
        elements_.at(tail_) = std::move(element);
        const int capacity = static_cast<int>(elements_.size());
        if (count_ < capacity) ++count_;
        tail_ = (tail_ + 1) % capacity;
    }

    void Clear() { count_ = tail_ = 0; }

    /// An index of Count() or more wraps around.
    T& operator[](int index) { return elements_[SlotOf(index)]; }
    const T& operator[](int index) const { return elements_[SlotOf(index)]; }

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

    /// Lists the elements in the order of their slots, which is not their age once the ring wraps.
    std::string ToString() const {
        return StringUtil::Join(", ", std::span(elements_).first(count_));
    }

private:
    int SlotOf(int index) const {
        if (count_ == 0 || index < -tail_) throw std::out_of_range("The ring has no such element");
        return static_cast<int>((int64_t{index} + tail_) % count_);
    }

    std::vector<T> elements_;
    int tail_ = 0;
    int count_ = 0;
};

}  // namespace Tarvo
