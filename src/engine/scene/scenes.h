#pragma once

#include <string>

#include "engine/scene/template.h"

namespace Tarvo {

/// The scenes by name. A scene is a template whose root object bears the scene's name.
class Scenes {
public:
    static void Register(const std::string& name, Template::Builder builder);

    /// Replaces the current scene at the end of the frame; of several requests the last one holds.
    /// In the background, the new scene is built then but held inactive while the current one runs
    /// on for another frame, at whose end the new one takes over. An unknown name logs an error and
    /// changes nothing.
    static void Load(const std::string& name, bool inBackground = false);

    /// The current scene's name; empty before the first one is loaded.
    static const std::string& activeName();

private:
    friend class Engine;

    /// True when a new scene took over.
    static bool RunPendingLoad();
    static void LoadNow(const Template& scene);
    static void Stage(const Template& scene);
    static void SwitchToStaged();
};

}  // namespace Tarvo
