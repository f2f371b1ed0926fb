/*
 * Checks how a country and a language are worked out from a phone carrier and a locale, and which
 * region that pair leads to. Each row builds a detector from an optional mock carrier and a
 * locale, runs detect(), then asks the resulting detection for its region. Detection and region
 * are separate steps, so a detection can exist without a region. The last test calls the static
 * countryCode() directly to isolate the country part.
 */
#include "Frameworks/Core/Main/Concepts/RegionDetector.hpp"
#include "Frameworks/Core/TestingSupport/MockCarrier.hpp"
#include "Frameworks/Core/Tests/Concepts/ConceptsPrinters.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Core {
namespace {

using Detection = RegionDetector::Detection;

// Nested in an optional by the table below, which keeps "no carrier" apart from "carrier present
// but without a code".
struct Carrier {
    std::optional<std::string> isoCountryCode;
};

TEST(RegionDetectorTests, detectsFromTheCarrierElseTheLocale) {
    struct Case {
        const char* name;
        std::optional<Carrier> carrier;
        std::string_view locale;
        std::optional<Detection> expected;
        std::optional<Region> region;
    };
    // An absent carrier code falls back to the locale's country, but an empty one does not: it
    // gives a detection with country "" and no region. The language comes from the locale even
    // when the carrier supplies the country, so carrier "de" with en_US gives DE and en.
    const Case cases[] = {
        {"locale en_GB", std::nullopt, "en_GB", Detection{"GB", "en"}, Region::uk},
        {"locale es_US", std::nullopt, "es_US", Detection{"US", "es"}, Region::eeuu},
        {"locale en_US", std::nullopt, "en_US", Detection{"US", "en"}, Region::us},
        {"lower-case carrier", Carrier{"ng"}, "ha_NG", Detection{"NG", "ha"}, Region::ngha},
        {"carrier wins", Carrier{"de"}, "en_US", Detection{"DE", "en"}, Region::de},
        {"carrier without code", Carrier{std::nullopt}, "fr_FR", Detection{"FR", "fr"}, Region::fr},
        {"carrier with empty code", Carrier{""}, "fr_FR", Detection{"", "fr"}, std::nullopt},
        {"carrier, bare locale", Carrier{"in"}, "hi", Detection{"IN", "hi"}, Region::inhi},
        {"bare language", std::nullopt, "de", std::nullopt, std::nullopt},
        {"no region serves it", std::nullopt, "de_AT", Detection{"AT", "de"}, std::nullopt},
        {"locale without language", Carrier{"gb"}, "", Detection{"GB", std::nullopt}, Region::uk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<const CarrierType> carrier;
        if (c.carrier) carrier = std::make_shared<MockCarrier>(c.carrier->isoCountryCode, "Carrier");
        const RegionDetector detector(Foundation::Locale(c.locale), carrier);
        // Compares the shared pointers, so the detector has to hand back the same object, or null
        // when none was given.
        EXPECT_EQ(detector.carrier(), carrier);
        const auto detection = detector.detect();
        EXPECT_EQ(detection, c.expected);
        // Guards the access; rows without a detection have no region to ask for.
        if (detection) {
            EXPECT_EQ(detection->region(), c.region);
        }
    }
}

TEST(RegionDetectorTests, detectionsCompareBothFields) {
    EXPECT_EQ((Detection{"US", "en"}), (Detection{"US", "en"}));
    EXPECT_NE((Detection{"US", "en"}), (Detection{"US", std::nullopt}));
    // An empty language is a value of its own and differs from an absent one.
    EXPECT_NE((Detection{"US", ""}), (Detection{"US", std::nullopt}));
    EXPECT_EQ((Detection{"US", std::nullopt}).region(), Region::us);
    EXPECT_EQ((Detection{"IN", "hi"}).region(), Region::inhi);
}

TEST(RegionDetectorTests, countryCodeUpperCasesOnlyTheCarriersCode) {
    const MockCarrier carrier("gb", std::nullopt);
    EXPECT_EQ(RegionDetector::countryCode(&carrier, Foundation::Locale("en_US")), "GB");
    EXPECT_EQ(RegionDetector::countryCode(nullptr, Foundation::Locale("en_US")), "US");
    // The locale's region part is returned as it stands, even when it is a numeric area such as
    // 419 and not a two-letter country.
    EXPECT_EQ(RegionDetector::countryCode(nullptr, Foundation::Locale("es_419")), "419");
    EXPECT_EQ(RegionDetector::countryCode(nullptr, Foundation::Locale("en")), std::nullopt);
}

} // namespace
} // namespace Core
