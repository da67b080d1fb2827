#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Tarvo {

class LabelWidget;

/// Describes the process's memory anew in every frame. On an object inside a widget panel it shows
/// the text, and buttons that release unused textures ("RES") and free heap pages ("GC").
class MemoryProfiler : public Component {
public:
    /// When it is off, a subclass shows `content` in `DrawGUI`.
    bool useImmediateOverlay = true;
    /// In design units, right of and below the object.
    Rect posBtnResource{0, 0, 40, 30};
    Rect posBtnGC{50, 0, 40, 30};
    Rect posText{10, 30, 160, 110};

    const std::string& content() const { return content_; }

protected:
    virtual void AppendCustomLog(std::string& /*content*/) {}
    virtual void DrawGUI() {}

    void OnCreated() override;
    void OnFrame() override;

private:
    LabelWidget& AddLabel(const std::string& text, const Rect& area) const;

    std::string content_;
    Ref<SceneObject> overlay_;
    Ref<LabelWidget> lblContent_;
};

}  // namespace Tarvo
