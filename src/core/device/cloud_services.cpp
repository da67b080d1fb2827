#include "core/device/cloud_services.h"

#include <memory>

#include "engine/host/device.h"
#include "engine/host/host.h"

namespace Tarvo::CloudServices {

// What the waiting code throws, when the answer comes at once, goes on to its caller.
void Initialize(const std::string& environment, Action onDone) {
    struct Waiting {
        Action onDone;
        bool hasAnswered = false;

        void Answer() {
            if (!std::exchange(hasAnswered, true)) onDone();
        }
    };
    const auto waiting = std::make_shared<Waiting>(Waiting{std::move(onDone)});
    try {
        Host::current().device().InitializeCloudServices(environment,
                                                         [waiting] { waiting->Answer(); });
    } catch (...) {
        if (waiting->hasAnswered) throw;
        waiting->Answer();
    }
}

}  // namespace Tarvo::CloudServices
