/*
 * Keeps signals in one list that is searched in two ways: by exact class for typed access, and by
 * text key for callers that only know a name. Both searches are linear, and the text search makes
 * each signal it passes work out its key.
 */
#include "core/messaging/signals.h"

#include "core/text/strings.h"
#include "engine/base/full_type_name.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace Tarvo {
namespace {

std::string DottedName(const std::type_info& type) {
    return Strings::Replace(FullTypeName(type), "::", ".");
}

}  // namespace

const std::string& ABaseSignal::Hash() const {
    // Worked out on first use, not in a constructor, where `typeid(*this)` would name the base
    // class.
    if (hash_.empty()) hash_ = DottedName(typeid(*this));
    return hash_;
}

ISignal* SignalHub::GetSignalByHash(std::string_view hash) const {
    const auto found = std::ranges::find(signals_, hash, &ISignal::Hash);
    return found == signals_.end() ? nullptr : found->get();
}

void SignalHub::AddListenerToHash(std::string_view hash, const Action& handler) {
    // The cast yields null both for an unknown key and for a signal with arguments.
    if (auto* plain = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) plain->AddListener(handler);
}

void SignalHub::RemoveListenerFromHash(std::string_view hash, const Action& handler) {
    if (auto* plain = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) {
        plain->RemoveListener(handler);
    }
}

void SignalHub::LogAlreadyRegistered(const std::type_info& type) {
    Log::Error("Signal already registered for type {}", DottedName(type));
}

ISignal* SignalHub::Find(const std::type_info& type) const {
    for (const auto& entry : signals_) {
        // The match is exact, so a class derived from the wanted one does not count.
        if (ISignal& registered = *entry; typeid(registered) == type) return &registered;
    }
    return nullptr;
}

SignalHub& Signal::hub() {
    return EngineState<SignalHub>();
}

}  // namespace Tarvo
