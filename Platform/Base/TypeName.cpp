/*
 * Turns a runtime type's mangled name into readable text, falling back to the raw name when
 * demangling fails.
 */
#include "Platform/Base/TypeName.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Base {

std::string demangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status == 0 && name) return name.get();
    return type.name();
}

} // namespace Base
