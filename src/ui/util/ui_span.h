#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace Tarvo {

/// Moves an object that hugs the top or bottom edge inward, clear of a tall screen's extra area and
/// of the banner. It owns the object's local position, so the anchor belongs on the parent.
class UISpan : public Component {
public:
    enum class SpanType { top, bottom };

    struct SpanSize {
        float top;
        float bottom;

        constexpr float At(SpanType edge) const { return edge == SpanType::top ? top : bottom; }
    };

    using HasBannerDelegate = std::function<bool()>;

    static constexpr SpanSize DEVICE_TALL_SCREEN{0, 70};
    static constexpr SpanSize AD_BANNER{144, 144};
    static inline HasBannerDelegate hasBanner = [] { return true; };

    SpanType type = SpanType::top;
    /// The banner sits at this edge.
    bool isBannerLocation = false;
    float extraSpan = 0;
    /// Added on tall screens only.
    float aosWideExtraSpan = 0;

    void Apply() { Apply(isBannerLocation && hasBanner()); }
    void Apply(bool enabledBanner);

    float offsetY() const { return offsetY_; }
    bool enabledBanner() const { return enabledBanner_; }

protected:
    /// The offset without the banner.
    virtual float CalcOffset() const;

    void OnEnabled() override { Apply(); }
    void OnFrame() override;

private:
    std::optional<float> originY_;
    float offsetY_ = 0;
    bool enabledBanner_ = false;
    Vec2i screenSize_{0, 0};
};

}  // namespace Tarvo
