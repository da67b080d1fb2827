#include "core/members/member_lookup.h"

#include <optional>

#include <fmt/format.h>

#include "core/text/strings.h"
#include "engine/base/type_name.h"

namespace Tarvo::ObjectExtension::Detail {
namespace {

using enum MemberTable::Kind;

std::optional<ObjectView> TryRead(const ObjectView& object, MemberTable::Kind kind,
                                  std::string_view name, LookupFlags flags) {
    if (object.empty()) {
        throw std::invalid_argument(fmt::format("There is no object to read '{}' from", name));
    }
    for (const auto& [type, address] : object.Aspects()) {
        for (const MemberTable::Member& member : MemberTable::Of(*type).members) {
            if (member.kind != kind || member.name != name || (flags | member.flags) != flags) {
                continue;
            }
            ObjectView value = member.read(address);
            value.KeepAlive(object);
            return value;
        }
    }
    return std::nullopt;
}

std::string NotFound(std::string_view what, std::string_view name, const ObjectView& object) {
    return fmt::format("Couldn't find {} with the name of '{}' inside of the object '{}'", what,
                       name, ShortTypeName(*object.Aspects().front().type));
}

}  // namespace

ObjectView ReadField(const ObjectView& object, std::string_view name, LookupFlags flags) {
    if (auto value = TryRead(object, Field, name, flags)) return *value;
    throw FieldNotFoundException(NotFound("a field", name, object));
}

ObjectView ReadProperty(const ObjectView& object, std::string_view name, LookupFlags flags) {
    if (auto value = TryRead(object, Property, name, flags)) return *value;
    throw PropertyNotFoundException(NotFound("a property", name, object));
}

ObjectView ReadMember(const ObjectView& object, std::string_view name, LookupFlags flags) {
    for (const auto kind : {Field, Property}) {
        if (auto value = TryRead(object, kind, name, flags)) return *value;
    }
    throw PropertyOrFieldNotFoundException(NotFound("a filed nor a property", name, object));
}

ObjectView ReadPath(ObjectView object, std::string_view path) {
    for (const std::string& name : Strings::Split(path, ".")) {
        object = ReadMember(object, name, LookupFlags::Default);
    }
    return object;
}

}  // namespace Tarvo::ObjectExtension::Detail
