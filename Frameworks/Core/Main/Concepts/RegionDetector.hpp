#pragma once

#include "Frameworks/Core/Main/Concepts/CarrierType.hpp"
#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Platform/Foundation/Text/Locale.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Core {

// Guesses the region of a first launch: the carrier's country when there is one, else the
// locale's region, paired with the locale's language.
class RegionDetector {
public:
    struct Detection {
        std::string countryCode;
        std::optional<std::string> languageCode;

        // The region serving that country and language; absent when none does.
        std::optional<Region> region() const;

        bool operator==(const Detection&) const = default;
    };

    RegionDetector(Foundation::Locale locale, std::shared_ptr<const CarrierType> carrier);
    virtual ~RegionDetector() = default;
    RegionDetector(const RegionDetector&) = delete;
    RegionDetector& operator=(const RegionDetector&) = delete;

    const Foundation::Locale& locale() const { return locale_; }
    const std::shared_ptr<const CarrierType>& carrier() const { return carrier_; }

    // Absent when neither the carrier nor the locale gives a country.
    virtual std::optional<Detection> detect() const;

    // The carrier's code upper-cased when it reports one, else the locale's region code.
    static std::optional<std::string> countryCode(const CarrierType* carrier, const Foundation::Locale& locale);

private:
    Foundation::Locale locale_;
    std::shared_ptr<const CarrierType> carrier_;
};

} // namespace Core
