/*
 * Plays a time server on a loopback UDP socket and checks how the client takes its answers. The
 * fixture binds the socket, points the shared server list at it and shortens the timeout. A test
 * starts a fetch, and the helper then waits for the question, sends a chosen packet and returns
 * the stored scores. Those scores show whether the packet was accepted: in the first test a
 * refusal costs 7 points and a success adds 11.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/base/file_descriptor.h"
#include "services/test_server.h"
#include "services/time/ntp_service.h"
#include "storage/prefs/encrypted_prefs.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;

/// 2030-01-01 00:00:00.5 UTC, or that many whole seconds since 1900, in the 32 bits that wrap.
std::string Packet(char firstByte = 0x1C, std::uint32_t seconds = 0xF4865700) {
    // 0x1C is 00 011 100 in bits: no leap warning, version 3, mode 4 for a server. The time of
    // sending starts at byte 40, with its seconds in network byte order.
    std::string packet = firstByte + std::string(47, 0);
    for (int i = 0; i < 4; ++i) packet[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
    // The fraction of a second starts here; with just its top bit set it is one half.
    packet[44] = '\x80';
    return packet;
}

class NetworkTimeTest : public EngineTest {
protected:
    // The address leaves the port at 0, so the system picks a free one, and getsockname has to
    // follow bind to learn which.
    NetworkTimeTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(server.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(server.get(), reinterpret_cast<sockaddr*>(&address), &size);
        NTPServers::instance().port = ntohs(address.sin_port);
        NTPServers::instance().globalServers = {"127.0.0.1"};
        service.timeout = 500ms;
    }

    static FileDescriptor Socket() {
        // Non-blocking, because a receive that waited would stop the frames in which the client
        // sends its question.
        return FileDescriptor(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0));
    }
    static std::string Scores() { return EncryptedPrefs::GetString(NTPService::NTP_SERVER_SCORE); }

    void RunUntil(const auto& isDone) {
        StepUntil([this] { RunFrames(); }, isDone);
    }

    /// Waits for a question, answers it from `sender`, and gives the scores once they have changed.
    std::string Answer(const std::string& packet, const FileDescriptor& sender) {
        // Filled with ones, so that the zeros expected below must really have been received.
        std::string question(48, 1);
        sockaddr client{};
        socklen_t size = sizeof(client);
        RunUntil(
            [&] { return recvfrom(server.get(), question.data(), 48, 0, &client, &size) == 48; });
        EXPECT_EQ(question, '\x1B' + std::string(47, 0));
        const std::string before = Scores();
        sendto(sender.get(), packet.data(), packet.size(), 0, &client, size);
        // The scores alone aren't enough to wait for: one that is already at its upper bound
        // doesn't change on success, and then the fetched flag ends the wait.
        RunUntil([&] { return Scores() != before || service.isFetched(); });
        return Scores();
    }

    FileDescriptor server = Socket();
    NTPService& service = NTPService::instance();
};

TEST_F(NetworkTimeTest, OnlyAFullServerPacketFromTheAskedServerSetsTheTime) {
    host.device().utcOffset = 9h;
    std::optional<DateTime> told;
    service.Fetch([&](DateTime time) { told = time; });
    // Four refusals follow, from 93 down to 72: a packet one byte short, one with a client's mode
    // 3, one without a time, and a right one sent from another socket.
    EXPECT_EQ(Answer(Packet().substr(0, 47), server), "|127.0.0.1:93");
    EXPECT_EQ(Answer(Packet(0x1B), server), "|127.0.0.1:86");
    EXPECT_EQ(Answer('\x1C' + std::string(47, 0), server), "|127.0.0.1:79");
    EXPECT_EQ(Answer(Packet(), Socket()), "|127.0.0.1:72");
    EXPECT_EQ(service.now(), DateTime::Now());

    EXPECT_EQ(Answer(Packet(), server), "|127.0.0.1:83");
    EXPECT_EQ(service.now().ToString("yyyy-MM-dd HH:mm:ss.f"), "2030-01-01 09:00:00.5");
    RunSeconds(2);
    EXPECT_TRUE(told);
    // Without the flag a known time is told at once, so `told` can be read on the next line. It
    // has moved on by the two seconds run above.
    service.Fetch([&](DateTime time) { told = time; });
    EXPECT_EQ(told->ToString("HH:mm:ss"), "09:00:02");

    service.Fetch([&](DateTime time) { told = time; }, true);
    // 2040 lies past the wrap of the 32-bit count in 2036: 4417977600 - 4294967296 = 123010304,
    // which is 0x0754FD00. The client must add the lost span back.
    EXPECT_EQ(Answer(Packet(0x1C, 0x0754FD00), server), "|127.0.0.1:94");
    EXPECT_EQ(service.now().ToString("yyyy-MM-dd HH:mm:ss.f"), "2040-01-01 09:00:00.5");
}

TEST_F(NetworkTimeTest, TheBestServerIsAskedFirstAndScoresStayInBounds) {
    NTPServers::instance().globalServers = {"127.0.0.2", "127.0.0.1"};
    // Entries that aren't a server with a number are dropped. The bounds are -9999 and 9999, so
    // 9995 + 11 ends at 9999, and -9995 - 7 ends at -9999.
    EncryptedPrefs::SetString(NTPService::NTP_SERVER_SCORE,
                              "|junk|a:b|:4|127.0.0.2:-9995|127.0.0.1:9995");
    service.Fetch({});
    EXPECT_EQ(Answer(Packet(), server), "|127.0.0.2:-9995|127.0.0.1:9999");
    service.Fetch({}, true);
    EXPECT_FALSE(service.isFetched());
    EXPECT_EQ(Answer(Packet(), server), "|127.0.0.2:-9999|127.0.0.1:9999");
}

TEST_F(NetworkTimeTest, NobodyIsAskedOfflineAndAQuitInMidExchangeIsClean) {
    host.device().online = false;
    service.Fetch({});
    RunSeconds(2);
    char byte = 0;
    // Offline, two seconds pass without a datagram, so the receive fails for want of data.
    EXPECT_LT(recv(server.get(), &byte, 1, 0), 0);
    host.device().online = true;
    // The question arrives once the device is online, cut to the one byte asked for. It stays
    // unanswered, so the fixture is torn down in mid-exchange.
    RunUntil([&] { return recv(server.get(), &byte, 1, 0) == 1; });
}

}  // namespace
}  // namespace Tarvo
