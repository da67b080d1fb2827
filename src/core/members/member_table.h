#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "core/members/object_view.h"

namespace Tarvo {

/// Which members a look-up searches. A member is found when the flags hold both its scope
/// (`Instance` or `Static`) and its access (`Public` or `NonPublic`).
enum class LookupFlags {
    Instance = 1,
    Static = 2,
    Public = 4,
    NonPublic = 8,
    Default = Instance | Public | NonPublic,
};

constexpr LookupFlags operator|(LookupFlags a, LookupFlags b) {
    return static_cast<LookupFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// What one type has said about itself. Main thread only.
struct MemberTable {
    enum class Kind { Field, Property };

    struct Member {
        std::string name;
        Kind kind;
        LookupFlags flags;
        std::function<ObjectView(const void* object)> read;
    };

    struct Base {
        const std::type_info* type;
        const void* (*within)(const void* object);
    };

    std::vector<Member> members;
    std::vector<Base> bases;

    /// Empty for a type that has said nothing.
    static MemberTable& Of(const std::type_info& type);
};

/// Opts a type in to look-up by name. Called from inside the class, it reaches private members too.
///
///     MembersOf<Chef>().Base<Person>().Field("hat", &Chef::hat_, LookupFlags::NonPublic)
///                      .Property("rank", &Chef::rank);
template <class T>
class MembersOf {
public:
    /// `field` points to a data member or to a static variable.
    template <class Pointer>
    MembersOf& Field(std::string name, Pointer field, LookupFlags access = LookupFlags::Public) {
        if constexpr (std::is_member_pointer_v<Pointer>) {
            return Add(std::move(name), MemberTable::Kind::Field, field, access);
        } else {
            const auto read = [field]() -> const auto& {
                return *field;
            };
            return Add(std::move(name), MemberTable::Kind::Field, read, access);
        }
    }

    /// `reader` takes a `const T&`, as a const member function does, or nothing if it is static.
    template <class Reader>
    MembersOf& Property(std::string name, Reader reader, LookupFlags access = LookupFlags::Public) {
        return Add(std::move(name), MemberTable::Kind::Property, reader, access);
    }

    /// The members of `B` are then found on a `T`, and a `T` can be read as a `B`.
    template <class B>
    MembersOf& Base() {
        const auto within = [](const void* object) -> const void* {
            return static_cast<const B*>(static_cast<const T*>(object));
        };
        MemberTable::Of(typeid(T)).bases.push_back({&typeid(B), within});
        return *this;
    }

private:
    template <class Reader>
    MembersOf& Add(std::string name, MemberTable::Kind kind, Reader reader, LookupFlags access) {
        constexpr bool IS_STATIC = std::invocable<Reader>;
        const auto read = [reader]([[maybe_unused]] const void* object) {
            if constexpr (IS_STATIC) {
                return ObjectView::Of(reader());
            } else {
                return ObjectView::Of(std::invoke(reader, *static_cast<const T*>(object)));
            }
        };
        const LookupFlags scope = IS_STATIC ? LookupFlags::Static : LookupFlags::Instance;
        MemberTable::Of(typeid(T)).members.push_back({std::move(name), kind, scope | access, read});
        return *this;
    }
};

}  // namespace Tarvo
