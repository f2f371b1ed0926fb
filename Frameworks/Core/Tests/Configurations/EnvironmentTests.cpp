/*
 * Checks the shipped environment records and the numbered options that select them. A table pairs
 * each record with the base it is derived from, and one loop checks the format of the fields and
 * then that base and derived record agree outside the replaced fields. That comparison copies a
 * record into plain fields, changes the copy and builds a new record from it, so it rests on the
 * equality operator, which has a test of its own. Long secrets are compared by digest, so that a
 * failure prints two numbers.
 */
#include "Frameworks/Core/Main/Configurations/Environment.hpp"
#include "Frameworks/Core/Main/Configurations/EnvironmentOption.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Core {

// Failure messages name a record by its API host only: its other fields are secrets.
void PrintTo(const Environment& environment, std::ostream* out) {
    *out << "Environment(" << environment.apiHostname() << ")";
}

namespace {

// The shipped secrets are checked against digests, so no test source holds them.
std::uint64_t fnv1a(std::string_view text) {
    // Empty text returns this starting value unchanged. The multiplication below wraps modulo
    // 2^64, which is well defined for unsigned integers and part of the hash.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Reading each byte as unsigned keeps values from 0x80 up from being sign-extended, which
    // would make the digest depend on the platform's char type.
    for (unsigned char c : text) {
        // The XOR comes before the multiplication. Swapping the two steps gives a different hash,
        // and the digests stored in the tests would no longer match.
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The whole text has to match, so the patterns need no anchors: "[0-9]{7}" rejects a text of eight
// digits.
bool matches(const std::string& text, const char* pattern) { return std::regex_match(text, std::regex(pattern)); }

// The thirteen fields as plain values, so a test can change one and build a record again through
// the public initialiser.
struct Fields {
    // The order of these members is the order of the braced list in rebuilt(). Nearly all are
    // strings, so two swapped entries would still compile and put values in the wrong fields.
    std::string apiHostname, clientCredentials, anonymousToken, websiteHostname, facebookAppID, googleClientID,
        odnoklassnikiClientID, vkontakteClientID, cloudinaryCloudName, cloudinaryApiKey;
    std::optional<std::string> perimeterXApplicationId;
    std::string snowplowNetworkEndpoint, snowplowRemoteConfigurationUrl;
};

// Copies the record, lets the callable edit the copy in place, and builds a new record from the
// result. The source record is left as it was, and whatever the callable returns is ignored.
template <class Change>
Environment rebuilt(const Environment& e, Change change) {
    Fields f{e.apiHostname(), e.clientCredentials(), e.anonymousToken(), e.websiteHostname(), e.facebookAppID(),
             e.googleClientID(), e.odnoklassnikiClientID(), e.vkontakteClientID(), e.cloudinaryCloudName(),
             e.cloudinaryApiKey(), e.perimeterXApplicationId(), e.snowplowNetworkEndpoint(),
             e.snowplowRemoteConfigurationUrl()};
    change(f);
    return Environment(f.apiHostname, f.clientCredentials, f.anonymousToken, f.websiteHostname, f.facebookAppID,
                       f.googleClientID, f.odnoklassnikiClientID, f.vkontakteClientID, f.cloudinaryCloudName,
                       f.cloudinaryApiKey, f.perimeterXApplicationId, f.snowplowNetworkEndpoint,
                       f.snowplowRemoteConfigurationUrl);
}

// Everything but the fields a derived record replaces.
Environment withoutHosts(const Environment& environment) {
    // Used on both sides of a comparison: with these three fields emptied in each, two records are
    // equal exactly when their other ten fields agree.
    return rebuilt(environment, [](Fields& f) {
        f.apiHostname.clear();
        f.websiteHostname.clear();
        f.perimeterXApplicationId.reset();
    });
}

// Holds accessor functions instead of references, so the records are first asked for when a test
// runs and not while this table is being initialised.
struct Record {
    const char* name;
    const Environment& (*get)();
    // For staging and production this is the record itself, so the comparison with the base holds
    // trivially there and only tells something about derived records.
    const Environment& (*base)();
    bool websiteHasScheme;
};

const Record records[] = {
    {"staging", &Environment::staging, &Environment::staging, false},
    {"stagingPerimeterX", &Environment::stagingPerimeterX, &Environment::staging, false},
    {"stagingMobile", &Environment::stagingMobile, &Environment::staging, false},
    {"stagingExperimental", &Environment::stagingExperimental, &Environment::staging, true},
    {"stagingQa1", &Environment::stagingQa1, &Environment::staging, true},
    {"production", &Environment::production, &Environment::production, false},
    {"productionChina", &Environment::productionChina, &Environment::production, false},
};

TEST(EnvironmentTests, ShippedSettingsIntegrity) {
    EXPECT_EQ(fnv1a(Environment::stagingCredential()), 0x33b779b4ecee31adULL);
    EXPECT_EQ(fnv1a(Environment::productionCredential()), 0x617281714be8cda1ULL);
    EXPECT_EQ(fnv1a(Environment::staging().anonymousToken()), 0x137477215e81528dULL);
    EXPECT_EQ(fnv1a(Environment::production().anonymousToken()), 0xa63b5f3c1df85935ULL);
    EXPECT_EQ(Environment::staging().cloudinaryApiKey().size(), 15u);
    // Compared through digests so that a mismatch does not print the keys.
    EXPECT_EQ(fnv1a(Environment::staging().cloudinaryApiKey()), fnv1a(Environment::stagingMobile().cloudinaryApiKey()));
    EXPECT_EQ(Environment::staging().cloudinaryCloudName(), "kitova-staging");
    EXPECT_EQ(Environment::production().cloudinaryCloudName(), "kitova");
    EXPECT_EQ(Environment::staging().clientCredentials(), Environment::stagingCredential());
    EXPECT_EQ(Environment::production().clientCredentials(), Environment::productionCredential());

    std::unordered_set<std::string> apiHosts;
    for (const auto& record : records) {
        SCOPED_TRACE(record.name);
        const Environment& environment = record.get();
        // 170 characters plus 2 make 172, a multiple of four as base64 requires, and "=" is
        // accepted only in the last two places, where padding can stand.
        EXPECT_TRUE(matches(environment.clientCredentials(), "[A-Za-z0-9+/]{170}[A-Za-z0-9+/=]{2}"));
        EXPECT_TRUE(matches(environment.anonymousToken(), "[0-9a-f]{64}"));
        // At least one dot is required, and neither a scheme, a port nor a path can match.
        EXPECT_TRUE(matches(environment.apiHostname(), "[a-z0-9-]+(\\.[a-z0-9-]+)+"));
        // The pattern without a scheme admits no colon or slash, so a wrong flag in the table
        // fails in either direction.
        EXPECT_TRUE(matches(environment.websiteHostname(), record.websiteHasScheme ? "https://[a-z0-9.-]+" : "[a-z0-9.-]+"));
        EXPECT_TRUE(matches(environment.facebookAppID(), "[0-9]{15}"));
        EXPECT_EQ(environment.googleClientID().size(), 72u);
        EXPECT_TRUE(matches(environment.odnoklassnikiClientID(), "[0-9]{10}"));
        EXPECT_TRUE(matches(environment.vkontakteClientID(), "[0-9]{7}"));
        EXPECT_TRUE(matches(environment.cloudinaryApiKey(), "[0-9]{15}"));
        // Records without an identifier skip the format check; BotDefenceIdentifiers settles which
        // records have one.
        if (environment.perimeterXApplicationId()) {
            EXPECT_TRUE(matches(*environment.perimeterXApplicationId(), "PX[A-Za-z0-9]{8}"));
        }
        // Every record, production included, reports to the staging collector.
        EXPECT_EQ(environment.snowplowNetworkEndpoint(), Environment::staging().snowplowNetworkEndpoint());
        EXPECT_EQ(environment.snowplowRemoteConfigurationUrl(), Environment::staging().snowplowRemoteConfigurationUrl());
        // For stagingQa1, for instance, the API host, website host and bot defence identifier may
        // differ from staging, but a changed client ID or key would fail here.
        EXPECT_EQ(withoutHosts(environment), withoutHosts(record.base()));
        apiHosts.insert(environment.apiHostname());
    }
    // Seven records have to give seven different API hosts; a host shared by two of them would
    // leave the set smaller than the table.
    EXPECT_EQ(apiHosts.size(), std::size(records));

    const auto collector = Foundation::URL::fromString(Environment::staging().snowplowNetworkEndpoint());
    // Stops the test if the text did not parse, because the next line dereferences the result.
    ASSERT_TRUE(collector);
    EXPECT_EQ(collector->scheme(), "https");
    const auto configuration = Foundation::URL::fromString(Environment::staging().snowplowRemoteConfigurationUrl());
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->scheme(), "https");
    EXPECT_EQ(configuration->path(), "/staging/ios/config.json");

    EXPECT_NE(Environment::staging().facebookAppID(), Environment::production().facebookAppID());
    EXPECT_NE(Environment::staging().anonymousToken(), Environment::production().anonymousToken());
}

TEST(EnvironmentTests, BotDefenceIdentifiers) {
    EXPECT_FALSE(Environment::staging().perimeterXApplicationId());
    EXPECT_FALSE(Environment::stagingMobile().perimeterXApplicationId());
    EXPECT_FALSE(Environment::stagingExperimental().perimeterXApplicationId());
    EXPECT_FALSE(Environment::stagingQa1().perimeterXApplicationId());
    // Presence is asserted before the comparison below, since an absent and a present optional
    // also count as unequal and would let it pass.
    ASSERT_TRUE(Environment::stagingPerimeterX().perimeterXApplicationId());
    ASSERT_TRUE(Environment::production().perimeterXApplicationId());
    EXPECT_NE(Environment::stagingPerimeterX().perimeterXApplicationId(), Environment::production().perimeterXApplicationId());
    EXPECT_EQ(Environment::productionChina().perimeterXApplicationId(), Environment::production().perimeterXApplicationId());
}

TEST(EnvironmentTests, DerivedRecordHosts) {
    // This record serves its website and its API from the same host.
    EXPECT_EQ(Environment::stagingPerimeterX().websiteHostname(), Environment::stagingPerimeterX().apiHostname());
    EXPECT_NE(Environment::productionChina(), Environment::production());
    EXPECT_NE(Environment::productionChina().apiHostname(), Environment::production().apiHostname());
    EXPECT_NE(Environment::productionChina().websiteHostname(), Environment::production().websiteHostname());
    // Guards the inequalities above: they would also pass if equality were false for everything.
    EXPECT_EQ(Environment::production(), Environment::production());

    // The comparison covers order as well as content. The list has six entries for seven records,
    // since stagingPerimeterX's host is not in it.
    const std::vector<std::string> expected = {
        Environment::production().websiteHostname(),    Environment::productionChina().websiteHostname(),
        Environment::staging().websiteHostname(),       Environment::stagingMobile().websiteHostname(),
        Environment::stagingExperimental().websiteHostname(), Environment::stagingQa1().websiteHostname(),
    };
    EXPECT_EQ(Environment::websiteHostnames(), expected);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The last entry is stagingQa1's, which carries its scheme.
    EXPECT_EQ(Environment::websiteHostnames().back().rfind("https://", 0), 0u);
}

TEST(EnvironmentTests, EqualityComparesEveryField) {
    // An unedited copy has to be equal first; otherwise the two inequalities below could come from
    // the rebuilding and not from the edit.
    EXPECT_EQ(rebuilt(Environment::staging(), [](Fields&) {}), Environment::staging());
    // Staging has no identifier, so this sets an absent optional against a present one.
    EXPECT_NE(rebuilt(Environment::staging(), [](Fields& f) { f.perimeterXApplicationId = "PXabcdefgh"; }),
              Environment::staging());
    // One extra character in the last field is enough to make the records differ.
    EXPECT_NE(rebuilt(Environment::staging(), [](Fields& f) { f.snowplowRemoteConfigurationUrl += "?"; }),
              Environment::staging());
}

TEST(EnvironmentOptionTests, RawValuesNamesAndRecords) {
    struct Row {
        // SessionDataStore keeps this number in user defaults, so renumbering an option would
        // change what an already stored value selects: a stored 3 means production.
        std::int64_t raw;
        EnvironmentOption option;
        std::string_view name;
        const Environment& (*record)();
    };
    const Row rows[] = {
        {0, EnvironmentOption::staging, "staging", &Environment::staging},
        {1, EnvironmentOption::stagingMobile, "stagingMobile", &Environment::stagingMobile},
        {2, EnvironmentOption::stagingExperimental, "stagingExperimental", &Environment::stagingExperimental},
        {3, EnvironmentOption::production, "production", &Environment::production},
        {4, EnvironmentOption::stagingPerimeterX, "stagingPerimeterX", &Environment::stagingPerimeterX},
        {5, EnvironmentOption::stagingQa1, "stagingQa1", &Environment::stagingQa1},
    };
    std::unordered_set<EnvironmentOption> distinct;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(EnvironmentOption::fromRawValue(row.raw), row.option);
        EXPECT_EQ(row.option.rawValue(), row.raw);
        EXPECT_EQ(row.option.name(), row.name);
        // Compares addresses: value() has to return the shared record itself, not an equal copy.
        EXPECT_EQ(&row.option.value(), &row.record());
        distinct.insert(row.option);
    }
    EXPECT_EQ(distinct.size(), std::size(rows));
    // -1 and 6 lie just outside the valid range 0 to 5, and the two extremes would expose a
    // conversion to a narrower integer.
    for (std::int64_t raw : {std::int64_t{-1}, std::int64_t{6}, std::int64_t{7}, INT64_MIN, INT64_MAX})
        EXPECT_FALSE(EnvironmentOption::fromRawValue(raw)) << raw;
}

} // namespace
} // namespace Core
