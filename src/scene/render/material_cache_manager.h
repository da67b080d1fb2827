#pragma once

#include <string_view>
#include <vector>

#include "core/singletons/singleton_mb.h"
#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

/// Lends a look to an object and everything below it. The renderers that are active when the look
/// is registered share one clone of the first one's material until they are reverted. An object
/// without an active renderer is left alone.
class MaterialCacheManager final : public SingletonMB<MaterialCacheManager> {
public:
    static constexpr std::string_view SHADER_GRAY_ALPHA = Shaders::GRAY_ALPHA;
    static constexpr std::string_view SHADER_GRAY_SCALE_VERT = Shaders::GRAY;
    static constexpr std::string_view SHADER_WHITE = Shaders::WHITE;
    static constexpr std::string_view SHADER_UNLIT_ALPHA = "TARVO/UnlitAlpha";
    static constexpr std::string_view SHADER_TINT = "TARVO/UnlitTint";

    /// Makes the clone without showing it, after reverting one with another shader. False when no
    /// clone was made.
    bool RegisterMaterial(SceneObject& target, std::string_view shaderName);

    /// Gives the target's registered renderers the material.
    void SetMaterial(SceneObject& target, const MaterialPtr& mat);

    void SetGray(SceneObject& target);
    void SetBrightness(SceneObject& target, float rate);
    void SetWhite(SceneObject& target, float alpha);
    void SetTint(SceneObject& target, Color color);

    /// Sets the alpha of whichever look is registered, or else of a grey one. From 1 up the
    /// renderers show their own materials, and the look stays registered.
    void SetAlpha(SceneObject& target, float alpha);

    /// Gives each renderer its own material back, and forgets the target.
    void RevertMaterial(const Ref<SceneObject>& target);

private:
    struct Origin {
        Ref<Renderer> renderer;
        MaterialPtr material;
    };

    struct Loan {
        Ref<SceneObject> target;
        MaterialPtr clone;
        std::vector<Origin> origins;

        void ShowOrigins() const;
    };

    Loan* Find(const Ref<SceneObject>& target);

    /// Registers and shows the look. Null when the target has nothing to show it on.
    Material* Show(SceneObject& target, std::string_view shaderName);

    std::vector<Loan> loans_;
};

}  // namespace Tarvo
