#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "driver/driver.h"

namespace Tarvo {

class SceneObject;

/// One picture of the gallery. It is taken on an engine of its own, of a game without any progress.
struct Exhibit {
    /// Brings the game, which has not run a frame yet, to what the picture shows.
    std::function<void(Driver&)> pose;
    Driver::Starter start = StartGame;
    /// In pixels, for a picture that is not of the screen that the command line asks for.
    std::optional<Vec2i> size{};
};

/// Starts a scene that is no part of the game, with the game's texts and units at hand.
Driver::Starter SceneOfItsOwn(std::function<void(SceneObject&)> build);

/// The title of a player who has been at it for a few days, once its opening motion is over.
void ReachTitle(Driver& driver);

/// The middle of a cell in a grid that is centered on the sheet and filled row by row.
Vec2 GridCell(int index, Vec2i grid, Vec2 pitch);

inline std::map<std::string, Exhibit>& Exhibits() {
    static std::map<std::string, Exhibit> byName;
    return byName;
}

/// A constant of this type in a file of `exhibits/` adds the picture `name`.png to the gallery.
struct ExhibitEntry {
    ExhibitEntry(const std::string& name, Exhibit exhibit) {
        Exhibits()[name] = std::move(exhibit);
    }
};

}  // namespace Tarvo
