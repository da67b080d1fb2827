#pragma once

/// The achievement counters by hash. Changes stay in memory until `Flush`.
namespace Tarvo::AchieveStore {

/// Replaces the counters with the stored ones. A piece that does not parse is logged and left out.
void Load();
void Init();
void Flush();
void Clear();

bool Has(int hash);
/// 0 for a hash that has no counter.
int Get(int hash);
/// Both return the new value.
int Set(int hash, int value);
int Incr(int hash, int amount);

}  // namespace Tarvo::AchieveStore
