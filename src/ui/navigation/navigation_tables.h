#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton_so.h"
#include "engine/scene/template.h"
#include "ui/navigation/panel_config.h"

namespace Tarvo {

/// The panel templates by panel name. A template's root carries the panel's `UIPanelController`.
struct PanelTemplates : SingletonSO<PanelTemplates> {
    struct PanelTemplate {
        std::string name;
        Template source;
    };

    std::vector<PanelTemplate> templates;

    /// Adds a row whose template is named after the panel.
    void Add(const std::string& name, Template::Builder builder) {
        templates.push_back({name, {name, std::move(builder)}});
    }

    /// The first row's template of that name, or an empty one.
    Template Find(std::string_view name) const;
};

/// The backdrop templates: each a widget, usually with a button.
struct PanelBackdropTemplates : SingletonSO<PanelBackdropTemplates> {
    std::map<PanelBackdropType, Template> table;

    /// Empty for a type without a row.
    Template Find(PanelBackdropType type) const;
};

/// One row of the scene table.
struct SceneInfo {
    std::string name;
    /// The engine scene that is loaded for it.
    std::string sceneName;
    /// Whether the back key leaves the scene, for `backScene`.
    bool canGoBack = false;
    std::string backScene;
    /// Whether a change into the scene runs behind the loading overlay.
    bool useLoading = false;

    std::string ToString() const;
};

/// The scenes by scene type.
struct SceneInfos : SingletonSO<SceneInfos> {
    std::vector<SceneInfo> scenes;
    std::string titleSceneType;

    /// Null for a type without a row.
    const SceneInfo* Find(std::string_view type) const;
    const SceneInfo* titleSceneInfo() const { return Find(titleSceneType); }
};

}  // namespace Tarvo
