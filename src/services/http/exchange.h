#pragma once

#include "engine/host/network.h"
#include "engine/routine/routine.h"

namespace Tarvo {

class WebForm;

/// The longest answers that are read, by what they hold. A longer one fails unread.
namespace AnswerLimit {
/// A text, which in this game is the promotion catalogue: a few hundred games in some hundred
/// bytes each.
inline constexpr std::size_t TEXT = 256 << 10;
/// A JSON answer of the request layer holds a few fields.
inline constexpr std::size_t JSON = 256 << 10;
/// A thumbnail, banner or pop-up picture.
inline constexpr std::size_t PICTURE = 4 << 20;
/// A promotion clip lasts a few seconds.
inline constexpr std::size_t CLIP = 16 << 20;
/// Bytes of no known kind, and asset archives.
inline constexpr std::size_t BYTES = 16 << 20;
/// The report server answers with a word, and only whether there is one counts.
inline constexpr std::size_t REPORT = 4 << 10;
}  // namespace AnswerLimit

/// A POST of the form or, without one, a GET.
HttpMessage MessageFor(std::string url, const WebForm* form, std::chrono::seconds timeout,
                       std::size_t maxAnswerSize, HttpHeaders headers = {});

/// Whether the address is one of the web, rather than a file or another scheme.
bool IsWebAddress(std::string_view url);

/// Polls the exchange once a frame until it has ended. Stopping the routine abandons it.
RoutineOf<NetworkAnswer> AnswerOf(std::unique_ptr<NetworkExchange> exchange);

/// Logs the answer when it was refused for its length.
void NoteRefusal(const NetworkAnswer& answer, std::string_view url);

}  // namespace Tarvo
