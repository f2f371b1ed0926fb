/*
 * Supplies PrintTo overloads that GoogleTest finds by argument-dependent lookup, which is why they
 * sit in the namespace of the types they print; elsewhere they would not be picked up.
 */
#pragma once

#include "Frameworks/Core/Main/Concepts/Localization.hpp"
#include "Frameworks/Core/Main/Concepts/Provider.hpp"
#include "Frameworks/Core/Main/Concepts/Region.hpp"

#include <ostream>

// Readable failure messages for the region values.
namespace Core {

inline void PrintTo(Region region, std::ostream* out) { *out << "Region(" << region.rawValue() << ")"; }
inline void PrintTo(Provider provider, std::ostream* out) { *out << "Provider(" << provider.name() << ")"; }
inline void PrintTo(const Localization& localization, std::ostream* out) {
    *out << "Localization(" << localization.localeIdentifier() << ")";
}

} // namespace Core
