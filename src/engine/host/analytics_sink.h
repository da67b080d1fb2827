#pragma once

#include <string_view>

namespace Tarvo {

/// Where analytics events and crash reports go.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    /// Takes one record, a line of JSON. Safe from any thread, and never fails its caller.
    virtual void Append(std::string_view record) = 0;
};

}  // namespace Tarvo
