#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace Tarvo {

namespace CloudServices {

inline constexpr const char* PRODUCTION = "production";

/// Starts the cloud services and calls `onDone` once they answer. A failure is no reason to stop,
/// as nothing reads what they answer, so it passes unnoticed.
void Initialize(const std::string& environment, Action onDone = {});

}  // namespace CloudServices

/// Starts the cloud services before the first frame of the scene that holds it.
class InitializeCloudServices : public Component {
public:
    std::string environment = CloudServices::PRODUCTION;

private:
    void OnBeforeFirstFrame() override { CloudServices::Initialize(environment); }
};

}  // namespace Tarvo
