#pragma once

#include <memory>

#include "engine/math/vector.h"

struct SDL_Window;

namespace Tarvo {

struct DrawList;

/// One way of getting draw lists into a window.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The window's size in pixels.
    virtual Vec2i size() const = 0;

    /// Forgets what the window and the graphics card are believed to hold.
    virtual void Invalidate() = 0;

    virtual void Present(const DrawList& list) = 0;
};

/// Hands batches of triangles to SDL's renderer. Null when no accelerated one will do.
std::unique_ptr<Presenter> MakeAcceleratedPresenter(SDL_Window* window);

/// Rasterises what has changed and copies only that to the window. SDL's own software renderer
/// would neither filter textures nor keep up.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);

}  // namespace Tarvo
