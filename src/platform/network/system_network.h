#pragma once

#include <filesystem>

#include "engine/host/network.h"

namespace Tarvo {

/// HTTP through the HTTP module and UDP through the system's sockets. Neither ever blocks a frame,
/// and no server can fill the memory: an answer beyond its message's size fails unread. The module
/// is loaded for the first request: its libraries would delay the first picture, and with the
/// shipped settings the game sends none.
class SystemNetwork final : public Network {
public:
    /// The module's one export. The caller owns the exchange.
    using SendFunction = NetworkExchange*(const HttpMessage& message);

    explicit SystemNetwork(std::filesystem::path httpModule) : httpModule_(std::move(httpModule)) {}

    std::unique_ptr<NetworkExchange> Send(const HttpMessage& message) override;
    std::unique_ptr<NetworkExchange> Send(const Datagram& datagram) override;

private:
    std::filesystem::path httpModule_;
    /// None until the module has been looked for, and null when it is missing.
    std::optional<SendFunction*> sendHttp_;
    std::string missingHttp_;
};

}  // namespace Tarvo
