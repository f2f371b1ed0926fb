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

// The name without the namespaces, classes and functions around it, as a runtime describes a type:
// "Cell" for "App::(anonymous namespace)::Cell" or "Suite::run()::Cell", "Box<Ns::Item>" for
// "Ns::Box<Ns::Item>" (scopes inside brackets are kept).
constexpr std::string_view unqualifiedName(std::string_view name) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == '>' || c == ')' || c == ']' || c == '}') {
            if (depth > 0) --depth;
        } else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

template <class T>
constexpr std::string_view unqualifiedTypeName() {
    return unqualifiedName(typeName<T>());
}

// The readable name of a dynamic type ("Foundation::URL", never a mangled name).
std::string demangledName(const std::type_info& type);

template <class T>
std::string dynamicTypeName(const T& value) {
    return demangledName(typeid(value));
}

} // namespace Base
