#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Tarvo {

/// An ordered list that owns its items and hands them out by reference.
template <class T>
class OwnedList {
    using Items = std::vector<std::unique_ptr<T>>;

public:
    struct Iterator {
        typename Items::const_iterator at;

        T& operator*() const { return **at; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {items_.begin()}; }
    Iterator end() const { return {items_.end()}; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& operator[](std::size_t index) const { return *items_[index]; }

    void Append(std::unique_ptr<T> item) { items_.push_back(std::move(item)); }

    /// Gives up `item`, which must be in the list.
    std::unique_ptr<T> Take(const T& item) {
        const auto found = std::ranges::find(items_, &item, &std::unique_ptr<T>::get);
        std::unique_ptr<T> taken = std::move(*found);
        items_.erase(found);
        return taken;
    }

private:
    Items items_;
};

}  // namespace Tarvo
