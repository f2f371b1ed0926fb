/*
 * Swaps the locale override on construction and swaps the earlier one back on destruction, so
 * overlapping scopes must nest.
 */
#include "Platform/Foundation/Testing/ScopedCurrentLocale.hpp"

namespace Foundation::Testing {

ScopedCurrentLocale::ScopedCurrentLocale(Locale locale)
    : previous_(Locale::setCurrentOverride(std::move(locale))) {}

ScopedCurrentLocale::~ScopedCurrentLocale() {
    Locale::setCurrentOverride(std::move(previous_));
}

} // namespace Foundation::Testing
