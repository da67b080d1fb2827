/*
 * Looks for the module's send function at the first HTTP request and keeps the outcome, so that a
 * missing module is searched for and logged once. Each request then gets the module's exchange, or
 * one that fails with the stored reason.
 */
#include <string>

#include "engine/base/log.h"
#include "platform/network/system_network.h"
#include "platform/system/module.h"

namespace Tarvo {
namespace {

/// Answers at once with the reason why nothing was sent.
class RefusedExchange final : public NetworkExchange {
public:
    explicit RefusedExchange(std::string reason) : reason_(std::move(reason)) {}

    std::optional<NetworkAnswer> Poll() override { return NetworkAnswer{.error = reason_}; }

private:
    std::string reason_;
};

}  // namespace

std::unique_ptr<NetworkExchange> SystemNetwork::Send(const HttpMessage& message) {
    if (!sendHttp_) {
        std::string whyNot;
        sendHttp_ = FindModuleFunction<SendFunction>(httpModule_, "TarvoSendHttp", whyNot);
        // The outer optional tells whether the search was made, the pointer inside whether it
        // succeeded.
        if (!*sendHttp_) {
            missingHttp_ = "HTTP cannot be used: " + whyNot;
            Log::Warning("Nothing can be fetched from the network, as {}", missingHttp_);
        }
    }
    if (!*sendHttp_) return std::make_unique<RefusedExchange>(missingHttp_);
    return std::unique_ptr<NetworkExchange>((*sendHttp_)(message));
}

}  // namespace Tarvo
