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
        entries()[path] = {std::move(loader), nullptr};
    }

    /// The resource at `path`, or null.
    static std::shared_ptr<T> Load(std::string_view path) {
        const auto found = entries().find(path);
        if (found == entries().end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.loaded) entry.loaded = entry.loader();
        return entry.loaded;
    }

    /// Lets go of the resources that nobody else holds; they are loaded again when asked for.
    static void ReleaseUnused() {
        for (auto& [path, entry] : entries()) {
            if (entry.loaded.use_count() == 1) entry.loaded = nullptr;
        }
    }

private:
    struct Entry {
        Loader loader;
        std::shared_ptr<T> loaded;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Each engine's own, so that what a run registers, loads or edits ends with it.
    static Entries& entries() { return EngineState<Entries>(); }
};

}  // namespace Tarvo
