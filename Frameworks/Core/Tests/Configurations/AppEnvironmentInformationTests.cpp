/*
 * Checks the record describing the app and its device, both when filled by hand and when filled
 * from the running process. Most tests use fake() to set only the fields that matter, then look at
 * a derived text or a detected region. The machine name is tested through an injected function in
 * place of the system call, and once against the real one. The last two tests replace the main
 * bundle and system version before constructing the record, because its defaults are read from the
 * process at that moment.
 */
#include "Frameworks/Core/Main/Configurations/AppEnvironmentInformation.hpp"
#include "Frameworks/Core/TestingSupport/MockCarrier.hpp"
#include "Frameworks/Core/TestingSupport/OperatingSystemVersion.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedCurrentLocale.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <sys/utsname.h>
#include <vector>

namespace Core {
namespace {

using namespace std::string_literals;
using VersionFormat = AppEnvironmentInformation::VersionFormat;

// The country code comes first, the name second; either may be absent, which differs from an empty
// text.
std::shared_ptr<const CarrierType> carrier(std::optional<std::string> code, std::optional<std::string> name) {
    return std::make_shared<MockCarrier>(std::move(code), std::move(name));
}

AppEnvironmentInformation::Uname unameFilling(std::string machine, int status = 0) {
    return [machine, status](SystemInformation& record) {
        std::memcpy(record.machine.data(), machine.data(), std::min(machine.size(), record.machine.size()));
        return status;
    };
}

TEST(AppEnvironmentInformationTests, MachineIdentifier) {
    struct Row {
        const char* what;
        AppEnvironmentInformation::Uname uname;
        std::optional<std::string> expected;
    };
    // Exactly as long as the field, leaving no room for a terminating zero; reading it as a C
    // string would run past the end.
    const std::string full(SystemInformation::fieldSize, 'a');
    // A non-zero status, positive or negative, gives no value, while a record left zero gives an
    // empty one. Zero bytes and control characters are stripped from both ends but kept inside.
    // The whole field has to be ASCII: a stray \xff behind the zero bytes is enough to lose the
    // name. The s suffix keeps embedded zeros in the literals; a plain literal would be cut at the
    // first one.
    const Row rows[] = {
        {"failing call", unameFilling("iPhone15,2", -1), std::nullopt},
        {"other failing status", unameFilling("iPhone15,2", 1), std::nullopt},
        {"machine left all zero", unameFilling(""), ""s},
        {"plain name", unameFilling("x86_64"), "x86_64"s},
        {"simulator gets no special treatment", unameFilling("arm64"), "arm64"s},
        {"control characters at both ends", unameFilling("\t\x01iPad13,1\x7f"), "iPad13,1"s},
        {"zero bytes inside are kept", unameFilling("ab\0cd"s), "ab\0cd"s},
        {"every byte used", unameFilling(full), full},
        {"not ASCII", unameFilling("iPhone\xc3\xa9"), std::nullopt},
        {"not ASCII after the zero bytes", unameFilling("arm64\0\0\xff"s), std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AppEnvironmentInformation::getMachineIdentifier(row.uname), row.expected) << row.what;
    }
}

TEST(AppEnvironmentInformationTests, RealUnameGivesTheKernelsMachine) {
    struct ::utsname system {};
    // Without a successful reference call there is nothing to compare with, so the test ends here.
    ASSERT_EQ(::uname(&system), 0);
    // Compared with a direct call, so the test holds on whatever machine runs it.
    EXPECT_EQ(AppEnvironmentInformation::getMachineIdentifier(), std::string(system.machine));

    SystemInformation record;
    ASSERT_EQ(SystemInformation::uname(record), 0);
    // Compares text up to the terminating zero, as the bytes after it carry no meaning.
    EXPECT_STREQ(record.sysname.data(), system.sysname);
    EXPECT_STREQ(record.release.data(), system.release);
}

TEST(AppEnvironmentInformationTests, VersionTexts) {
    struct Row {
        BuildType type;
        const char* tracking;
        const char* display;
    };
    // The tracking text leaves out the build number and adds the build type in lower case after a
    // hyphen, with no suffix for release. The display text has the build number in parentheses and
    // names the type in every case, release included.
    const Row rows[] = {
        {BuildType::release, "1.2.3", "1.2.3 (45) - Release"},
        {BuildType::deploygateBeta, "1.2.3-deploygate beta", "1.2.3 (45) - DeployGate Beta"},
        {BuildType::deploygatePR, "1.2.3-deploygate pr", "1.2.3 (45) - DeployGate PR"},
        {BuildType::deploygateRC, "1.2.3-deploygate rc", "1.2.3 (45) - DeployGate RC"},
        {BuildType::local, "1.2.3-local", "1.2.3 (45) - Local"},
    };
    for (const auto& row : rows) {
        // Arguments are positional: system version, its text, machine, platform, last app version,
        // app version, build number, bundle identifier, carriers, build type, locale.
        const auto information = AppEnvironmentInformation::fake({}, {}, {}, "iOS", {}, "1.2.3", "45", {}, {}, row.type);
        EXPECT_EQ(information.formattedAppVersion(VersionFormat::tracking), row.tracking);
        EXPECT_EQ(information.formattedAppVersion(VersionFormat::display), row.display);
    }
    // The record's own build type counts, not the current one.
    BuildType(BuildType::local).test([] {
        // No build type is passed, so fake() supplies release. Had it taken the current type, the
        // tracking text would be "2.0-local".
        const auto information = AppEnvironmentInformation::fake({}, {}, {}, "iOS", {}, "2.0", "10");
        EXPECT_EQ(information.formattedAppVersion(VersionFormat::tracking), "2.0");
        EXPECT_EQ(information.formattedAppVersion(VersionFormat::display), "2.0 (10) - Release");
    });
}

TEST(AppEnvironmentInformationTests, UserAgent) {
    struct Row {
        const char* what;
        std::optional<std::string> machine;
        std::vector<std::shared_ptr<const CarrierType>> carriers;
        BuildType type;
        std::string expected;
    };
    // The text is bundle identifier/tracking version, platform/system version, machine and
    // carrier, with a semicolon after each. An absent machine becomes "unknown", an empty one
    // stays empty. Only the first carrier counts: if it has no name the place stays empty, and the
    // second is not tried. Escaping works on UTF-8 bytes, so one control character of two bytes
    // becomes %C2%85, while spaces and accented letters pass unchanged. A name that is not UTF-8
    // is dropped as a whole. The split literal keeps the D out of the \x7f escape.
    const Row rows[] = {
        {"no carrier", "iPhone15,2", {}, BuildType::release, "com.mealmoot.ios/1.2.3; iOS/17.1; iPhone15,2; ;"},
        {"internal build", "iPhone15,2", {}, BuildType::deploygateBeta,
         "com.mealmoot.ios/1.2.3-deploygate beta; iOS/17.1; iPhone15,2; ;"},
        {"absent machine", std::nullopt, {}, BuildType::release, "com.mealmoot.ios/1.2.3; iOS/17.1; unknown; ;"},
        {"empty machine stays empty", ""s, {}, BuildType::release, "com.mealmoot.ios/1.2.3; iOS/17.1; ; ;"},
        {"carrier name", "x", {carrier("us", "AT&T Mobility")}, BuildType::release,
         "com.mealmoot.ios/1.2.3; iOS/17.1; x; AT%26T Mobility;"},
        {"only the first carrier", "x", {carrier({}, "One"), carrier({}, "Two")}, BuildType::release,
         "com.mealmoot.ios/1.2.3; iOS/17.1; x; One;"},
        {"carrier without a name", "x", {carrier("de", std::nullopt), carrier({}, "Two")}, BuildType::release,
         "com.mealmoot.ios/1.2.3; iOS/17.1; x; ;"},
        {"the nineteen characters", "x", {carrier({}, "!*'();:@&=+$,/?%#[]")}, BuildType::release,
         "com.mealmoot.ios/1.2.3; iOS/17.1; x; %21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D;"},
        {"other characters unchanged", "x", {carrier({}, "Télé-2 \"O\" ~_<>{}|\\^`")}, BuildType::release,
         "com.mealmoot.ios/1.2.3; iOS/17.1; x; Télé-2 \"O\" ~_<>{}|\\^`;"},
        {"control characters escaped", "x", {carrier({}, "A\r\nB\tC\x7f" "D\xc2\x85")}, BuildType::release,
         "com.mealmoot.ios/1.2.3; iOS/17.1; x; A%0D%0AB%09C%7FD%C2%85;"},
        {"not UTF-8", "x", {carrier({}, "Bad\xff")}, BuildType::release, "com.mealmoot.ios/1.2.3; iOS/17.1; x; ;"},
    };
    for (const auto& row : rows) {
        const auto information = AppEnvironmentInformation::fake({17, 1, 0}, "17.1", row.machine, "iOS", {}, "1.2.3",
                                                                  "45", "com.mealmoot.ios", row.carriers, row.type);
        EXPECT_EQ(information.userAgent(), row.expected) << row.what;
    }
    // Empty fields keep their separators, so the number of parts stays the same.
    EXPECT_EQ(AppEnvironmentInformation::fake().userAgent(), "/; iOS/; unknown; ;");
}

TEST(AppEnvironmentInformationTests, RegionDetection) {
    struct Row {
        const char* locale;
        std::vector<std::shared_ptr<const CarrierType>> carriers;
        std::optional<RegionDetector::Detection> expected;
        std::optional<Region> region;
    };
    // The first carrier decides, so "de" wins over both "fr" and the locale's US. A first carrier
    // without a code leaves the country to the locale, and a bare language gives no detection.
    const Row rows[] = {
        {"en_GB", {}, RegionDetector::Detection{"GB", "en"}, Region::uk},
        {"es_US", {}, RegionDetector::Detection{"US", "es"}, Region::eeuu},
        {"en_US", {carrier("de", "Telekom"), carrier("fr", {})}, RegionDetector::Detection{"DE", "en"}, Region::de},
        {"fr_FR", {carrier(std::nullopt, "Orange")}, RegionDetector::Detection{"FR", "fr"}, Region::fr},
        {"de", {}, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        const auto information = AppEnvironmentInformation::fake({}, {}, {}, "iOS", {}, {}, {}, {}, row.carriers,
                                                                  BuildType::release, Foundation::Locale(row.locale));
        const auto detection = information.regionDetection();
        EXPECT_EQ(detection, row.expected);
        // Maps a missing detection to no region, so the last row can be checked in the same way as
        // the others.
        EXPECT_EQ(detection ? detection->region() : std::nullopt, row.region);
    }
}

TEST(AppEnvironmentInformationTests, FakeDefaults) {
    const auto information = AppEnvironmentInformation::fake();
    // Pins the defaults that other tests rely on when they leave arguments out. Machine and last
    // app version default to absent, while the remaining texts default to "" apart from the
    // platform.
    EXPECT_EQ(information.operatingSystemVersion, OperatingSystemVersion::fake());
    EXPECT_EQ(information.operatingSystemVersionString, "");
    EXPECT_EQ(information.machineIdentifier, std::nullopt);
    EXPECT_EQ(information.platform, "iOS");
    EXPECT_EQ(information.lastAppVersion, std::nullopt);
    EXPECT_EQ(information.appVersion, "");
    EXPECT_EQ(information.appBuildVersion, "");
    EXPECT_EQ(information.appBundleIdentifier, "");
    EXPECT_TRUE(information.networkCarriers.empty());
    EXPECT_EQ(information.buildType, BuildType::release);
    // A fixed locale, so results of tests that use fake() do not vary with the settings of the
    // machine running them.
    EXPECT_EQ(information.systemLocale.identifier(), "en_US_POSIX");
    EXPECT_EQ(OperatingSystemVersion::fake(12, 4, 1), (Foundation::OperatingSystemVersion{12, 4, 1}));
}

TEST(AppEnvironmentInformationTests, DefaultsComeFromTheProcess) {
    // These three replacements have to exist before the record is constructed and stay alive to
    // the end of the test, as they are local to it. The fixture bundle supplies the version, build
    // number and identifier expected below.
    Foundation::Testing::ScopedMainBundle bundle(
        Foundation::Bundle::fromPath(TESSEL_SOURCE_DIR "/Frameworks/Core/Tests/Fixtures/MainBundle.bundle"));
    Foundation::Testing::ScopedOperatingSystemVersion version({16, 4, 1});
    Foundation::Testing::ScopedCurrentLocale locale(Foundation::Locale("pt_BR"));

    // The chosen build type is current while the lambda runs, so the record has to be built inside
    // it.
    BuildType(BuildType::deploygateRC).test([] {
        // Passes just the platform and the last app version; the remaining fields come from the
        // process.
        const AppEnvironmentInformation information("iOS", "4.5.5");
        EXPECT_EQ(information.operatingSystemVersion, (Foundation::OperatingSystemVersion{16, 4, 1}));
        EXPECT_EQ(information.operatingSystemVersionString, "16.4.1");
        // The real machine name varies, so it is compared with a second call instead of a literal.
        EXPECT_EQ(information.machineIdentifier, AppEnvironmentInformation::getMachineIdentifier());
        EXPECT_EQ(information.platform, "iOS");
        EXPECT_EQ(information.lastAppVersion, "4.5.5");
        EXPECT_EQ(information.appVersion, "4.5.6");
        EXPECT_EQ(information.appBuildVersion, "789");
        EXPECT_EQ(information.appBundleIdentifier, "com.mealmoot.ios.tests");
        EXPECT_TRUE(information.networkCarriers.empty());
        EXPECT_EQ(information.buildType, BuildType::deploygateRC);
        EXPECT_EQ(information.systemLocale.identifier(), "pt_BR");
    });
}

TEST(AppEnvironmentInformationTests, DefaultsWithoutBundleInformation) {
    // Points at a plain source directory, which provides none of the three bundle values, so they
    // become empty texts and construction still succeeds.
    Foundation::Testing::ScopedMainBundle bundle(Foundation::Bundle::fromPath(TESSEL_SOURCE_DIR "/Frameworks/Core/Tests"));
    Foundation::Testing::ScopedOperatingSystemVersion version({17, 0, 0});
    const AppEnvironmentInformation information("iPadOS", std::nullopt);
    EXPECT_EQ(information.appVersion, "");
    EXPECT_EQ(information.appBuildVersion, "");
    EXPECT_EQ(information.appBundleIdentifier, "");
    // A patch number of zero is left out: {17, 0, 0} gives "17.0", whereas {16, 4, 1} above gives
    // "16.4.1".
    EXPECT_EQ(information.operatingSystemVersionString, "17.0");
    EXPECT_EQ(AppEnvironmentInformation::getNetworkCarriers().size(), 0u);
}

} // namespace
} // namespace Core
