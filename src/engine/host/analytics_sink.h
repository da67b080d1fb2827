#pragma once

#include <functional>
#include <string_view>

namespace Tarvo {

/// Where analytics events and crash reports go.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    /// Takes one record, a line of JSON. Safe from any thread, and never fails its caller.
    virtual void Append(std::string_view record) = 0;

    /// Makes sure that what the crash log needs is in place, and then, on the main thread, hands
    /// `onDone` a status: 0 when all is there.
    virtual void CheckAndFixDependencies(std::function<void(int status)> onDone) = 0;
};

}  // namespace Tarvo
