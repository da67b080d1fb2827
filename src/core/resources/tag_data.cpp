#include "core/resources/tag_data.h"

#include <algorithm>
#include <array>

#include "engine/scene/world.h"

namespace Tarvo {

bool TagData::IsValidTag(std::string_view tag) {
    return std::ranges::count(instance(), tag) > 0;
}

bool TagData::IsDefaultEngineTag(std::string_view tag) {
    constexpr std::array BUILT_IN = {
        Constants::UNTAGGED,   Constants::RESPAWN, Constants::FINISH,        Constants::EDITORONLY,
        Constants::MAINCAMERA, Constants::PLAYER,  Constants::GAMECONTROLLER};
    return std::ranges::count(BUILT_IN, tag) > 0;
}

std::vector<SceneObject*> TagExtension::FindObjectsWithTags(const std::vector<std::string>& tags) {
    std::vector<SceneObject*> found;
    for (const std::string& tag : tags) {
        if (!TagData::IsValidTag(tag)) continue;
        std::ranges::copy(World::instance().FindWithTag(tag), std::back_inserter(found));
    }
    return found;
}

}  // namespace Tarvo
