// Constants built on their first read keep the build type current at that moment. Each case reads
// them for the first time in a process of its own (a child that exits with what it saw).
#include "Frameworks/Core/Main/Configurations/AppGroup.hpp"
#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Core {
namespace {

// Backslash-escapes the pattern metacharacters so that the expected text matches literally:
// "ios.rc" becomes "ios\.rc", whose dot no longer stands for any character. A hyphen needs no
// escape, because it is special only inside brackets.
std::string escaped(std::string_view text) {
    std::string pattern;
    for (char c : text) {
        if (std::string_view(".[]()*+?^$|\\{}").find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// Ends the child, reporting what it saw on standard error.
[[noreturn]] void report(const std::string& seen) {
    std::fprintf(stderr, "seen: %s\n", seen.c_str());
    // _Exit need not flush open streams, so the line is pushed out first. It also skips
    // destructors and exit handlers, so the scoped objects of the calling function are not unwound
    // in the child.
    std::fflush(stderr);
    std::_Exit(0);
}

// The same folder in the test and in its child: the child inherits the variable set here.
std::string temporaryFolder(const char* name) {
    const std::string variable = std::string("CORE_FIRST_USE_") + name;
    if (const char* inherited = std::getenv(variable.c_str())) return inherited;
    // The process id keeps parallel runs apart, but a child that runs the test body anew has
    // another id and would arrive at another folder. That is why the variable is looked up first
    // and the name is handed on through it.
    auto folder = std::filesystem::temp_directory_path() / (std::string("core-first-use-") + name + "-" +
                                                            std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv(variable.c_str(), folder.c_str(), 1);
    return folder.string();
}

std::string identifiers() {
    return "main=" + AppGroup::main::identifier() + " shared=" + AppGroup::shared::identifier();
}

void readIdentifiersFirstUnder(BuildType type) {
    std::string during;
    // This must be the first read of either identifier in the process. The second read, in the
    // report, happens once the override has ended and shows whether the values stayed.
    type.test([&] { during = identifiers(); });
    report(during + " after=" + identifiers());
}

TEST(FirstUseTests, AppGroupIdentifiersKeepTheTypeOfTheFirstRead) {
    struct Row {
        BuildType type;
        const char* suffix;
    };
    const Row rows[] = {
        {BuildType::release, ""},          {BuildType::deploygateBeta, ".beta"}, {BuildType::deploygatePR, ".pull-request"},
        {BuildType::deploygateRC, ".rc"}, {BuildType::local, ""},
    };
    // Every row needs a fresh child: within one process the first row would fix the identifiers
    // for all the rows after it.
    for (const auto& row : rows) {
        const std::string seen = std::string("main=group.com.mealmoot.ios") + row.suffix +
                                 " shared=group.com.kitova.tessel-shared" + row.suffix;
        // The statement runs in the child alone, so the parent's own constants stay unread. The
        // same text is expected twice: for deploygateRC both identifiers end in ".rc" during the
        // override and again after it.
        EXPECT_EXIT(readIdentifiersFirstUnder(row.type), ::testing::ExitedWithCode(0),
                    "seen: " + escaped(seen + " after=" + seen) + "\n")
            << row.type.name();
    }
}

void readSuitesFirstUnderBeta() {
    Foundation::Testing::ScopedUserDefaults scope;
    // Only the main suite is read under beta, and the result is dropped because the read itself is
    // what matters. The shared suite is left for later, to show that each constant fixes its own
    // type.
    BuildType(BuildType::deploygateBeta).test([] { (void)AppGroup::main::userDefaults(); });
    const auto& main = AppGroup::main::userDefaults();
    const auto& shared = AppGroup::shared::userDefaults(); // first read after the override is gone
    // A missing suite is reported as "none", so the case fails on a mismatch instead of
    // dereferencing null.
    report(std::string(main ? main->domainName() : "none") + " " + (shared ? shared->domainName() : "none"));
}

TEST(FirstUseTests, SuitesAreNamedByTheIdentifiers) {
    // The main name carries ".beta" and the shared one has no suffix. The newline closing the
    // pattern matters: without it, a shared name with a suffix would match too.
    EXPECT_EXIT(readSuitesFirstUnderBeta(), ::testing::ExitedWithCode(0),
                "seen: group\\.com\\.mealmoot\\.ios\\.beta group\\.com\\.kitova\\.tessel-shared\n");
}

void readDatabaseLocationFirstUnderRC(const std::string& root) {
    // The root has to be set before the first read, since the URL is built from it then and kept.
    Foundation::FileManager::default_().setContainerRoot(Foundation::URL::fileURLWithPath(root, true));
    BuildType(BuildType::deploygateRC).test([] { (void)AppGroup::main::realmDatabaseURL(); });
    const auto& url = AppGroup::main::realmDatabaseURL();
    // The identifier is asked for by name only here, after the override, yet ".rc" is expected:
    // building the URL has already fixed it.
    report(url.path() + " " + url.lastPathComponent() + " " + AppGroup::main::identifier());
}

TEST(FirstUseTests, DatabaseLiesInTheMainGroupsContainer) {
    const std::string root = temporaryFolder("CONTAINERS");
    EXPECT_EXIT(readDatabaseLocationFirstUnderRC(root), ::testing::ExitedWithCode(0),
                "seen: " + escaped(root + "/group.com.mealmoot.ios.rc/default.realm default.realm group.com.mealmoot.ios.rc") +
                    "\n");
    // Runs in the parent after the child has ended, so the folder exists for as long as the child
    // may use it.
    std::filesystem::remove_all(root);
}

void readSharedStoreFirstUnderBeta() {
    Foundation::Testing::ScopedUserDefaults scope;
    std::string during;
    BuildType(BuildType::deploygateBeta).test([&] { during = SessionDataStore::shared()->environment().name(); });
    // Built as release now, but the store keeps the beta defaults.
    const std::string after(SessionDataStore::shared()->environment().name());
    // Written through the store but read back from the main suite under its raw key, which proves
    // that both use the same defaults. The expected number for stagingQa1 is 5.
    SessionDataStore::shared()->setEnvironment(EnvironmentOption::stagingQa1);
    const auto stored = AppGroup::main::userDefaults()->integer("environment");
    report(during + " " + after + " " + std::to_string(stored) + " " + AppGroup::main::identifier());
}

TEST(FirstUseTests, SharedSessionDataStoreKeepsTheTypeOfTheFirstRead) {
    EXPECT_EXIT(readSharedStoreFirstUnderBeta(), ::testing::ExitedWithCode(0),
                "seen: staging staging 5 group\\.com\\.mealmoot\\.ios\\.beta\n");
}

// The platform refuses a suite named like the application's own domain: a way to have no main
// suite.
void readSharedStoreWithoutMainSuite(const std::string& bundlePath) {
    // The bundle identifier equals the main group's identifier without a suffix, so the clash
    // arises only for a build type that adds none. Hence the release override below.
    std::FILE* file = std::fopen((bundlePath + "/Info.plist").c_str(), "w");
    std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleIdentifier</key><string>group.com.mealmoot.ios</string></dict></plist>\n",
               file);
    // Closing writes out the buffered text, which must be on disk before the bundle is opened from
    // this path.
    std::fclose(file);
    Foundation::Testing::ScopedMainBundle bundle(Foundation::Bundle::fromPath(bundlePath));
    Foundation::Testing::ScopedUserDefaults scope;
    // Nothing is reported afterwards: the process is expected to stop inside this call, and a
    // normal return would fail the death test.
    BuildType(BuildType::release).test([] { (void)SessionDataStore::shared(); });
}

// GoogleTest runs suites whose names end in DeathTest ahead of the others.
TEST(FirstUseDeathTest, SharedSessionDataStoreNeedsTheMainSuite) {
    const std::string bundlePath = temporaryFolder("BUNDLE");
    EXPECT_DEATH(readSharedStoreWithoutMainSuite(bundlePath),
                 "Fatal error: app group identifier=group\\.com\\.mealmoot\\.ios has no user defaults suite");
    std::filesystem::remove_all(bundlePath);
}

} // namespace
} // namespace Core
