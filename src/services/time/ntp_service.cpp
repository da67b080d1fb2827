/*
 * Asks time servers over NTP for the time of day and carries it forward with the engine's clock.
 * Fetch starts FetchLoop, which wakes once per `timeout` and starts AskNextServer if none is
 * running; that one sends a packet, adjusts the server's score and, on a valid answer, sets the
 * time and `isFetched_`, which ends the loop. RankServers refills `servers_` from the scores,
 * which are kept in encrypted prefs between runs.
 */
#include "services/time/ntp_service.h"

#include <algorithm>

#include "core/device/engine_util.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "engine/base/time.h"
#include "engine/host/host.h"
#include "engine/routine/waits.h"
#include "services/http/exchange.h"
#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo {
namespace {

using namespace std::chrono;

constexpr std::size_t PACKET_SIZE = 48;
// The last eight bytes: whole seconds at 40 to 43, the fraction of a second at 44 to 47, both
// big-endian.
constexpr std::size_t TRANSMIT_TIME_AT = 40;
constexpr char VERSION_3_CLIENT = 0x1B;
constexpr int MODE_MASK = 0x07;
constexpr int SERVER_MODE = 4;
constexpr DateTime NTP_EPOCH = DateTime::FromDate(year(1900) / 1 / 1, DateTimeKind::Utc);

std::string RequestPacket() {
    std::string packet(PACKET_SIZE, 0);
    packet[0] = VERSION_3_CLIENT;
    return packet;
}

std::uint64_t BigEndianWord(std::string_view packet, std::size_t at) {
    std::uint64_t word = 0;
    // The bytes must be unsigned, or one of 0x80 and above could be sign-extended over the whole
    // word. The bytes 00 00 01 02 give 258.
    for (const unsigned char byte : packet.substr(at, 4)) word = word << 8 | byte;
    return word;
}

/// Seconds since 1900. The 32 bits wrap on 2036-02-07, so a count whose top bit is clear is of the
/// next era: this reads the years 1968 to 2104.
seconds SecondsSince1900(std::uint64_t word) {
    constexpr std::uint64_t ERA = std::uint64_t{1} << 32;
    constexpr std::uint64_t TOP_BIT = ERA >> 1;
    return seconds(word & TOP_BIT ? word : word + ERA);
}

/// None unless it is a server's full packet with a time in it.
std::optional<DateTime> TransmitTime(std::string_view packet) {
    // The size is tested first, so an empty answer never reaches `packet[0]`.
    if (packet.size() < PACKET_SIZE || (packet[0] & MODE_MASK) != SERVER_MODE) return std::nullopt;
    const std::uint64_t whole = BigEndianWord(packet, TRANSMIT_TIME_AT);
    if (whole == 0) return std::nullopt;
    // The fraction counts in 1/2^32 of a second: 0x80000000 * 1000 >> 32 is 500 ms. The product
    // needs the 64-bit word.
    return NTP_EPOCH + SecondsSince1900(whole) +
           milliseconds(BigEndianWord(packet, TRANSMIT_TIME_AT + 4) * 1000 >> 32);
}

int Bounded(int score) {
    return std::clamp(score, -NTPService::MAX_SCORE, NTPService::MAX_SCORE);
}

}  // namespace

void NTPService::Init() {
    scores_.clear();
    for (const std::string& entry :
         Strings::Split(EncryptedPrefs::GetString(NTP_SERVER_SCORE), "|")) {
        const std::vector<std::string> pieces = Strings::Split(entry, ":");
        // Skips malformed entries, such as an empty one from the bar that StoreScores puts in
        // front.
        if (pieces.size() != 2 || pieces[0].empty()) continue;
        if (const auto score = TryParse<int>(pieces[1])) ScoreOf(pieces[0]) = Bounded(*score);
    }
    RankServers();
}

void NTPService::Fetch(Callback<DateTime> onFetched, bool forceFetch) {
    if (isFetched_ && !forceFetch) return onFetched(now());
    if (scores_.empty()) Init();
    Clear();
    // Until the new answer arrives, `now` falls back to the device's clock, even if a network time
    // was known before.
    isFetched_ = false;
    fetchRoutine_ = StartRoutine(FetchLoop(std::move(onFetched)));
}

DateTime NTPService::now() const {
    if (!isFetched_) return DateTime::Now();
    return ntpDateTime_ + duration_cast<TimeSpan>(duration<double>(Time::real() - receivedTime_));
}

void NTPService::Clear() {
    fetchRoutine_.Stop();
    responseRoutine_.Stop();
}

void NTPService::RankServers() {
    const NTPServers& lists = NTPServers::instance();
    const auto& hosts = EngineUtil::IsChina() ? lists.chinaServers : lists.globalServers;
    // Gives each host an entry before the sort, so that ScoreOf adds nothing to `scores_` while
    // sorting. Equal scores keep the order of the list.
    for (const std::string& host : hosts) ScoreOf(host);
    servers_.assign(hosts.begin(), hosts.end());
    std::ranges::stable_sort(servers_, std::greater(),
                             [this](const std::string& host) { return ScoreOf(host); });
    StoreScores();
}

int& NTPService::ScoreOf(const std::string& host) {
    const auto known = std::ranges::find(scores_, host, &std::pair<std::string, int>::first);
    // The reference holds only until another host is added, as the vector may then move.
    return known != scores_.end() ? known->second : scores_.emplace_back(host, BASE_SCORE).second;
}

void NTPService::StoreScores() const {
    std::string text;
    for (const auto& [host, score] : scores_) text += fmt::format("|{}:{}", host, score);
    EncryptedPrefs::SetString(NTP_SERVER_SCORE, text);
}

Routine NTPService::FetchLoop(Callback<DateTime> onFetched) {
    while (!isFetched_) {
        if (!responseRoutine_.running() && EngineUtil::CanUseInternet()) {
            responseRoutine_ = StartRoutine(AskNextServer());
        }
        // An answer that arrives between two wake-ups is passed on at the next one; `now` adds the
        // time that has passed since.
        co_await RealSeconds(duration<float>(timeout).count());
    }
    onFetched(now());
}

Routine NTPService::AskNextServer() {
    if (servers_.empty()) RankServers();
    if (servers_.empty()) co_return;
    const Datagram question{servers_.front(), NTPServers::instance().port, RequestPacket(),
                            timeout};
    // Taken off before the answer is known, so a silent server is not asked again until the rest
    // have had their turn.
    servers_.pop_front();

    auto asking = AnswerOf(Host::current().network().Send(question));
    const NetworkAnswer answer = co_await asking;
    const std::optional<DateTime> time = TransmitTime(answer.body);
    // Looked up after the wait, during which `scores_` may have grown. From 100, an answer gives
    // 111 and a failure 93.
    int& score = ScoreOf(question.host);
    score = Bounded(score + (time ? INCR_SCORE : -DECR_SCORE));
    StoreScores();
    if (!time) co_return;

    ntpDateTime_ = {time->ticks + DateTime::UtcOffset(), DateTimeKind::Local};
    receivedTime_ = Time::real();
    isFetched_ = true;
}

}  // namespace Tarvo
