#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

/// When it is created on a screen taller than 16:9, enlarges the orthographic camera on its object
/// along the straight line through the two sizes below.
class CameraFieldOfViewModifier final : public Component {
public:
    // NOLINTBEGIN(readability-identifier-naming): given names
    static constexpr float ratioHD = 16.0F / 9;
    static constexpr float ratioX = 23.0F / 9;
    // NOLINTEND(readability-identifier-naming)

    float camsizeHD = 5.14F;
    float camsize9x23 = 6.7F;

protected:
    void OnCreated() override;
};

}  // namespace Tarvo
