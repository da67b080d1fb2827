#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace Tarvo {

namespace Detail {

/// The `ReleaseUnused` of every resource type that has had a resource registered.
inline std::vector<void (*)()> resourceReleases;
inline bool isReleaseDue = false;

/// The frame loop's side of `ReleaseUnusedResources`, once it has freed the destroyed objects.
inline void ReleaseDueResources() {
    if (!std::exchange(isReleaseDue, false)) return;
    for (const auto release : resourceReleases) release();
}

}  // namespace Detail

/// Lets go of the resources of every type that nobody holds at the end of the frame, when the
/// objects destroyed in it have gone and taken their resources with them.
inline void ReleaseUnusedResources() {
    Detail::isReleaseDue = true;
}

/// The application's resources of type `T` by path: settings tables, fonts, pictures. Scene-object
/// templates have their own register in `Template`.
template <class T>
class Resources {
public:
    using Loader = std::function<std::shared_ptr<T>()>;

    /// `loader` runs when the resource is first asked for.
    static void Register(const std::string& path, Loader loader) {
        [[maybe_unused]] static const bool isListed =
            (Detail::resourceReleases.push_back(&ReleaseUnused), true);
        loaders_[path] = std::move(loader);
        if (Engine::exists()) EngineState<Loaded>().byPath.erase(path);
    }

    /// The resource at `path`, or null. Each engine loads its own, so that edits end with it.
    static std::shared_ptr<T> Load(std::string_view path) {
        const auto found = loaders_.find(path);
        if (found == loaders_.end()) return nullptr;
        auto& loaded = EngineState<Loaded>().byPath;
        auto made = loaded.find(path);
        if (made == loaded.end()) made = loaded.emplace(path, nullptr).first;
        if (!made->second) made->second = found->second();
        return made->second;
    }

    /// Lets go of the resources that nobody else holds; they are loaded again when asked for.
    static void ReleaseUnused() {
        for (auto& [path, loaded] : EngineState<Loaded>().byPath) {
            if (loaded.use_count() == 1) loaded = nullptr;
        }
    }

private:
    struct Loaded {
        std::map<std::string, std::shared_ptr<T>, std::less<>> byPath;
    };

    /// Written at start-up only.
    static inline std::map<std::string, Loader, std::less<>> loaders_;
};

}  // namespace Tarvo
