#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/singletons/game_context.h"
#include "storage/context/property_data.h"

namespace Tarvo {

/// Observable values under text keys, for widgets to bind to.
class DataContext {
public:
    using Providers = std::map<std::string, std::shared_ptr<IDataProvider>, std::less<>>;

    /// The context whose instance was made last in this game; null before any.
    static DataContext* context() { return GameState<Latest>().context; }

    virtual ~DataContext() = default;

    /// Registers a provider. Where the key has one already, that one takes the new one's value and
    /// keeps its listeners, or with `updateValueIfExists` off is replaced.
    virtual void AddData(std::string_view type, std::shared_ptr<IDataProvider> dataProvider,
                         bool updateValueIfExists = true);
    /// Null for a key that is not registered.
    virtual std::shared_ptr<IDataProvider> GetData(std::string_view type) const;
    /// Does nothing for a key that is not registered.
    virtual void SetData(std::string_view type, const DataValue& value);

    const Providers& data() const { return data_; }

protected:
    /// Registers the keys. It runs once, before this becomes `context()`.
    virtual void Init() {}

    /// Runs `Init` and makes this the current context.
    void Start();

private:
    struct Latest {
        DataContext* context = nullptr;
    };

    Providers data_;
};

/// Base of a context class `T` that has one instance in each game.
template <class T>
class DataContextOf : public DataContext {
public:
    /// Makes the instance on first use.
    static T& instance() {
        std::unique_ptr<T>& instance = GameState<Instance>().made;
        if (!instance) {
            instance.reset(new T);
            instance->Start();
        }
        return *instance;
    }

private:
    struct Instance {
        std::unique_ptr<T> made;
    };
};

}  // namespace Tarvo
