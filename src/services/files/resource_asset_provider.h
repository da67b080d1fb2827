#pragma once

#include "engine/draw/pictures/texture.h"
#include "engine/scene/template.h"

namespace Tarvo {

class AudioSource;
class TextureWidget;

/// Finds resources by name, in the folder `path` unless that is empty. A missing one is empty.
class IResourceAssetProviderImpl {
public:
    virtual ~IResourceAssetProviderImpl() = default;

    virtual Template LoadTemplate(const std::string& name, const std::string& path) = 0;
    virtual TexturePtr LoadTexture(const std::string& name, const std::string& path) = 0;
};

/// The resources that are built into the game.
class ResourceAssetProviderEmbed final : public IResourceAssetProviderImpl {
public:
    Template LoadTemplate(const std::string& name, const std::string& path) override;
    TexturePtr LoadTexture(const std::string& name, const std::string& path) override;
};

/// Loads and instantiates resources. What cannot be loaded logs an error and gives nothing.
namespace ResourceAssetProvider {

inline std::unique_ptr<IResourceAssetProviderImpl> impl =
    std::make_unique<ResourceAssetProviderEmbed>();

/// `Asset` is `Template` or `TexturePtr`.
template <class Asset>
Asset Load(const std::string& name, const std::string& path = {});

SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
SceneObject* CreateSceneObject(SceneObject* parent, const std::string& name,
                               const std::string& path = {});
inline SceneObject* CreateSceneObject(const std::string& name) {
    return CreateSceneObject(nullptr, name);
}

/// The template's audio source, its sound read ahead, stopped and no longer playing when it is
/// activated.
AudioSource* CreateAudioSource(SceneObject* parent, const std::string& name,
                               const std::string& path = {});

/// Leaves the widget as it is when there is no such texture.
void SetTexture(TextureWidget& widgetTexture, const std::string& name,
                const std::string& path = {});

}  // namespace ResourceAssetProvider
}  // namespace Tarvo
