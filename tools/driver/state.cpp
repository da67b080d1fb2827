#include "driver/state.h"

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Tarvo {
namespace {

JsonList ButtonNames() {
    JsonList names;
    for (const ReachableButton& button : ReachableButtons()) names.emplace_back(button.name);
    return names;
}

JsonList ToList(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

JsonMap DescribeState(const Driver& driver) {
    return {
        {"frame", driver.frame()},
        {"scene", Scenes::activeName()},
        {"buttons", ButtonNames()},
        {"labels", ToList(VisibleLabels())},
        {"objects", World::instance().CountObjects()},
        {"errors", Log::errorCount()},
        {"quitting", Engine::isQuitting()},
    };
}

}  // namespace Tarvo
