#include "services/http/exchange.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "services/http/web_form.h"

namespace Tarvo {

HttpMessage MessageFor(std::string url, const WebForm* form, std::chrono::seconds timeout,
                       std::size_t maxAnswerSize, HttpHeaders headers) {
    if (!form) return {std::move(url), std::nullopt, std::move(headers), timeout, maxAnswerSize};
    const auto isContentType = [](const auto& header) { return header.first == "Content-Type"; };
    if (std::ranges::none_of(headers, isContentType)) {
        headers.emplace_back("Content-Type", form->ContentType());
    }
    return {std::move(url), form->Encode(), std::move(headers), timeout, maxAnswerSize};
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

RoutineOf<NetworkAnswer> AnswerOf(std::unique_ptr<NetworkExchange> exchange) {
    for (;;) {
        if (std::optional<NetworkAnswer> answer = exchange->Poll()) co_return std::move(*answer);
        co_await NextFrame();
    }
}

void NoteRefusal(const NetworkAnswer& answer, std::string_view url) {
    if (answer.isTooLong) Log::Warning("{}, and is refused: {}", answer.error, url);
}

}  // namespace Tarvo
