#include "services/http/request_manager.h"

#include <cmath>
#include <utility>

#include "core/text/url_escape.h"

namespace Tarvo {
namespace {

using HttpMethod = Request::HttpMethod;
using ResponseType = Request::ResponseType;

template <class Value>
Request& Build(ResponseType type, std::string url, Callback<const Value&> success,
               Request::OnFailure failure, RequestOptions options) {
    const HttpMethod usual = type == ResponseType::Json ? HttpMethod::Post : HttpMethod::Get;
    auto& request = RequestManager::instance().object().Add<Request>();
    return request.SetResponseType(type)
        .SetUrl(std::move(url))
        .SetHttpMethod(options.method.value_or(usual))
        .SetFormData(std::move(options.data))
        .SetHeaders(std::move(options.headers))
        .SetSecureMode(options.secure)
        .SetRetryLimit(options.retry)
        .SetRetryConfirmCallback(std::move(options.retryConfirm))
        .SetFailureCallback(std::move(failure))
        .SetSuccessCallback(std::move(success));
}

}  // namespace

Request& RequestManager::GetByte(std::string url, Request::OnText success,
                                 Request::OnFailure failure, RequestOptions options) {
    return Build(ResponseType::Byte, std::move(url), std::move(success), std::move(failure),
                 std::move(options));
}

Request& RequestManager::GetTexture(std::string url, Request::OnTexture success,
                                    Request::OnFailure failure, RequestOptions options) {
    return Build(ResponseType::Texture, std::move(url), std::move(success), std::move(failure),
                 std::move(options));
}

Request& RequestManager::GetText(std::string url, Request::OnText success,
                                 Request::OnFailure failure, RequestOptions options) {
    return Build(ResponseType::Text, std::move(url), std::move(success), std::move(failure),
                 std::move(options));
}

Request& RequestManager::GetJson(std::string url, Request::OnJson success,
                                 Request::OnFailure failure, RequestOptions options) {
    return Build(ResponseType::Json, std::move(url), std::move(success), std::move(failure),
                 std::move(options));
}

Request& RequestManager::GetAssetArchive(std::string url, int version, Request::OnText success,
                                         Request::OnFailure failure,
                                         Request::OnRetryConfirm retryConfirm) {
    return Build(ResponseType::AssetArchive, std::move(url), std::move(success), std::move(failure),
                 {.retry = 3, .retryConfirm = std::move(retryConfirm)})
        .SetCacheVersion(version);
}

void RequestManager::AddLatency(std::string url, int64_t reqTimeUTC, float seconds,
                                int64_t serverTime) {
    if (!useRecordRTT) return;
    latencyList_.push_back(
        {std::move(url), reqTimeUTC, serverTime, static_cast<int>(std::floor(seconds * 1000))});
}

std::string RequestManager::GetLatency() {
    std::string text;
    for (const LatencyInfo& info : std::exchange(latencyList_, {})) {
        text += fmt::format("{}{},{},{},{}", text.empty() ? "" : "@", info.requestTime,
                            info.requestTimeServer, info.latency, EscapeUrl(info.url));
    }
    return text;
}

}  // namespace Tarvo
