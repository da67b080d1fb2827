/*
 * Looks up material values by name and makes renamed copies of materials with another shader.
 */
#include "engine/draw/renderers/material.h"

namespace Tarvo {

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    const auto found = values_.find(name);
    // An unset name gives zeros, which GetColor turns into transparent black.
    return found == values_.end() ? Vec4(0) : found->second;
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

MaterialPtr CloneMaterial(const MaterialPtr& source, std::string_view shader) {
    // A null source gives a clone of the default material, named "Default_Clone".
    auto clone = std::make_shared<Material>(source ? *source : Material());
    clone->name += "_Clone";
    clone->shader = shader;
    return clone;
}

}  // namespace Tarvo
