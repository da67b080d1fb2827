/*
 * Stores callbacks with their parameters and runs them in the order they were added. Each entry
 * gets a rising serial number, and Execute finds its way by these numbers rather than by position,
 * so callbacks may add, remove or clear entries while it runs.
 */
#include "engine/widgets/widget_callback.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Tarvo {

void WidgetCallback::SetParameter(std::size_t index, const std::any& value) {
    if (index >= slots_.size()) return;
    // A null pointer is stored as an empty slot.
    slots_[index] = value.type() == typeid(std::nullptr_t) ? std::any() : value;
}

void WidgetCallback::operator()() const {
    if (const auto running = call_) running->Invoke(*this);
}

bool operator==(const WidgetCallback& a, const WidgetCallback& b) {
    return a.call_ == b.call_ || (a.call_ && b.call_ && a.call_->Equals(*b.call_));
}

void WidgetCallback::ReportMismatch(std::size_t index, const std::type_info& expected) const {
    Log::Error("Callback \"{}\" takes {} as parameter {} but was given {}", name_,
               ShortTypeName(expected), index, ShortTypeName(slots_[index].type()));
}

void WidgetCallbackList::Set(WidgetCallback callback) {
    Clear();
    Add(std::move(callback));
}

void WidgetCallbackList::Remove(const WidgetCallback& callback) {
    if (!entries_) return;
    std::erase_if(*entries_, [&](const Entry& entry) { return entry.callback == callback; });
}

void WidgetCallbackList::Clear() {
    if (entries_) entries_->clear();
}

std::size_t WidgetCallbackList::size() const {
    const auto isBound = [](const Entry& entry) { return bool(entry.callback); };
    return entries_ ? std::size_t(std::ranges::count_if(*entries_, isBound)) : 0;
}

void WidgetCallbackList::SetParameter(std::size_t index, const std::any& value) {
    if (!entries_) return;
    for (Entry& entry : *entries_) entry.callback.SetParameter(index, value);
}

void WidgetCallbackList::Execute() {
    // Shares ownership of the entries, so they outlive a callback that destroys the list.
    const auto entries = entries_;
    if (!entries) return;
    // Entries added during the run get higher numbers and wait for the next Execute.
    const std::uint64_t lastDue = lastSerial_;
    for (std::uint64_t done = 0;;) {
        // Searched afresh each turn, as a callback may have invalidated iterators. After 2, a list
        // of 1, 2, 4 goes on with 4.
        const auto next = std::ranges::upper_bound(*entries, done, {}, &Entry::serial);
        if (next == entries->end() || next->serial > lastDue) return;
        done = next->serial;
        const WidgetCallback callback = next->callback;
        // Erased before it runs, so that a nested Execute cannot run it twice; the copy above
        // outlives the entry.
        if (next->isOneShot) entries->erase(next);
        Guarded(callback);
    }
}

void WidgetCallbackList::Append(WidgetCallback callback, bool isOneShot) {
    if (!callback) return;
    if (!entries_) entries_ = std::make_shared<std::vector<Entry>>();
    std::erase_if(*entries_, [](const Entry& entry) { return !entry.callback; });
    // A duplicate is dropped, and the first entry keeps its place and its one-shot setting.
    if (std::ranges::find(*entries_, callback, &Entry::callback) != entries_->end()) return;
    // Appending at the back keeps the serials ascending, which the binary search in Execute needs.
    entries_->push_back({std::move(callback), isOneShot, ++lastSerial_});
}

}  // namespace Tarvo
