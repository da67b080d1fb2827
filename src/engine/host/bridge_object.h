#pragma once

#include <memory>
#include <string>

namespace Tarvo {

/// An object of the system's application framework, such as the running activity, reached by the
/// names of its methods. Dropping the handle releases it.
class BridgeObject {
public:
    virtual ~BridgeObject() = default;

    /// Each throws `std::runtime_error` where the object has no such method, as a failed call does.
    virtual std::unique_ptr<BridgeObject> CallObject(const std::string& method) = 0;
    virtual std::string CallText(const std::string& method) = 0;
};

}  // namespace Tarvo
