#pragma once

#include "Platform/Base/TypeName.hpp"

#include <string_view>
#include <typeinfo>

namespace TesselAppBase {

namespace detail {

// Whether an unqualified type name is a name of the type's own: unnamed classes come out as
// "<unnamed struct>" or "(unnamed class at file:line)", which two classes may share.
constexpr bool isOwnTypeName(std::string_view name) {
    if (name.empty()) return false;
    const char first = name.front();
    return first != '<' && first != '(' && first != '{';
}

} // namespace detail

// The reuse identifier of a view class: its unqualified name ("RecipeCell"), so registering and
// dequeuing by type always agree. A class without a name of its own gets its mangled name, which
// no other class shares.
template <class T>
std::string_view reuseIdentifier() {
    constexpr std::string_view name = Base::unqualifiedTypeName<T>();
    if constexpr (detail::isOwnTypeName(name)) {
        return name;
    } else {
        return typeid(T).name();
    }
}

} // namespace TesselAppBase
