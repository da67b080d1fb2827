#pragma once

#include "engine/draw/drawing.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/pictures/texture.h"
#include "engine/widgets/widget_panel.h"
#include "engine/widgets/widget_root.h"
#include "support/engine_test.h"

namespace Tarvo {

/// An engine with an empty interface, and a finger whose positions are in the interface's world.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { root.Add<WidgetRoot>(); }

    /// A widget of the kind `T` on a new child of `parent`.
    template <class T>
    static T& AddWidget(SceneObject& parent, Vec2 position, Vec2 size, int depth = 0) {
        T& widget = parent.AddChild("widget", {position, 0}).template Add<T>();
        widget.size = size;
        widget.depth = depth;
        return widget;
    }

    static WidgetPanel& AddPanel(SceneObject& parent, int depth, Rect clipRegion = {}) {
        auto& panel = parent.AddChild("panel").Add<WidgetPanel>();
        panel.depth = depth;
        panel.clips = !clipRegion.empty();
        panel.clipRegion = clipRegion;
        return panel;
    }

    /// Registers the atlas "test". Each of its sprites is white and 10 design units wider than the
    /// one before, the first being 10 by 10.
    static void RegisterAtlas(const std::vector<std::string>& names) {
        Atlas atlas;
        Vec2i pixels(0, 20);
        for (const std::string& name : names) {
            pixels.x += 20;
            Sprite sprite;
            sprite.name = name;
            sprite.texture = std::make_shared<Texture>(Image(pixels, Pixel::From(Colors::WHITE)));
            sprite.rect = Rect::FromCorners(Vec2(0), pixels);
            sprite.pivot = sprite.rect.center();
            atlas.Add(std::move(sprite));
        }
        Atlas::Register("test", std::move(atlas));
    }

    /// Runs a frame and names the first bright channel at each point: "R", "G", "B", or "." for
    /// none.
    std::string Picture(const std::vector<Vec2>& points) {
        RunFrames();
        const Image image = Drawing::Capture();
        std::string names;
        for (const Vec2& point : points) {
            const Vec2i at(WidgetRoot::WorldToScreen(point));
            const Pixel pixel = image.At(at.x, image.size.y - 1 - at.y);
            names += pixel.r > 200 ? 'R' : pixel.g > 200 ? 'G' : pixel.b > 200 ? 'B' : '.';
        }
        return names;
    }

    void Press(Vec2 at, int pointer = 0) {
        host.input().Press(WidgetRoot::WorldToScreen(at), pointer);
        RunFrames();
    }
    void Move(Vec2 to, int pointer = 0) {
        host.input().Move(WidgetRoot::WorldToScreen(to), pointer);
        RunFrames();
    }
    void Release(Vec2 at, int pointer = 0) {
        host.input().Release(WidgetRoot::WorldToScreen(at), pointer);
        RunFrames();
    }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    SceneObject& root = SceneObject::Create("UI");
};

}  // namespace Tarvo
