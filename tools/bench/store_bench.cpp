#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/files/sqlite_preference_store.h"
#include "platform/files/temp_folder.h"

namespace Tarvo {
namespace {

/// The copy of the last good store, taken when the store opens and when it closes, on a store of
/// as many value and digest pairs as the argument. An hour of the bot's play leaves 70 or so.
void StoreCopy(benchmark::State& state) {
    const TempFolder folder;
    SqlitePreferenceStore store(folder.path());
    for (int pair = 0; pair < state.range(0); ++pair) {
        const std::string key = fmt::format("_KEY_OF_A_VALUE_{}", pair);
        store.SetString(key, fmt::format("{:040}", pair));
        store.SetString(key + "_dbl_qx", fmt::format("{:032x}", pair));
    }
    store.Close();
    PreferenceFile file(folder.path() / "prefs.db");
    for ([[maybe_unused]] auto _ : state) file.CopyTo(folder.path() / "prefs.db.backup");
    state.counters["KiB"] =
        double(std::filesystem::file_size(folder.path() / "prefs.db.backup")) / 1024;
}
BENCHMARK(StoreCopy)->Arg(75)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tarvo
