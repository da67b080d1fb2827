#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tarvo {

/// A look that renderers can share.
struct Material {
    static constexpr std::string_view GRAY_SHADER = "TARVO/MobileGrayscaleVert";

    std::string name = "Default";
    /// The look by name; one that the engine does not know draws plainly.
    std::string shader;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Tarvo
