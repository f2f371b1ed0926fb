/*
 * Assembles locale identifiers from separate parts, fixing the letter case of each, and tells from
 * the digit for 1 whether a locale writes Western numerals.
 */
#include "Frameworks/Core/Main/Concepts/Locale.hpp"

#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <algorithm>

namespace Core::Locale {

std::string identifier(std::string_view language, std::optional<std::string_view> scriptCode,
                       std::optional<std::string_view> regionCode) {
    std::string result = Foundation::lowercased(language);
    if (scriptCode) {
        const std::string lower = Foundation::lowercased(*scriptCode);
        result += '-';
        // The first letter upper-cased, whole (it may take more than one byte).
        std::size_t firstLength = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the first letter is never
        // split.
        while (firstLength < lower.size() && (static_cast<unsigned char>(lower[firstLength]) & 0xC0) == 0x80)
            ++firstLength;
        // "HANT" is lowered to "hant", then gives "H" and "ant". For an empty script the length is
        // cut from 1 to 0, leaving just the hyphen.
        result += Foundation::uppercased(std::string_view(lower).substr(0, std::min(firstLength, lower.size())));
        if (firstLength < lower.size()) result.append(lower, firstLength);
    }
    if (regionCode) {
        result += '_';
        result += Foundation::uppercased(*regionCode);
    }
    return result;
}

} // namespace Core::Locale

namespace Core {

bool isUsingEnglishNumerals(const Foundation::Locale& locale) { return locale.digit(1) == "1"; }

} // namespace Core
