/*
 * Declares one set of typed values, each bound to a key, that two processes can build alike by
 * default construction, so the expected values need no channel of their own. The constructor
 * registers the members, which puts them among the overrides to encode, in the order of the
 * arguments. Many values sit where a text form is easily lost or changed: range limits, markup
 * characters, empty containers and absent values.
 */
#pragma once

// The presets of the launch-argument round trip: the test encodes them as a command line, and the
// helper, started with that command line, reads every one back through its standard suite.

#include "Keystash/Sources/Keystash/LaunchArgumentEncodable.hpp"
#include "Keystash/Sources/Keystash/UserDefaultOverride.hpp"
#include "Keystash/Tests/Fixtures/KeystashFixtures.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace KeystashLaunchPresets {

using Keystash::UserDefaultOverride;
using Keystash::UserDefaults::CodingStrategy;
using Keystash::UserDefaults::Key;
using KeystashFixtures::Flavour;
using KeystashFixtures::Recipe;
using KeystashFixtures::Texture;

struct Presets : Keystash::LaunchArgumentEncodable {
    UserDefaultOverride<bool> onboarded{true, Key<bool>{"onboarded"}};
    UserDefaultOverride<bool> muted{false, Key<bool>{"muted"}};
    UserDefaultOverride<std::int8_t> smallest{-128, Key<std::int8_t>{"smallest"}};
    UserDefaultOverride<std::int64_t> lowest{std::numeric_limits<std::int64_t>::min(), Key<std::int64_t>{"lowest"}};
    // This is 18446744073709551615, above the signed 64-bit range and not exact as a double, so a
    // detour through either type would change it.
    UserDefaultOverride<std::uint64_t> largest{std::numeric_limits<std::uint64_t>::max(), Key<std::uint64_t>{"largest"}};
    UserDefaultOverride<double> tenth{0.1, Key<double>{"tenth"}};
    UserDefaultOverride<double> subnormal{std::numeric_limits<double>::denorm_min(), Key<double>{"subnormal"}};
    UserDefaultOverride<double> below{-std::numeric_limits<double>::infinity(), Key<double>{"below"}};
    // Widened to double, 0.1F is about 0.10000000149 and not 0.1, so reading has to arrive at the
    // same float again.
    UserDefaultOverride<float> single{0.1F, Key<float>{"single"}};
    // The value already holds "&lt;", which must travel as "&amp;lt;" and come back as "&lt;", not
    // as "<". The key has markup characters and spaces too, but is passed unescaped.
    UserDefaultOverride<std::string> text{"a<b>&c \"q\" 'a' &lt; \xC3\xA9", Key<std::string>{"odd <key> & name"}};
    UserDefaultOverride<std::string> emptyText{"", Key<std::string>{"emptyText"}};
    UserDefaultOverride<Foundation::Data> bytes{Foundation::Data(std::vector<std::uint8_t>{0x00, 0x01, 0xFF}),
                                                Key<Foundation::Data>{"bytes"}};
    UserDefaultOverride<Foundation::Date> date{Foundation::Date::fromTimeIntervalSince1970(1700000000),
                                               Key<Foundation::Date>{"date"}};
    UserDefaultOverride<std::vector<std::vector<std::string>>> nested{{{"a", "b"}, {}}, Key<>{"nested"}};
    UserDefaultOverride<std::map<std::string, std::int64_t>> counts{{{"a&b", 1}, {"c", -2}}, Key<>{"counts"}};
    UserDefaultOverride<std::map<std::string, std::vector<bool>>> noFlags{{}, Key<>{"noFlags"}};
    UserDefaultOverride<Flavour> flavour{Flavour::sour, Key<Flavour>{"flavour"}};
    UserDefaultOverride<std::optional<Texture>> texture{Texture(Texture::soft), Key<Texture>{"texture"}};
    UserDefaultOverride<std::optional<std::int64_t>> unset{std::nullopt, Key<std::int64_t>{"unset"}};
    UserDefaultOverride<Recipe> jsonRecipe{Recipe{"Soup <&>", 4, 4.5}, Key<Recipe>{"jsonRecipe"}, CodingStrategy::json};
    UserDefaultOverride<std::optional<Recipe>> plistRecipe{Recipe{"Pie", {}, -1}, Key<Recipe>{"plistRecipe"},
                                                           CodingStrategy::plist};

    // A member left out of this list gives no arguments. One that is added needs a check in the
    // helper too, because the test expects a confirmed line per registered preset; its argument
    // count allows for a single absent one.
    Presets() {
        registerMembers(onboarded, muted, smallest, lowest, largest, tenth, subnormal, below, single, text, emptyText,
                        bytes, date, nested, counts, noFlags, flavour, texture, unset, jsonRecipe, plistRecipe);
    }

    std::vector<std::string> additionalLaunchArguments() const override { return {"UI-Testing"}; }
};

} // namespace KeystashLaunchPresets
