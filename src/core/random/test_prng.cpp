/*
 * Times generators over up to `count` draws and logs their speed against a shared reference, with
 * the share of repeated values. While `maxTime` is negative, the first run sets that reference, so
 * the order in `OnBeforeFirstFrame` makes `EngineRandom` the 100 %.
 */
#include "core/random/test_prng.h"

#include <algorithm>
#include <chrono>

#include "core/random/generators.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Tarvo {

void TestPRNG::Measure(IRandomNumberGenerator&& generator) {
    using Clock = std::chrono::steady_clock;
    if (count <= 0) return;
    std::vector<float> values(count);

    const Clock::time_point start = Clock::now();
    auto end = values.begin();
    while (end != values.end() && (*end = generator.Next()) > 0) ++end;
    const float seconds = std::chrono::duration<float>(Clock::now() - start).count();

    const std::string generatorName = ShortTypeName(typeid(generator));
    if (end != values.end()) Log::Info("{}", generatorName);
    if (maxTime < 0) maxTime = seconds;
    std::sort(values.begin(), end);
    // `std::unique` drops only equal neighbours, hence the sort. Draws of 0.5, 0.25, 0.5 and 0.75
    // leave 3 of 4, a repeat of 25 %.
    const auto distinct = static_cast<double>(std::unique(values.begin(), end) - values.begin());
    Log::Info(" - {}: {:.2f}% / repeat={:.2f}%", generatorName, 100 * seconds / maxTime,
              100 * (1 - distinct / count));
}

void TestPRNG::OnBeforeFirstFrame() {
    Measure(EngineRandom());
    Measure(SystemRandom());
    Measure(MersenneTwister());
    Measure(Xor128());
    Measure(XorshiftPlus());
}

}  // namespace Tarvo
