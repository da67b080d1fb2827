/*
 * Sends one datagram and takes the first packet that comes back as its answer, driven by Poll. The
 * constructor starts the name look-up on a detached thread; polls then wait for the address,
 * connect and send, and from the next poll on read the reply. One deadline, set at construction,
 * covers all of it.
 */
#include <cerrno>
#include <cstring>
#include <future>
#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/base/file_descriptor.h"
#include "platform/network/system_network.h"

namespace Tarvo {
namespace {

using Clock = std::chrono::steady_clock;
using Address = std::optional<sockaddr_in>;

constexpr std::size_t MAX_PACKET_SIZE = 2048;

Address LookUp(const std::string& host, int port) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return {};
    sockaddr_in address{};
    // The hints ask for AF_INET alone, so the first result is a sockaddr_in and the copy has the
    // right size.
    std::memcpy(&address, found->ai_addr, sizeof(address));
    freeaddrinfo(found);
    return address;
}

// Call it straight after the call that failed, before anything else can change errno.
NetworkAnswer SocketFailure() {
    return {.error = std::generic_category().message(errno)};
}

/// Only the name look-up can block. It runs on a worker that shares nothing but its result, and so
/// can be left behind at any time.
class UdpExchange final : public NetworkExchange {
public:
    explicit UdpExchange(const Datagram& datagram)
        : request_(datagram.bytes), deadline_(Clock::now() + datagram.timeout) {
        std::packaged_task lookUp(LookUp);
        address_ = lookUp.get_future();
        std::thread(std::move(lookUp), datagram.host, datagram.port).detach();
    }

    std::optional<NetworkAnswer> Poll() override {
        // `get()` leaves the future invalid, so its validity is the state: valid while the look-up
        // is pending, invalid once the address was taken. The deadline comes second, so a reply
        // that has already arrived still counts in a late poll.
        if (auto answer = address_.valid() ? SendOnceFound() : Receive()) return answer;
        if (Clock::now() >= deadline_) return NetworkAnswer{.error = "No answer came in time"};
        return std::nullopt;
    }

private:
    std::optional<NetworkAnswer> SendOnceFound() {
        // A wait of zero only asks for the state and does not hold up the frame.
        if (address_.wait_for(Clock::duration(0)) != std::future_status::ready) return std::nullopt;
        const Address address = address_.get();
        if (!address) return NetworkAnswer{.error = "The host has no IPv4 address"};

        // A connected socket takes packets from its peer alone.
        socket_ = FileDescriptor(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const auto* peer = reinterpret_cast<const sockaddr*>(&*address);
        if (connect(socket_.get(), peer, sizeof(*address)) < 0 ||
            send(socket_.get(), request_.data(), request_.size(), 0) < 0) {
            return SocketFailure();
        }
        return std::nullopt;
    }

    std::optional<NetworkAnswer> Receive() const {
        char packet[MAX_PACKET_SIZE];
        const ssize_t size = recv(socket_.get(), packet, sizeof(packet), 0);
        // Zero is no end of stream here: an empty datagram is an answer with an empty body.
        if (size >= 0) return NetworkAnswer{.body = std::string(packet, size)};
        if (errno == EAGAIN || errno == EINTR) return std::nullopt;
        return SocketFailure();
    }

    std::string request_;
    Clock::time_point deadline_;
    std::future<Address> address_;
    FileDescriptor socket_;
};

}  // namespace

std::unique_ptr<NetworkExchange> SystemNetwork::Send(const Datagram& datagram) {
    return std::make_unique<UdpExchange>(datagram);
}

}  // namespace Tarvo
