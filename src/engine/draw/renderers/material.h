#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tarvo {

/// The looks that the engine can draw, with the properties that they read.
namespace Shaders {

/// Without colour. The two draw alike.
inline constexpr std::string_view GRAY = "TARVO/MobileGrayscaleVert";
inline constexpr std::string_view GRAY_ALPHA = "TARVO/MobileGrayAlpha";
/// Whitened as far as the material's alpha says.
inline constexpr std::string_view WHITE = "TARVO/MobileWhite";
/// Covered with "_FlashColor" by "_FlashAmount".
inline constexpr std::string_view FLASH = "TARVO/SpriteFlash";
/// With a rim of "_OutlineColor" that is "_OutlineSize" pixels of the sprite wide.
inline constexpr std::string_view OUTLINE = "TARVO/SpriteOutline";
/// The renderer's area in "_FillColor" from the left up to the share "_Fill", then in "_BaseColor".
inline constexpr std::string_view PROGRESS = "TARVO/QuadProgress";
/// What lies behind the renderer's area, in cells of which the screen holds "_Size".
inline constexpr std::string_view PIXELATE = "TARVO/CoverPixelate";

}  // namespace Shaders

/// The values that steer a look, by name. One that was never set is zero.
class MaterialProperties {
public:
    void SetVector(const std::string& name, Vec4 value) { values_[name] = value; }
    void SetFloat(const std::string& name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(const std::string& name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }

    bool Has(std::string_view name) const { return values_.contains(name); }
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;

private:
    std::map<std::string, Vec4, std::less<>> values_;
};

/// A look that renderers can share.
struct Material {
    std::string name = "Default";
    /// The look by name; one that the engine does not know draws plainly.
    std::string shader{};
    /// Multiplies what is drawn.
    Color color{};
    MaterialProperties properties{};
};

using MaterialPtr = std::shared_ptr<Material>;

/// A copy with another shader and "_Clone" after its name; null stands for the plain material.
MaterialPtr CloneMaterial(const MaterialPtr& source, std::string_view shader);

}  // namespace Tarvo
