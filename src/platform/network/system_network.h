#pragma once

#include "engine/host/network.h"

namespace Tarvo {

/// HTTP through libcurl and UDP through the system's sockets. Neither ever blocks a frame.
class SystemNetwork final : public Network {
public:
    /// An answer beyond this size fails, so that no server can fill the memory.
    static constexpr std::size_t MAX_BODY_SIZE = 64 << 20;

    std::unique_ptr<NetworkExchange> Send(const HttpMessage& message) override;
    std::unique_ptr<NetworkExchange> Send(const Datagram& datagram) override;
};

}  // namespace Tarvo
