#pragma once

#include "platform/display/sdl_display.h"

struct SDL_Window;

namespace Tarvo {

class Presenter;

/// Shows the game in a window: through the graphics card where there is one, and otherwise, or
/// with SDL_RENDER_DRIVER=software, through the engine's own rasteriser.
class WindowDisplay : public SdlDisplay {
public:
    /// The window must outlive the display, and have neither a renderer nor a surface yet.
    explicit WindowDisplay(SDL_Window* window);
    ~WindowDisplay() override;

    /// To be called when the window was exposed, resized or restored, or the renderer was reset.
    void Invalidate();

    Vec2i size() const override;
    bool visible() const override;
    bool needsRepaint() const override { return needsRepaint_; }
    void Present(const DrawList& list) override;

private:
    SDL_Window* window_;
    std::unique_ptr<Presenter> presenter_;
    bool needsRepaint_ = true;
    bool presented_ = false;
    bool artPresented_ = false;
};

}  // namespace Tarvo
