#pragma once

#include "core/singletons/singleton_mb.h"
#include "services/http/request.h"

namespace Tarvo {

/// What a request may have besides its address and callbacks.
struct RequestOptions {
    /// By default POST for JSON and GET for the rest; always POST with `data`.
    std::optional<Request::HttpMethod> method;
    std::optional<WebForm> data;
    HttpHeaders headers;
    bool secure = false;
    int retry = 0;
    Request::OnRetryConfirm retryConfirm;
};

/// One round trip.
struct LatencyInfo {
    std::string url;
    /// Unix seconds, here and as a JSON answer gave them.
    int64_t requestTime = 0;
    int64_t requestTimeServer = 0;
    /// Milliseconds.
    int latency = 0;
};

/// Makes requests, which live on its object and so outlast scene changes, and logs their times.
class RequestManager : public SingletonMB<RequestManager> {
public:
    static inline bool useRecordRTT = false;

    static Request& GetByte(std::string url, Request::OnText success,
                            Request::OnFailure failure = {}, RequestOptions options = {});
    static Request& GetTexture(std::string url, Request::OnTexture success,
                               Request::OnFailure failure = {}, RequestOptions options = {});
    /// The text is trimmed, and an empty body is an error.
    static Request& GetText(std::string url, Request::OnText success,
                            Request::OnFailure failure = {}, RequestOptions options = {});
    /// An answer with an "error" entry that is not empty is a failure.
    static Request& GetJson(std::string url, Request::OnJson success,
                            Request::OnFailure failure = {}, RequestOptions options = {});
    static Request& GetAssetArchive(std::string url, int version, Request::OnText success,
                                    Request::OnFailure failure = {},
                                    Request::OnRetryConfirm retryConfirm = {});

    /// Does nothing unless `useRecordRTT` is set.
    static void AddLatency(std::string url, int64_t reqTimeUTC, float seconds, int64_t serverTime);
    /// The log as "time,server time,milliseconds,address" entries joined by "@". It is then empty.
    static std::string GetLatency();

private:
    static inline std::vector<LatencyInfo> latencyList_;
};

}  // namespace Tarvo
