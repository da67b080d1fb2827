#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvo {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One HTTP request: a POST when it has a body, else a GET.
struct HttpMessage {
    std::string url;
    std::optional<std::string> body;
    HttpHeaders headers;
    std::chrono::milliseconds timeout{};
    /// A longer answer fails as soon as that shows, and no more of it is read.
    std::size_t maxAnswerSize = 0;
};

/// One UDP packet that expects one in return.
struct Datagram {
    std::string host;
    int port = 0;
    std::string bytes;
    std::chrono::milliseconds timeout{};
};

/// How an exchange ended.
struct NetworkAnswer {
    /// The HTTP status; 0 when none arrived.
    int status = 0;
    std::string body;
    /// Empty on success. For an HTTP status of 400 or more it begins with that status.
    std::string error;
    /// The answer was longer than its message allowed, and was not read further.
    bool isTooLong = false;
};

/// An exchange under way. Destroying it abandons the exchange.
class NetworkExchange {
public:
    virtual ~NetworkExchange() = default;

    /// Moves the exchange on without waiting. It is not to be called again once it has answered.
    virtual std::optional<NetworkAnswer> Poll() = 0;
};

/// The machine's way to other machines. Every failure arrives as an answer.
class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<NetworkExchange> Send(const HttpMessage& message) = 0;

    /// Only a packet from the address and port that were asked counts as the answer.
    virtual std::unique_ptr<NetworkExchange> Send(const Datagram& datagram) = 0;
};

}  // namespace Tarvo
