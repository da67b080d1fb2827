#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/singletons/game_context.h"
#include "engine/base/resources.h"
#include "engine/base/type_name.h"

namespace Tarvo {

/// A settings asset of which there is one: the resource named after the type, or one with default
/// values when there is no such resource. It is loaded once in each game, and edits to it last as
/// long as the game.
template <class T>
class SingletonSO {
public:
    static T& instance() {
        const std::shared_ptr<T>& made = instance_();
        return made ? *made : GetInstance();
    }

    /// As `instance`, but a first use looks in the resource folder `path`.
    static T& GetInstance(const std::string& path = "") {
        const std::lock_guard lock(syncRoot_);
        std::shared_ptr<T>& made = instance_();
        if (!made) made = Resources<T>::Load(ResourcePath(path));
        if (!made) made = std::make_shared<T>();
        return *made;
    }

    static bool IsExistInstance() { return instance_() != nullptr; }

    /// Registers the asset: `fill` sets its values when it is first used.
    static void Provide(std::function<void(T&)> fill, const std::string& path = "") {
        Resources<T>::Register(ResourcePath(path), [fill = std::move(fill)] {
            auto asset = std::make_shared<T>();
            fill(*asset);
            return asset;
        });
    }

private:
    static std::string ResourcePath(const std::string& folder) {
        return (folder.empty() ? "" : folder + "/") + ShortTypeName(typeid(T));
    }

    struct Instance {
        std::shared_ptr<T> made;
    };
    static std::shared_ptr<T>& instance_() { return GameState<Instance>().made; }

    static inline std::mutex syncRoot_;
};

}  // namespace Tarvo
