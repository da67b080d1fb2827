#include <dlfcn.h>

#include "platform/network/system_network.h"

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
        // It is never unloaded, because exchanges may outlive the network.
        void* library = dlopen(httpModule_.c_str(), RTLD_LAZY | RTLD_LOCAL);
        sendHttp_ =
            library ? reinterpret_cast<SendFunction*>(dlsym(library, "TarvoSendHttp")) : nullptr;
        if (!*sendHttp_) missingHttp_ = std::string("HTTP cannot be used: ") + dlerror();
    }
    if (!*sendHttp_) return std::make_unique<RefusedExchange>(missingHttp_);
    return std::unique_ptr<NetworkExchange>((*sendHttp_)(message));
}

}  // namespace Tarvo
