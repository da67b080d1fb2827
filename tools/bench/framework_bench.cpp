/*
 * Measures two small parts by themselves: a relay that calls four listeners, and a pool that hands
 * out an object and takes it back.
 */
#include "bench/allocation_counter.h"
#include "bench/bench_engine.h"
#include "core/messaging/relay.h"
#include "core/pools/object_pool.h"

namespace Tarvo {
namespace {

void RelayDispatch(benchmark::State& state) {
    Relay<int> relay;
    int sum = 0;
    for (int i = 0; i < 4; ++i) relay.AddListener([&sum](int value) { sum += value; });

    const AllocationCounter allocations(state);
    // Starting from 0, the sum stays 0, so it cannot overflow however many rounds are run.
    for ([[maybe_unused]] auto _ : state) relay.Dispatch(sum & 1);
}
BENCHMARK(RelayDispatch);

void WarmPoolSpawn(benchmark::State& state) {
    const BenchEngine game;
    const Template crate("Crate",
                         [](SceneObject& root) { root.AddChild("Face").Add<Component>(); });
    SceneObject& board = SceneObject::Create("Board");
    ObjectPool::CreatePool(crate, 30);
    const auto spawnAndRecycle = [&] { ObjectPool::Recycle(ObjectPool::Spawn(crate, &board)); };
    // One round beforehand keeps what only a first spawn does out of the count.
    spawnAndRecycle();

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto _ : state) spawnAndRecycle();
}
BENCHMARK(WarmPoolSpawn);

}  // namespace
}  // namespace Tarvo
