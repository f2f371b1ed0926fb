#pragma once

#include "Platform/Foundation/Text/Locale.hpp"

#include <optional>
#include <string>
#include <string_view>

// Core's additions to the platform locale.
namespace Core::Locale {

// language lower-cased, then "-Script" (first letter upper-case, the rest lower-case), then
// "_REGION" upper-cased: (zh, hant, tw) gives "zh-Hant_TW". The parts are not validated.
std::string identifier(std::string_view language, std::optional<std::string_view> scriptCode,
                       std::optional<std::string_view> regionCode);

} // namespace Core::Locale

namespace Core {

// True when the locale writes the integer 1 as "1" (not with Arabic-Indic, Persian, Bengali or
// Devanagari digits).
bool isUsingEnglishNumerals(const Foundation::Locale& locale);

} // namespace Core
