/*
 * Looks up panel templates, backdrops and scenes in their tables, where a miss gives an empty
 * template or null instead of an error.
 */
#include "ui/navigation/navigation_tables.h"

#include <algorithm>

#include "core/text/format.h"

namespace Tarvo {

Template PanelTemplates::Find(std::string_view name) const {
    const auto row = std::ranges::find(templates, name, &PanelTemplate::name);
    return row == templates.end() ? Template() : row->source;
}

Template PanelBackdropTemplates::Find(PanelBackdropType type) const {
    const auto row = table.find(type);
    return row == table.end() ? Template() : row->second;
}

std::string SceneInfo::ToString() const {
    return Format("name={0}, sceneName={1}, canGoBack={2}, backScene={3}, useLoading={4}", name,
                  sceneName, canGoBack, backScene, useLoading);
}

const SceneInfo* SceneInfos::Find(std::string_view type) const {
    const auto row = std::ranges::find(scenes, type, &SceneInfo::name);
    // The pointer refers to a row in `scenes`, so adding or removing rows can invalidate it.
    return row == scenes.end() ? nullptr : &*row;
}

}  // namespace Tarvo
