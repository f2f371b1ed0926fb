/*
 * Swaps the preferred-language override and keeps the earlier one as an optional, so that having
 * had no override stays distinct from an empty list.
 */
#include "Platform/Foundation/Testing/ScopedPreferredLanguages.hpp"

#include "Platform/Foundation/Text/Locale.hpp"

namespace Foundation::Testing {

ScopedPreferredLanguages::ScopedPreferredLanguages(std::vector<std::string> languages)
    : previous_(Locale::setPreferredLanguagesOverride(std::move(languages))) {}

ScopedPreferredLanguages::~ScopedPreferredLanguages() {
    Locale::setPreferredLanguagesOverride(std::move(previous_));
}

} // namespace Foundation::Testing
