#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace Tarvo {

class PanelGame;

/// A button or a toggle that a tap on its middle would reach now.
struct ReachableButton {
    /// Its object's name; repeats get "#2", "#3" and so on.
    std::string name;
    /// In screen pixels from the bottom left.
    Vec2 middle;
};

/// Both lists are in the order of the scene's tree.
std::vector<ReachableButton> ReachableButtons();
std::vector<std::string> VisibleLabels();

/// Whether one of `buttons` has that name.
bool IsListed(const std::vector<ReachableButton>& buttons, std::string_view name);
/// Whether one of the `ReachableButtons` has that name.
bool CanClick(std::string_view name);

/// The names of the open panels, bottom first; a scene's root panel is "STATIC".
std::vector<std::string> OpenPanels();

/// Empty in every other scene.
Ref<PanelGame> GameScreen();

/// A spawned block is falling and takes input.
bool CanSteer();

}  // namespace Tarvo
