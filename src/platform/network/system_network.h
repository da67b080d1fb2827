#pragma once

#include "engine/host/network.h"

namespace Tarvo {

/// HTTP through libcurl and UDP through the system's sockets. Neither ever blocks a frame, and no
/// server can fill the memory: an answer beyond its message's size is refused with a log line.
class SystemNetwork final : public Network {
public:
    std::unique_ptr<NetworkExchange> Send(const HttpMessage& message) override;
    std::unique_ptr<NetworkExchange> Send(const Datagram& datagram) override;
};

}  // namespace Tarvo
