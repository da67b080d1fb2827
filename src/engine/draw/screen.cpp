/*
 * Reads the display's size, with each side at least 1 so that the density never becomes zero.
 */
#include "engine/draw/screen.h"

#include "engine/host/display.h"
#include "engine/host/host.h"

namespace Tarvo {

Vec2i Screen::size() {
    return glm::max(Host::current().display().size(), 1);
}

}  // namespace Tarvo
