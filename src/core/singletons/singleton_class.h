#pragma once

#include "core/singletons/game_context.h"

namespace Tarvo {

/// A plain class of which there is one in each game, made on first use. A `T` with a private
/// constructor names `SingletonClass<T>` as its friend.
template <class T>
class SingletonClass {
public:
    static T& instance() { return GameState<Only>().only; }

private:
    struct Only {
        T only;
    };
};

}  // namespace Tarvo
