#pragma once

#include <cstdint>
#include <variant>

#include "engine/base/callback.h"
#include "engine/draw/pictures/texture.h"
#include "engine/host/network.h"
#include "engine/routine/routine_handle.h"
#include "engine/scene/component.h"
#include "services/http/web_form.h"

namespace Tarvo {

class JsonMap;

/// One HTTP exchange with its retries, made by `RequestManager`. It can be set up until its first
/// frame, then calls either its success or its failure callback, once, and destroys itself.
class Request : public Component {
public:
    enum class HttpMethod { Get, Post };
    /// This game ships no asset archives: one is downloaded, and then fails to load.
    enum class ResponseType { AssetArchive, Byte, Texture, Text, Json };
    enum class HttpError {
        Unknown = 0,
        Offline = 1,
        Maintenance = 2,
        Unauthorized = 401,
        Forbidden = 403,
        RequestTimeout = 408,
        InternalServerError = 500,
        ServiceUnavailable = 503,
    };

    /// For bytes as well as text.
    using OnText = Callback<const std::string&>;
    using OnTexture = Callback<const TexturePtr&>;
    using OnJson = Callback<const JsonMap&>;
    using OnFailure = Callback<HttpError>;
    using OnRetryConfirm = Callback<Request&>;

    static constexpr std::chrono::seconds TIME_OUT{37};
    /// For asset archives, and those of fonts.
    static constexpr std::chrono::seconds TIME_OUT_BUNDLE{87};
    static constexpr std::chrono::seconds TIME_OUT_FONT_BUNDLE{120};
    static constexpr int NO_RETRY_LIMIT = -1;

    /// Ids count from 1 to 1000, and then from 0.
    static int getLastRequestID() { return lastId_; }

    Request& SetUrl(std::string url) { return Set(url_, std::move(url)); }
    Request& SetHttpMethod(HttpMethod method) { return Set(method_, method); }
    /// A secure request enciphers its form and deciphers its JSON answer.
    Request& SetSecureMode(bool secure) { return Set(secure_, secure); }
    Request& SetResponseType(ResponseType type) { return Set(responseType_, type); }
    /// A form makes the request a POST.
    Request& SetFormData(std::optional<WebForm> form);
    Request& SetHeaders(HttpHeaders headers) { return Set(headers_, std::move(headers)); }
    Request& SetCacheVersion(int version) { return Set(cache_, version); }
    /// The most attempts; there is always one.
    Request& SetRetryLimit(int limit) { return Set(retryLimit_, limit); }
    /// Only a callback that suits the response type is called.
    template <class Value>
    Request& SetSuccessCallback(Callback<const Value&> callback) {
        onSuccess_ = std::move(callback);
        return *this;
    }
    Request& SetFailureCallback(OnFailure callback) { return Set(onFailure_, std::move(callback)); }
    /// It is asked before each retry, and after being offline or a status of 408 whatever the
    /// limit. The request then waits for `Retry`.
    Request& SetRetryConfirmCallback(OnRetryConfirm callback) {
        return Set(onRetryConfirm_, std::move(callback));
    }

    /// The owner's answer to the retry question: tries again in the next frame, or fails.
    void Retry(bool forceRetry);

    /// Ends the request at once, without any callback.
    void Kill();

    /// The attempts made so far.
    int retryCount() const { return retryCount_; }
    HttpError error() const { return error_; }
    /// The address names an archive of fonts, which is never tried again.
    bool isFontBundle() const { return isFontBundle_; }
    const std::string& errorDescription() const { return errorDescription_; }

protected:
    void OnBeforeFirstFrame() override;

private:
    template <class T>
    Request& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    void BuildForm();
    Routine ProcRequest(bool isDeferred);
    /// Gives the error text, or none when the answer has been handed over.
    RoutineOf<std::optional<std::string>> Attempt();
    std::chrono::seconds TimeOut() const;
    std::size_t MaxAnswerSize() const;
    Routine ProcJson(std::string text);
    /// Answers whether to try again unasked.
    bool ProcError(std::string_view errorText);
    void ProcParseError();
    void LogWarning(std::string_view step) const;
    void RecordLatency(int64_t serverTime = 0) const;
    template <class Value>
    void Succeed(const Value& value);
    void Fail(HttpError error);

    static inline int lastId_ = 0;

    int reqId_ = 0;
    int retryCount_ = 0;
    int retryLimit_ = 3;
    int64_t reqTimeUTC_ = 0;
    double reqTime_ = 0;
    HttpMethod method_ = HttpMethod::Get;
    bool secure_ = false;
    ResponseType responseType_ = ResponseType::AssetArchive;
    std::string url_;
    std::optional<WebForm> formData_;
    HttpHeaders headers_;
    int cache_ = 0;
    bool isFontBundle_ = false;
    OnRetryConfirm onRetryConfirm_;
    OnFailure onFailure_;
    std::variant<OnText, OnTexture, OnJson> onSuccess_;
    HttpError error_ = HttpError::Unknown;
    std::string errorDescription_;
    RoutineHandle run_;
    bool awaitsRetry_ = false;
};

}  // namespace Tarvo
