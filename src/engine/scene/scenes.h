#pragma once

#include <string>

#include "engine/scene/template.h"

namespace Tarvo {

/// The scenes by name. A scene is a template whose root object bears the scene's name.
class Scenes {
public:
    static void Register(const std::string& name, Template::Builder builder);

    /// Replaces the current scene at the end of the frame; of several requests the last one holds.
    /// An unknown name logs an error and changes nothing.
    static void Load(const std::string& name);

    /// The current scene's name; empty before the first one is loaded.
    static const std::string& activeName();

private:
    friend class Engine;

    /// True when it built a scene.
    static bool RunPendingLoad();
};

}  // namespace Tarvo
