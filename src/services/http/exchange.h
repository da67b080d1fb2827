#pragma once

#include "engine/host/network.h"
#include "engine/routine/routine.h"

namespace Tarvo {

class WebForm;

/// A POST of the form or, without one, a GET.
HttpMessage MessageFor(std::string url, const WebForm* form, std::chrono::seconds timeout,
                       HttpHeaders headers = {});

/// Whether the address is one of the web, rather than a file or another scheme.
bool IsWebAddress(std::string_view url);

/// Polls the exchange once a frame until it has ended. Stopping the routine abandons it.
RoutineOf<NetworkAnswer> AnswerOf(std::unique_ptr<NetworkExchange> exchange);

}  // namespace Tarvo
