/*
 * Gathers a snapshot of the game in one JSON map. The fields are read one after the other at the
 * moment of the call, with no frame run in between. The driver supplies only its frame and error
 * counts; the rest comes from the game's shared objects.
 */
#include "driver/state.h"

#include "core/pools/object_pool.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

JsonList ButtonNames() {
    JsonList names;
    // Only the names go out, with any `#2` they carry, because that is what `click` takes to find
    // a button again.
    for (const ReachableButton& button : ReachableButtons()) names.emplace_back(button.name);
    return names;
}

JsonList ToList(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

// Tries the types in turn, so that flags and numbers keep their kind in JSON. A value of any other
// type goes out as its text.
JsonValue ToJson(const DataValue& value) {
    if (const auto* flag = value.As<bool>()) return *flag;
    if (const auto* whole = value.As<int>()) return *whole;
    if (const auto* real = value.As<float>()) return *real;
    return value.ToString();
}

/// Empty until the game has made its data: looking must not be what starts it.
JsonMap PublishedData() {
    JsonMap values;
    if (const DataContext* context = DataContext::context()) {
        for (const auto& [key, provider] : context->data()) values[key] = ToJson(provider->Value());
    }
    return values;
}

/// The copies that the pools have made, out or resting; looking makes no pool.
int PooledCopies() {
    // The check comes before the counts, and a game without a pool answers 0.
    if (!ObjectPool::IsExistInstance()) return 0;
    return ObjectPool::CountAllPooled() + ObjectPool::CountAllSpawned();
}

}  // namespace

JsonMap DescribeState(const Driver& driver) {
    return {
        {"frame", driver.frame()},
        {"scene", Scenes::activeName()},
        {"panels", ToList(OpenPanels())},
        {"buttons", ButtonNames()},
        {"labels", ToList(VisibleLabels())},
        {"canSteer", CanSteer()},
        {"status", GameData::GetGameData()},
        {"data", PublishedData()},
        {"objects", World::instance().CountObjects()},
        {"pooled", PooledCopies()},
        {"errors", driver.errorsLogged()},
        {"quitting", Engine::isQuitting()},
    };
}

}  // namespace Tarvo
