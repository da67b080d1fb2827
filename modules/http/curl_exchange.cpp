/*
 * Runs one request through libcurl in small steps. The constructor sets up the handles, options
 * and headers; each Poll then does what can be done at once and returns nothing until the transfer
 * has ended. Receive gathers the body meanwhile, and Answer turns the outcome into the result. A
 * request refused during construction is never performed, because Poll returns the refusal first.
 */
#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/network/system_network.h"

namespace Tarvo {
namespace {

constexpr long MAX_REDIRECTS = 32;
constexpr long FIRST_ERROR_STATUS = 400;

/// One transfer on a multi handle of its own, so that it depends on nothing that could end first.
class HttpExchange final : public NetworkExchange {
public:
    explicit HttpExchange(const HttpMessage& message) : maxAnswerSize_(message.maxAnswerSize) {
        if (!easy_ || !multi_) {
            refusal_ = "The HTTP client cannot be started";
            return;
        }
        SetOptions(message);
        for (const auto& [name, value] : message.headers)
            AddHeader(fmt::format("{}: {}", name, value));
        // A name with nothing after the colon makes libcurl leave out its own Expect header, so
        // that a larger body does not wait for the server's interim reply.
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, headers_);
        curl_multi_add_handle(multi_, easy_);
    }

    ~HttpExchange() override {
        // The easy handle leaves the multi handle before either is cleaned up. It only points at
        // the header list, so the list is freed last.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    // The easy handle keeps this object's address for Receive, so a copy would share handles that
    // write to the first object.
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    std::optional<NetworkAnswer> Poll() override {
        if (!refusal_.empty()) return NetworkAnswer{.error = refusal_};
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK) {
            return NetworkAnswer{.error = curl_multi_strerror(code)};
        }
        // libcurl hands out the end of a transfer once, so the answer is returned by a single Poll
        // and later ones find nothing.
        const CURLMsg* done = curl_multi_info_read(multi_, &count);
        return done ? std::optional(Answer(done->data.result)) : std::nullopt;
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& exchange = *static_cast<HttpExchange*>(target);
        // With a limit of 10 and 8 bytes held, 2 more are accepted and 3 are not. Returning 0 for
        // a chunk that is not empty makes libcurl stop with a write error, which isTooLong_ lets
        // Answer tell from others.
        if (exchange.body_.size() + count > exchange.maxAnswerSize_) {
            exchange.isTooLong_ = true;
            return 0;
        }
        exchange.body_.append(bytes, count);
        return count;
    }

    // The option call is variadic, so the value must already have the exact type that libcurl
    // reads: hence 1L and the casts.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }

    void SetOptions(const HttpMessage& message) {
        Set(CURLOPT_URL, message.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A file URL can be requested directly, but no redirect may lead to one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(message.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a transfer would wait for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A declared length refuses the answer before its body comes.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxAnswerSize_));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (!message.body) return;
        // The size goes first because the next option copies the body at once and would otherwise
        // stop at its first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body->size()));
        Set(CURLOPT_COPYPOSTFIELDS, message.body->data());
    }

    void AddHeader(const std::string& line) {
        if (line.find_first_of("\r\n") != line.npos) refusal_ = "A header holds a line break";
        headers_ = curl_slist_append(headers_, line.c_str());
    }

    NetworkAnswer Answer(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        // An error status outranks the transfer's own result, and the body received with it is
        // kept unless it was cut off.
        if (status >= FIRST_ERROR_STATUS) {
            if (isTooLong_) body_.clear();
            return {status, std::move(body_), fmt::format("{} HTTP status error", status)};
        }
        if (isTooLong_ || result == CURLE_FILESIZE_EXCEEDED) {
            return {.status = status,
                    .error = fmt::format("The answer is longer than {} bytes", maxAnswerSize_),
                    .isTooLong = true};
        }
        if (result != CURLE_OK) return {status, {}, curl_easy_strerror(result)};
        return {status, std::move(body_), {}};
    }

    std::size_t maxAnswerSize_;
    bool isTooLong_ = false;
    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
    /// Why nothing is sent at all.
    std::string refusal_;
};

}  // namespace
}  // namespace Tarvo

/// The caller owns the exchange.
extern "C" Tarvo::NetworkExchange* TarvoSendHttp(const Tarvo::HttpMessage& message) {
    return new Tarvo::HttpExchange(message);
}
