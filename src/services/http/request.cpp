#include "services/http/request.h"

#include "core/device/engine_util.h"
#include "core/json/json.h"
#include "core/text/format_error.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "core/time/time_util.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/draw/pictures/image_file.h"
#include "engine/host/host.h"
#include "engine/routine/waits.h"
#include "services/http/exchange.h"
#include "services/http/request_manager.h"
#include "storage/prefs/aes_cipher.h"
#include "storage/prefs/convert_util.h"

namespace Tarvo {
namespace {

using HttpError = Request::HttpError;

constexpr int MAX_ID = 1000;
constexpr std::size_t SHORTEST_OTHER_ADDRESS = 10;
constexpr float UNLIMITED_RETRY_PAUSE = 1;

std::string TextOf(HttpError error) {
    return std::to_string(static_cast<int>(error));
}

HttpError ErrorOf(std::string_view description) {
    using enum Request::HttpError;
    const std::optional<int> code = TryParse<int>(description.substr(0, 3));
    for (const HttpError known : {Unknown, Offline, Maintenance, Unauthorized, Forbidden,
                                  RequestTimeout, ServiceUnavailable}) {
        if (code == static_cast<int>(known)) return known;
    }
    return InternalServerError;
}

/// None for a text that does not decipher or parse.
JsonValue ReadJson(const std::string& text, bool isEnciphered) {
    const auto read = [](std::string_view plain) {
        return plain.starts_with('{') ? Json::Deserialize(plain) : JsonValue();
    };
    try {
        return isEnciphered ? read(ConvertUtil::DecryptData(text, {}, false)) : read(text);
    } catch (const CipherError&) {
        return {};
    } catch (const FormatError&) {
        return {};
    }
}

/// Answers can be long, and are trimmed without a copy.
std::string TrimmedInPlace(std::string text) {
    const std::string_view kept = Strings::Trim(text);
    const auto start = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(start + kept.size());
    text.erase(0, start);
    return text;
}

std::string EntryText(const JsonMap& answer, std::string_view key) {
    const JsonValue* entry = answer.Find(key);
    return entry ? entry->ToString() : std::string();
}

}  // namespace

Request& Request::SetFormData(std::optional<WebForm> form) {
    if (form) method_ = HttpMethod::Post;
    return Set(formData_, std::move(form));
}

void Request::Retry(bool forceRetry) {
    if (!std::exchange(awaitsRetry_, false)) return;
    if (!forceRetry) return Fail(error_);

    // These let the server recognise a request that it may have carried out already.
    if (formData_ && error_ == HttpError::RequestTimeout && retryCount_ == 1) {
        formData_->AddField("FZE", 1)
            .AddField("FZERT", NumberText(static_cast<float>(reqTime_)))
            .AddField("FZEUT", NumberText(reqTimeUTC_));
    }
    run_ = StartRoutine(ProcRequest(true));
}

void Request::Kill() {
    awaitsRetry_ = false;
    run_.Stop();
    DestroyNow();
}

void Request::OnBeforeFirstFrame() {
    reqId_ = lastId_ = (lastId_ + 1) % (MAX_ID + 1);
    BuildForm();
    run_ = StartRoutine(ProcRequest(false));
}

void Request::BuildForm() {
    if (method_ == HttpMethod::Post && !formData_) {
        formData_.emplace().AddField("_now", DateTime::UtcNow().ToString());
    }
    if (!formData_) return;
    formData_->AddField("ZRI", reqId_);
    if (secure_) formData_ = formData_->Secured();
}

Routine Request::ProcRequest(bool isDeferred) {
    // An owner that always says yes would otherwise recurse without end while offline.
    if (isDeferred) co_await NextFrame();
    for (;;) {
        const std::optional<std::string> errorText = co_await Attempt();
        if (!errorText || !ProcError(*errorText)) co_return;
        if (retryLimit_ == NO_RETRY_LIMIT) co_await RealSeconds(UNLIMITED_RETRY_PAUSE);
    }
}

RoutineOf<std::optional<std::string>> Request::Attempt() {
    ++retryCount_;
    if (!EngineUtil::CanUseInternet()) co_return TextOf(HttpError::Offline);
    if (!url_.starts_with("http") && url_.size() < SHORTEST_OTHER_ADDRESS) {
        co_return TextOf(HttpError::Unknown);
    }

    isFontBundle_ = url_.find("/font/") != url_.npos;
    reqTimeUTC_ = TimeUtil::GetTimeStamp64();
    reqTime_ = Time::real();
    const WebForm* form =
        formData_ && responseType_ != ResponseType::Texture ? &*formData_ : nullptr;
    auto sent = AnswerOf(Host::current().network().Send(
        MessageFor(url_, form, TimeOut(), MaxAnswerSize(), headers_)));
    NetworkAnswer answer = co_await sent;
    NoteRefusal(answer, url_);
    if (!answer.error.empty()) {
        co_return EngineUtil::CanUseInternet() ? answer.error : TextOf(HttpError::Offline);
    }

    if (responseType_ == ResponseType::AssetArchive) {
        // Loading one is no network error, and trying again would not mend it.
        errorDescription_ = fmt::format("Asset archives are not supported (version {})", cache_);
        Log::Error("[TARVO::Request] {}: {}", errorDescription_, url_);
        Fail(HttpError::Unknown);
    } else if (responseType_ == ResponseType::Byte) {
        RecordLatency();
        Succeed(answer.body);
    } else if (responseType_ == ResponseType::Texture) {
        const std::optional<Image> image = DecodeImage(answer.body);
        if (!image) co_return "The answer is no picture";
        RecordLatency();
        Succeed(std::make_shared<Texture>(*image));
    } else if (answer.body.empty()) {
        co_return TextOf(HttpError::Unknown);
    } else if (responseType_ == ResponseType::Text) {
        RecordLatency();
        Succeed(TrimmedInPlace(std::move(answer.body)));
    } else {
        Routine reading = ProcJson(TrimmedInPlace(std::move(answer.body)));
        co_await reading;
    }
    co_return std::nullopt;
}

std::chrono::seconds Request::TimeOut() const {
    if (responseType_ != ResponseType::AssetArchive) return TIME_OUT;
    return isFontBundle_ ? TIME_OUT_FONT_BUNDLE : TIME_OUT_BUNDLE;
}

std::size_t Request::MaxAnswerSize() const {
    switch (responseType_) {
        case ResponseType::Texture: return AnswerLimit::PICTURE;
        case ResponseType::Text: return AnswerLimit::TEXT;
        case ResponseType::Json: return AnswerLimit::JSON;
        default: return AnswerLimit::BYTES;
    }
}

Routine Request::ProcJson(std::string text) {
    const JsonValue document = ReadJson(text, secure_);
    const auto* answer = document.As<JsonMap>();
    if (!answer) co_return ProcParseError();

    co_await EndOfFrame();
    RecordLatency(TryParse<int64_t>(EntryText(*answer, "_tm")).value_or(0));
    const std::string refusal = EntryText(*answer, "error");
    if (refusal.empty()) {
        Succeed(*answer);
    } else {
        Fail(refusal == "1" ? HttpError::Unauthorized : HttpError::InternalServerError);
    }
}

bool Request::ProcError(std::string_view errorText) {
    using enum Request::HttpError;
    LogWarning("ProcError");
    errorDescription_ = Strings::Trim(errorText);
    error_ = ErrorOf(errorDescription_);

    const bool failsAtOnce = isFontBundle_ || error_ == Unauthorized || error_ == Forbidden;
    const bool mayRetry =
        !failsAtOnce && (retryLimit_ == NO_RETRY_LIMIT || retryCount_ < retryLimit_);
    const bool mayAsk = mayRetry || error_ == Offline || error_ == RequestTimeout;
    if (onRetryConfirm_ && !failsAtOnce && mayAsk) {
        awaitsRetry_ = true;
        onRetryConfirm_(*this);
        return false;
    }
    if (!mayRetry) Fail(error_);
    return mayRetry;
}

void Request::ProcParseError() {
    LogWarning("ProcParseError");
    Fail(HttpError::InternalServerError);
}

void Request::LogWarning(std::string_view step) const {
    Log::Warning("[TARVO::Request] {}(id={}):: url = {}", step, reqId_, url_);
}

void Request::RecordLatency(int64_t serverTime) const {
    RequestManager::AddLatency(url_, reqTimeUTC_, static_cast<float>(Time::real() - reqTime_),
                               serverTime);
}

template <class Value>
void Request::Succeed(const Value& value) {
    Destroy();
    if (auto* onSuccess = std::get_if<Callback<const Value&>>(&onSuccess_))
        onSuccess->CallOnce(value);
}

void Request::Fail(HttpError error) {
    error_ = error;
    Destroy();
    onFailure_.CallOnce(error);
}

}  // namespace Tarvo
