#pragma once

namespace Tarvo {

/// A plain class of which there is one, made on first use. A `T` with a private constructor names
/// `SingletonClass<T>` as its friend.
template <class T>
class SingletonClass {
public:
    static T& instance() {
        static T only;
        return only;
    }
};

}  // namespace Tarvo
