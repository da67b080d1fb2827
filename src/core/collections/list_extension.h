#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/number_text.h"
#include "core/text/string_util.h"
#include "engine/base/random.h"

/// Functions on anything indexable. Those that draw take a generator, by default the engine's
/// shared one, which is not the generator of MathUtil.
namespace Tarvo::ListExtension {

template <class List>
using Item = std::ranges::range_value_t<List>;

template <std::ranges::range List>
bool IsNullOrEmpty(const List& list) {
    return std::ranges::empty(list);
}

template <class List>
bool Has(const List& list, const Item<List>& item) {
    return std::ranges::find(list, item) != std::ranges::end(list);
}

/// The item at an index that wraps around: -1 is the last. Throws std::out_of_range for an empty
/// list and for an index that is still negative after one turn.
template <class List>
Item<List> Get(const List& list, int index) {
    const auto count = std::ssize(list);
    if (count == 0 || index < -count) throw std::out_of_range("The list has no such item");
    return list[(index + count) % count];
}

template <class List>
List& With(List& list, int index, Item<List> item) {
    list.at(index) = std::move(item);
    return list;
}

/// A copy of at most `count` items from `offset` on.
template <class List>
std::vector<Item<List>> Splice(const List& list, int offset, int count) {
    const auto size = static_cast<std::ptrdiff_t>(std::ranges::size(list));
    const auto first = std::min<std::ptrdiff_t>(std::max(offset, 0), size);
    const auto last = first + std::min<std::ptrdiff_t>(std::max(count, 0), size - first);
    return {std::ranges::next(std::ranges::begin(list), first),
            std::ranges::next(std::ranges::begin(list), last)};
}

/// An empty list gives the empty value without a draw.
template <class List>
Item<List> Choice(const List& list, Random& generator = Random::Global()) {
    if (IsNullOrEmpty(list)) return {};
    return list[generator.Range(0, static_cast<int>(std::size(list)))];
}

/// Does nothing unless both indices lie in the list.
template <class List>
void Swap(List& list, int srcIndex, int dstIndex) {
    if (std::min(srcIndex, dstIndex) < 0 || std::max(srcIndex, dstIndex) >= std::ssize(list))
        return;
    if (srcIndex != dstIndex) std::iter_swap(list.begin() + srcIndex, list.begin() + dstIndex);
}

template <class List>
List& Shuffle(List& list, Random& generator = Random::Global()) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) Swap(list, i, generator.Range(i, count));
    return list;
}

namespace Detail {

/// The `amount` items whose drawn keys are the lowest, one key drawn for each item in turn.
template <class List, class DrawKey>
std::vector<Item<List>> SampleByKeys(const List& list, int amount, DrawKey drawKey) {
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < std::size(list); ++i) order.emplace_back(drawKey(), i);
    std::ranges::sort(order);
    std::vector<Item<List>> items;
    for (const auto& [key, index] : Splice(order, 0, amount)) items.push_back(list[index]);
    return items;
}

}  // namespace Detail

/// At most `amount` items from distinct positions, in random order. A generator that is given
/// draws a whole number for each item, the shared one a fraction.
template <class List>
std::vector<Item<List>> Sample(const List& list, Random& generator, int amount = 1) {
    return Detail::SampleByKeys(list, amount, [&] { return generator.Next(); });
}

template <class List>
std::vector<Item<List>> Sample(const List& list, int amount = 1) {
    return Detail::SampleByKeys(list, amount, [] { return Random::Global().Value(); });
}

template <class List>
std::string Join(const List& list, std::string_view separator) {
    return StringUtil::Join(separator, list);
}

template <class List>
std::vector<std::string> ToStringArray(const List& list) {
    std::vector<std::string> texts;
    texts.reserve(std::ranges::size(list));
    for (const auto& item : list) texts.push_back(ToText(item));
    return texts;
}

/// Reads each item's text form as a number; an empty text is 0. Throws FormatError.
template <class Number, class List>
std::vector<Number> ToNumberArray(const List& list) {
    std::vector<Number> numbers;
    for (const std::string& text : ToStringArray(list)) {
        numbers.push_back(text.empty() ? 0 : Parse<Number>(text));
    }
    return numbers;
}

template <class List>
std::vector<float> ToFloatArray(const List& list) {
    return ToNumberArray<float>(list);
}

template <class List>
std::vector<int> ToIntArray(const List& list) {
    return ToNumberArray<int>(list);
}

/// Unlike a range loop, lets `action` add to or remove from the list. It gets a copy of each item.
template <class List, class Function>
void ForEach(const List& list, Function action) {
    for (size_t i = 0; i < std::size(list); ++i) action(Item<List>(list[i]));
}

/// Items that point to something are cloned by its `Clone()`; plain values are copied.
template <class List>
std::vector<Item<List>> Clone(const List& list) {
    std::vector<Item<List>> clones;
    for (const auto& item : list) {
        if constexpr (requires { item->Clone(); }) {
            clones.push_back(item->Clone());
        } else {
            clones.push_back(item);
        }
    }
    return clones;
}

float Mean(std::span<const float> values);
/// The item of the sorted values whose index is half the count, rounded half to even, less one: the
/// lower of the two in the middle for an even count, the middle one for 3, 7, 11 and so on, and the
/// one below the middle for 5, 9, 13.
/// No two values are averaged. Throws std::out_of_range for fewer than two values.
float Median(std::span<const float> values);
/// The sample variance, which divides by one less than the count.
float Variance(std::span<const float> values, float mean);
float Variance(std::span<const float> values);
float StdDev(std::span<const float> values, float mean);
float StdDev(std::span<const float> values);

}  // namespace Tarvo::ListExtension
