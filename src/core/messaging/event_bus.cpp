#include "core/messaging/event_bus.h"

#include "engine/base/log.h"

namespace Tarvo {

void EventBusInternal::WarnUnsent(const std::string& tag, const std::string& action,
                                  const std::any& param) {
    Log::Warning(
        "[TARVO::EventBusInternal] Dispatch:: EventBus.Dispatch failed to send: "
        "(tag:{}, action:{}, param:{})",
        tag, action, param.has_value() ? ShortTypeName(param.type()) : "");
}

void EventBus::Clear() {
    if (EventBusInternal::IsExistInstance()) EventBusInternal::instance().Clear();
}

}  // namespace Tarvo
