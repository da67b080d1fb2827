#pragma once

#include <stdexcept>
#include <string_view>

#include "core/members/member_table.h"
#include "core/resources/reflection_util.h"

namespace Tarvo {

/// The object's type has no field of that name.
class FieldNotFoundException : public std::runtime_error {
public:
    explicit FieldNotFoundException(const std::string& message = {}) : runtime_error(message) {}
};

/// The object's type has no property of that name.
class PropertyNotFoundException : public std::runtime_error {
public:
    explicit PropertyNotFoundException(const std::string& message = {}) : runtime_error(message) {}
};

/// The object's type has neither.
class PropertyOrFieldNotFoundException : public std::runtime_error {
public:
    explicit PropertyOrFieldNotFoundException(const std::string& message = {})
        : runtime_error(message) {}
};

/// Reads the members that `MembersOf` has listed, by name. The result is a copy of the value as a
/// `T`, or an `ObjectView` of it. An empty value gives `T{}` and one of another type throws
/// `InvalidCastError`; an empty object throws `std::invalid_argument`.
namespace ObjectExtension {
namespace Detail {

ObjectView ReadField(const ObjectView& object, std::string_view name, LookupFlags flags);
ObjectView ReadProperty(const ObjectView& object, std::string_view name, LookupFlags flags);
ObjectView ReadMember(const ObjectView& object, std::string_view name, LookupFlags flags);
ObjectView ReadPath(ObjectView object, std::string_view path);

template <class T>
T Convert(const ObjectView& view) {
    if constexpr (std::is_same_v<T, ObjectView>) {
        return view;
    } else {
        if (view.empty()) return T{};
        if (const T* value = view.As<T>()) return *value;
        throw InvalidCastError(*view.Aspects().front().type, typeid(T));
    }
}

}  // namespace Detail

template <class T = ObjectView>
T GetField(const auto& object, std::string_view name, LookupFlags flags = LookupFlags::Default) {
    return Detail::Convert<T>(Detail::ReadField(ObjectView::Of(object), name, flags));
}

template <class T = ObjectView>
T GetProperty(const auto& object, std::string_view name, LookupFlags flags = LookupFlags::Default) {
    return Detail::Convert<T>(Detail::ReadProperty(ObjectView::Of(object), name, flags));
}

/// A field comes before a property of the same name.
template <class T = ObjectView>
T GetFieldOrProperty(const auto& object, std::string_view name,
                     LookupFlags flags = LookupFlags::Default) {
    return Detail::Convert<T>(Detail::ReadMember(ObjectView::Of(object), name, flags));
}

/// Follows names joined by ".".
template <class T = ObjectView>
T GetNestedObject(const auto& object, std::string_view path) {
    return Detail::Convert<T>(Detail::ReadPath(ObjectView::Of(object), path));
}

}  // namespace ObjectExtension
}  // namespace Tarvo
