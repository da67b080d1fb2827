/*
 * Loads templates and textures by name through the replaceable `impl`, and makes scene objects,
 * audio sources and widget textures from them. `Load` is the common entry: it logs a failure and
 * returns an empty asset, which the functions built on it turn into null or into no change. They
 * add no second log line for a failed load.
 */
#include "services/files/resource_asset_provider.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/widgets/texture_widget.h"

namespace Tarvo {
namespace {

// Path `ui` and name `icon` give `ui/icon`; without a path there is no leading slash.
std::string ResourcePath(const std::string& name, const std::string& path) {
    return path.empty() ? name : path + "/" + name;
}

void LogFailure(std::string_view operation, std::string_view reason, const std::string& name,
                const std::string& path) {
    // For path `ui`, name `icon` and the reason used in `Load`, the line ends in `Load:: not
    // loaded, path=ui, name=icon`.
    Log::Error("[KIBRA::ResourceAssetProvider] {}:: {}{}name={}", operation, reason,
               path.empty() ? "" : "path=" + path + ", ", name);
}

}  // namespace

Template ResourceAssetProviderEmbed::LoadTemplate(const std::string& name,
                                                  const std::string& path) {
    return Template::Find(ResourcePath(name, path));
}

TexturePtr ResourceAssetProviderEmbed::LoadTexture(const std::string& name,
                                                   const std::string& path) {
    return Resources<Texture>::Load(ResourcePath(name, path));
}

namespace ResourceAssetProvider {

template <class Asset>
Asset Load(const std::string& name, const std::string& path) {
    Asset asset;
    // Stops before `impl` is asked, since an empty name with path `ui` would become `ui/`.
    if (name.empty()) {
        LogFailure("Load", "", name, path);
        return asset;
    }
    // Resolved at compile time, because the two loaders return unrelated types. Whatever is not
    // `Template` takes the texture branch.
    if constexpr (std::is_same_v<Asset, Template>) {
        asset = impl->LoadTemplate(name, path);
    } else {
        asset = impl->LoadTexture(name, path);
    }
    if (!asset) LogFailure("Load", "not loaded, ", name, path);
    return asset;
}

// The body of `Load` is in this source, so callers elsewhere link against these two
// instantiations. A further asset type needs its own line here and its own branch above.
template Template Load(const std::string&, const std::string&);
template TexturePtr Load(const std::string&, const std::string&);

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    return source.Instantiate(parent);
}

SceneObject* CreateSceneObject(SceneObject* parent, const std::string& name,
                               const std::string& path) {
    const auto source = Load<Template>(name, path);
    return source ? &Instantiate(source, parent) : nullptr;
}

AudioSource* CreateAudioSource(SceneObject* parent, const std::string& name,
                               const std::string& path) {
    const SceneObject* object = CreateSceneObject(parent, name, path);
    // `Load` has already logged the reason.
    if (!object) return nullptr;
    auto* source = object->Get<AudioSource>();
    if (!source) {
        Log::Error(
            "[KIBRA::ResourceAssetProvider] CreateAudioSource:: obj.AudioSource is null, "
            "path={}, name={}",
            path, name);
        return nullptr;
    }
    source->LoadAudioData();
    // The flag concerns later activations; `Stop` also ends a sound that instantiating the
    // template may have started.
    source->playOnActivate = false;
    source->Stop();
    return source;
}

void SetTexture(TextureWidget& widgetTexture, const std::string& name, const std::string& path) {
    // An empty name yields no texture either, so this cannot be used to clear the widget.
    if (auto texture = Load<TexturePtr>(name, path))
        widgetTexture.SetMainTexture(std::move(texture));
}

}  // namespace ResourceAssetProvider
}  // namespace Tarvo
