#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class IRandomNumberGenerator;

/// Logs, before its first frame, how fast each generator is and how often it repeats a value.
class TestPRNG : public Component {
public:
    /// The values drawn from each generator.
    int count = 1'000'000;
    /// The seconds that count as 100 %; while negative, the next run sets it.
    float maxTime = -1;

    /// One generator's run, which ends early at a value of 0.
    void Measure(IRandomNumberGenerator&& generator);

protected:
    void OnBeforeFirstFrame() override;
};

}  // namespace Tarvo
