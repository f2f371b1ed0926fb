/*
 * Reduces the carrier and the locale to a country and language pair, which Detection::region()
 * then maps to a region through Region::fromCountryCode(). A detection can therefore exist even
 * though no region serves it.
 */
#include "Frameworks/Core/Main/Concepts/RegionDetector.hpp"

#include "Platform/Foundation/Text/TextUtilities.hpp"

#include <utility>

namespace Core {

std::optional<Region> RegionDetector::Detection::region() const {
    std::optional<std::string_view> language;
    if (languageCode) language = *languageCode;
    return Region::fromCountryCode(countryCode, language);
}

RegionDetector::RegionDetector(Foundation::Locale locale, std::shared_ptr<const CarrierType> carrier)
    : locale_(std::move(locale)), carrier_(std::move(carrier)) {}

std::optional<RegionDetector::Detection> RegionDetector::detect() const {
    auto code = countryCode(carrier_.get(), locale_);
    if (!code) return std::nullopt;
    // The language is the locale's even when the country is the carrier's: a US carrier with an es
    // locale ends as eeuu.
    return Detection{std::move(*code), locale_.languageCode()};
}

std::optional<std::string> RegionDetector::countryCode(const CarrierType* carrier, const Foundation::Locale& locale) {
    if (carrier) {
        // Carriers may report the code in lower case.
        if (auto code = carrier->isoCountryCode()) return Foundation::uppercased(*code);
    }
    return locale.regionCode();
}

} // namespace Core
