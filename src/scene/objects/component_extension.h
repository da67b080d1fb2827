#pragma once

#include <algorithm>
#include <vector>

#include "scene/objects/carrier.h"

/// Component look-ups. An object's own components are found whether or not it is active; searches
/// below it skip inactive objects. Nothing found is null or an empty list.
namespace Tarvo::ComponentExtension {

template <class T>
bool Has(Carrier object) {
    return object->Get<T>() != nullptr;
}

/// Starts with the object itself.
template <class T>
T* GetComponentInParent(Carrier object, bool includeInactive = false) {
    return object->GetInParents<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
}

template <class T>
T* Get(Carrier object, bool upwards = false, bool includeInactive = false) {
    T* own = object->Get<T>();
    return own || !upwards ? own : GetComponentInParent<T>(object, includeInactive);
}

/// The object's own, then those below it, depth first.
template <class T>
std::vector<T*> GetAll(Carrier object) {
    if (object->activeInScene()) return object->GetAllInBranch<T>();
    std::vector<T*> own;
    for (Component& component : object->components()) {
        if (T* match = dynamic_cast<T*>(&component)) own.push_back(match);
    }
    return own;
}

template <class T, std::predicate<T&> Predicate>
std::vector<T*> GetAll(Carrier object, Predicate accepts) {
    std::vector<T*> found = GetAll<T>(object);
    std::erase_if(found, [&](T* candidate) { return !accepts(*candidate); });
    return found;
}

/// Of an inactive object, only the first own `T` is a candidate.
template <class T, std::predicate<T&> Predicate>
T* GetFirst(Carrier object, Predicate accepts) {
    if (T* own = object->Get<T>(); own && accepts(*own)) return own;
    std::vector<T*> found = object->GetAllInBranch<T>();
    std::erase_if(found, [&](T* candidate) { return !accepts(*candidate); });
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* GetFirst(Carrier object) {
    return GetFirst<T>(object, [](const T&) { return true; });
}

template <class T>
T& GetOrAddComponent(Carrier object) {
    T* own = object->Get<T>();
    return own ? *own : object->Add<T>();
}

/// Destroys the first own `T` at once.
template <class T>
void SafeDestroyComponent(Carrier object) {
    if (T* own = object->Get<T>()) own->DestroyNow();
}

}  // namespace Tarvo::ComponentExtension
