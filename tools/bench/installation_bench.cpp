#include <benchmark/benchmark.h>

#include "engine/base/shipped_files.h"
#include "platform/system/environment.h"
#include "platform/system/installation.h"

namespace Tarvo {
namespace {

/// The start's check of the built assets: every listed file looked at, the atlases' texts read.
void InstallationCheck(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) CheckInstallation(Environment::AssetFolder());
}
BENCHMARK(InstallationCheck)->Unit(benchmark::kMillisecond);

/// What checking every digest would add to the start: each shipped file read whole and digested.
/// The game digests each only as it first reads it.
void EveryShippedDigest(benchmark::State& state) {
    const ShippedFiles list(Environment::AssetFolder());
    std::uintmax_t bytes = 0;
    for (const ShippedFile& file : list.files()) bytes += file.size;
    for ([[maybe_unused]] auto _ : state) {
        for (const ShippedFile& file : list.files()) benchmark::DoNotOptimize(list.Read(file));
    }
    state.counters["MiB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(EveryShippedDigest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tarvo
