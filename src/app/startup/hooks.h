#pragma once

namespace Tarvo {

/// Connects the few calls that go from a lower folder to a higher one.
void ConnectHooks();

}  // namespace Tarvo
