#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Base {

namespace detail {
template <class T>
constexpr std::string_view rawTypeName() {
    return __PRETTY_FUNCTION__;
}
} // namespace detail

// The readable name of T as the compiler spells it in source ("Foundation::URL"), computed at
// compile time.
template <class T>
constexpr std::string_view typeName() {
    constexpr std::string_view pretty = detail::rawTypeName<T>();
#if defined(__clang__)
    constexpr std::string_view prefix = "T = ";
    constexpr std::string_view suffix = "]";
#else
    constexpr std::string_view prefix = "T = ";
    constexpr std::string_view suffix = "; std::string_view";
#endif
    constexpr std::size_t start = pretty.find(prefix) + prefix.size();
    constexpr std::size_t end = pretty.find(suffix, start);
    return pretty.substr(start, (end == std::string_view::npos ? pretty.size() - 1 : end) - start);
}

// The readable name of a dynamic type ("Foundation::URL", never a mangled name).
std::string demangledName(const std::type_info& type);

template <class T>
std::string dynamicTypeName(const T& value) {
    return demangledName(typeid(value));
}

} // namespace Base
