#pragma once

#include <deque>

#include "core/singletons/singleton_mb.h"
#include "core/singletons/singleton_so.h"
#include "core/time/date_time.h"
#include "engine/base/callback.h"
#include "engine/routine/routine_handle.h"

namespace Tarvo {

/// The time servers, in the order in which they are first tried.
struct NTPServers : SingletonSO<NTPServers> {
    std::vector<std::string> globalServers{
        "time.cloudflare.com", "time.google.com",  "time.apple.com",
        "time.windows.com",    "ntp.ubuntu.com",   "time.aws.com",
        "time.facebook.com",   "time1.google.com", "time2.google.com"};
    std::vector<std::string> chinaServers{
        "cn.pool.ntp.org",   "0.cn.pool.ntp.org", "1.cn.pool.ntp.org",
        "2.cn.pool.ntp.org", "3.cn.pool.ntp.org", "0.tw.pool.ntp.org",
        "1.tw.pool.ntp.org", "2.tw.pool.ntp.org", "3.tw.pool.ntp.org"};
    int port = 123;
};

/// The time of day as a time server tells it, which the player cannot wind forward. Servers earn a
/// stored score, so that those that answer are asked first.
class NTPService : public SingletonMB<NTPService> {
public:
    static constexpr const char* NTP_SERVER_SCORE = "_NTP_SERVER_SCORE";
    static constexpr int BASE_SCORE = 100;
    static constexpr int INCR_SCORE = 11;
    static constexpr int DECR_SCORE = 7;
    static constexpr int MAX_SCORE = 9999;

    /// How long a server has to answer, and the pace of the attempts.
    std::chrono::milliseconds timeout = std::chrono::seconds(3);

    /// Loads the scores and ranks the servers. A first `Fetch` does so itself.
    void Init();

    /// Answers at once when the time is known and `forceFetch` is off. Otherwise it asks server
    /// after server until one answers, and an earlier caller that still waits is forgotten.
    void Fetch(Callback<DateTime> onFetched, bool forceFetch = false);

    bool isFetched() const { return isFetched_; }

    /// Local time: the network's when it is known, else the device's.
    DateTime now() const;

    /// Gives up the fetch.
    void Clear();

protected:
    void OnQuit() override { Clear(); }

private:
    void RankServers();
    int& ScoreOf(const std::string& host);
    void StoreScores() const;
    Routine FetchLoop(Callback<DateTime> onFetched);
    Routine AskNextServer();

    /// In the order in which the hosts were first scored.
    std::vector<std::pair<std::string, int>> scores_;
    /// The servers still to try, best first.
    std::deque<std::string> servers_;
    RoutineHandle fetchRoutine_;
    RoutineHandle responseRoutine_;
    bool isFetched_ = false;
    double receivedTime_ = 0;
    DateTime ntpDateTime_;
};

}  // namespace Tarvo
