/*
 * Checks how typed presets become command-line arguments, from the container that records key and
 * fragment pairs, through objects that register their overrides, to a real child process. The
 * in-process tests compare exact argument lists, so they fix order, escaping and the treatment of
 * absent or failing values. The last test encodes the shared presets, starts the helper with them
 * and counts the confirmations in its output.
 */
#include "Keystash/Sources/Keystash/LaunchArgumentEncodable.hpp"
#include "Keystash/Sources/Keystash/UserDefaultOverride.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/ValueContainer.hpp"
#include "Keystash/TestHelper/LaunchPresets.hpp"
#include "Keystash/Tests/Fixtures/KeystashFixtures.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Handed to posix_spawn so that the helper runs with this process's environment.
extern char** environ;

namespace {

using Foundation::Data;
using Keystash::AnyUserDefaultsStorable;
using Keystash::LaunchArgumentEncodable;
using Keystash::UserDefaultOverride;
using Keystash::UserDefaults::CodingStrategy;
using Keystash::UserDefaults::Key;
using Keystash::UserDefaults::ValueContainer;
using KeystashFixtures::Flavour;
using KeystashFixtures::Recipe;
using Arguments = std::vector<std::string>;

std::string dataFragment(const Data& data) {
    return "<data>" + data.base64EncodedString() + "</data>";
}

TEST(ValueContainerTests, AKeySetAgainKeepsItsLatestValueAtItsLatestPlace) {
    ValueContainer container;
    EXPECT_TRUE(container.launchArguments().empty());
    container.set(std::int64_t{1}, Key<>{"a"});
    container.set(std::int64_t{2}, Key<>{"b"});
    // The key's type parameter plays no part in its identity: Key<std::int64_t>{"a"} replaces the
    // entry made with Key<>{"a"}. The pair also moves behind "b" instead of keeping its first
    // position.
    container.set(std::int64_t{3}, Key<std::int64_t>{"a"});
    EXPECT_EQ(container.launchArguments(), (Arguments{"-b", "<integer>2</integer>", "-a", "<integer>3</integer>"}));
    EXPECT_EQ(container.contents().size(), 2U);
    EXPECT_EQ(container.contents().at(Key<>{"a"}), AnyUserDefaultsStorable(std::int64_t{3}));
}

TEST(ValueContainerTests, EachKindIsRecordedInItsStoredForm) {
    ValueContainer container;
    container.set(Flavour::bitter, Key<Flavour>{"flavour"});
    const Recipe recipe{"Stew", 2, 1};
    container.set(recipe, Key<Recipe>{"recipe"}, CodingStrategy::json);
    // The key follows "-" unchanged; only the value is escaped.
    container.set(std::string("<&>"), Key<>{"a <key> & more"});
    EXPECT_EQ(container.launchArguments(),
              (Arguments{"-flavour", "<integer>3</integer>", "-recipe", dataFragment(Foundation::JSONEncoder().encode(recipe)),
                         "-a <key> & more", "<string>&lt;&amp;&gt;</string>"}));
}

TEST(ValueContainerTests, AFailedEncodingLeavesTheContainerAsItWas) {
    ValueContainer container;
    container.set(true, Key<>{"kept"});
    // NaN has no JSON number, so the encoder throws. The container must not have recorded the key
    // by then, or a "-broken" without a usable value would remain.
    EXPECT_THROW(container.set(Recipe{"", {}, std::nan("")}, Key<>{"broken"}, CodingStrategy::json),
                 Foundation::EncodingError);
    EXPECT_EQ(container.contents().size(), 1U);
    EXPECT_EQ(container.launchArguments(), (Arguments{"-kept", "<true/>"}));
}

struct Empty : LaunchArgumentEncodable {};

// Absent values give neither key nor value, with or without a coding strategy, so just the
// additional arguments are left.
struct OnlyAbsent : LaunchArgumentEncodable {
    UserDefaultOverride<std::optional<bool>> flag{std::nullopt, Key<bool>{"flag"}};
    UserDefaultOverride<std::optional<Recipe>> recipe{std::nullopt, Key<Recipe>{"recipe"}, CodingStrategy::plist};
    OnlyAbsent() { registerMembers(flag, recipe); }
    Arguments additionalLaunchArguments() const override { return {"X", "-Y"}; }
};

struct Mixed : LaunchArgumentEncodable {
    UserDefaultOverride<bool> a{true, Key<bool>{"a"}};
    std::string notAnOverride = "passed over";
    UserDefaultOverride<std::int64_t> b{3, Key<std::int64_t>{"b"}};
    // registerMembers accepts members that are not overrides and skips them, which is why three
    // members are passed but two overrides are expected below.
    Mixed() { registerMembers(a, notAnOverride, b); }
    Arguments additionalLaunchArguments() const override { return {"X"}; }
};

TEST(LaunchArgumentEncodableTests, WithoutPresetsOnlyTheAdditionalArgumentsRemain) {
    EXPECT_TRUE(Empty().encodeLaunchArguments().empty());
    EXPECT_TRUE(Empty().userDefaultOverrides().empty());
    EXPECT_EQ(OnlyAbsent().encodeLaunchArguments(), (Arguments{"X", "-Y"}));
}

TEST(LaunchArgumentEncodableTests, PresetsComeInMemberOrderBeforeTheAdditionalArguments) {
    const Mixed mixed;
    EXPECT_EQ(mixed.userDefaultOverrides().size(), 2U);
    EXPECT_EQ(mixed.encodeLaunchArguments(), (Arguments{"-a", "<true/>", "-b", "<integer>3</integer>", "X"}));
}

TEST(LaunchArgumentEncodableTests, AValueSetThroughAnyCopyIsSeenByAll) {
    Mixed mixed;
    const auto projected = mixed.b.projectedValue();
    // Copied before the write, so the checks below show that the copy shares the wrapped value
    // with the original and does not hold a snapshot. The projected value taken above sees the
    // write as well.
    const Mixed copy = mixed;
    mixed.b.setWrappedValue(4);
    EXPECT_EQ(projected->getValue(), AnyUserDefaultsStorable(std::int64_t{4}));
    EXPECT_EQ(copy.b.wrappedValue(), 4);
    EXPECT_EQ(mixed.encodeLaunchArguments(), (Arguments{"-a", "<true/>", "-b", "<integer>4</integer>", "X"}));
    EXPECT_EQ(copy.encodeLaunchArguments(), mixed.encodeLaunchArguments());
}

// Two members of different types claim "k". The later one replaces the earlier and takes its own
// place, so "-k" comes after "-m" and the integer 1 disappears.
struct SharedKey : LaunchArgumentEncodable {
    UserDefaultOverride<std::int64_t> first{1, Key<>{"k"}};
    UserDefaultOverride<std::int64_t> middle{2, Key<>{"m"}};
    UserDefaultOverride<std::string> last{"three", Key<>{"k"}};
    SharedKey() { registerMembers(first, middle, last); }
};

TEST(LaunchArgumentEncodableTests, TheLaterOfTwoMembersOnOneKeyWinsAtItsPlace) {
    EXPECT_EQ(SharedKey().encodeLaunchArguments(),
              (Arguments{"-m", "<integer>2</integer>", "-k", "<string>three</string>"}));
}

struct Coded : LaunchArgumentEncodable {
    UserDefaultOverride<bool> flag{true, Key<bool>{"flag"}};
    UserDefaultOverride<Recipe> recipe{Recipe{"Tart", 1, 2}, Key<Recipe>{"recipe"}, CodingStrategy::json};
    UserDefaultOverride<Flavour> flavour{Flavour::sweet, Key<Flavour>{"flavour"}};
    Coded() { registerMembers(flag, recipe, flavour); }
};

TEST(LaunchArgumentEncodableTests, ACodedPresetIsItsStrategysData) {
    Coded coded;
    EXPECT_EQ(coded.encodeLaunchArguments(),
              (Arguments{"-flag", "<true/>", "-recipe", dataFragment(Foundation::JSONEncoder().encode(Recipe{"Tart", 1, 2})),
                         "-flavour", "<integer>1</integer>"}));

    // Setting the value does not encode it, so this line passes. The error comes from
    // encodeLaunchArguments, which means a preset that cannot be encoded goes unnoticed until the
    // arguments are asked for.
    coded.recipe.setWrappedValue(Recipe{"Broken", {}, std::nan("")});
    EXPECT_THROW((void)coded.encodeLaunchArguments(), Foundation::EncodingError);
}

struct Custom : LaunchArgumentEncodable {
    struct Refused : Base::ErrorBase<Refused> {};
    // A transform may decline a value or fail.
    UserDefaultOverride<int> evenOnly{3, Key<>{"even"}, [](const int& value) -> std::optional<AnyUserDefaultsStorable> {
                                          // The sign is tested first because -2 % 2 is 0, so -2
                                          // would otherwise pass as even. Of the values tried
                                          // below, 3 is declined and gives no arguments, 8 becomes
                                          // an integer, and -2 throws; the exception reaches the
                                          // caller of encodeLaunchArguments with its own type.
                                          if (value < 0) throw Refused();
                                          if (value % 2 != 0) return std::nullopt;
                                          return AnyUserDefaultsStorable(std::int64_t{value});
                                      }};
    Custom() { registerMembers(evenOnly); }
};

TEST(LaunchArgumentEncodableTests, AGeneralTransformDecidesThePreset) {
    Custom custom;
    EXPECT_TRUE(custom.encodeLaunchArguments().empty());
    custom.evenOnly.setWrappedValue(8);
    EXPECT_EQ(custom.encodeLaunchArguments(), (Arguments{"-even", "<integer>8</integer>"}));
    custom.evenOnly.setWrappedValue(-2);
    EXPECT_THROW((void)custom.encodeLaunchArguments(), Custom::Refused);
}

// Overriding the list replaces the registered members: `a` is still registered by Mixed but is not
// encoded, while the additional argument "X" is still added.
struct Listed : Mixed {
    Overrides userDefaultOverrides() const override { return {b.projectedValue()}; }
};

TEST(LaunchArgumentEncodableTests, AnImplementationMayListItsOwnOverrides) {
    EXPECT_EQ(Listed().encodeLaunchArguments(), (Arguments{"-b", "<integer>3</integer>", "X"}));
}

// Runs the helper with the arguments as its command line; gives its exit status and output.
std::pair<int, std::string> runHelper(const Arguments& arguments) {
    // Holds pointers into `program` and `copies`, so both strings must stay alive and unchanged
    // until posix_spawn has returned. The copies exist because argv takes non-const char pointers
    // while the arguments are const.
    std::vector<char*> argv;
    std::string program = KEYSTASH_LAUNCH_HELPER;
    argv.push_back(program.data());
    Arguments copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    // posix_spawn finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) return {-1, "pipe failed"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its standard output into the pipe; it has no use for the read end, which
    // the next action closes.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // The parent has closed its own write end by now. With it open, read would not report the end
    // of the output after the child exits, and the loop below would wait forever.
    std::string output;
    if (spawned == 0) {
        // The output is drained before waiting for the child: a child blocked on a full pipe could
        // not exit, and waitpid would not return.
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(pipe[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);
    if (spawned != 0) return {-1, "spawn failed"};
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and is given as -1, which a caller expecting 0
    // sees as a failure.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(LaunchArgumentRoundTripTests, AFreshProcessReadsThePresetsBackAsTheSameTypedValues) {
    Foundation::Testing::ScopedUserDefaults sandbox;
    const KeystashLaunchPresets::Presets presets;
    // With 21 presets, one of them absent, this makes 2 * 20 + 1 = 41 arguments.
    const Arguments arguments = presets.encodeLaunchArguments();
    // Every preset but the absent one gives a pair; the additional argument comes last.
    ASSERT_EQ(arguments.size(), 2 * (presets.userDefaultOverrides().size() - 1) + 1);
    EXPECT_EQ(arguments.back(), "UI-Testing");

    const auto [status, output] = runHelper(arguments);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("MISMATCH"), std::string::npos) << output;
    std::size_t confirmed = 0;
    // After the first match a hit needs a line break before it, so "ok " inside a key or a printed
    // value is not counted. For "ok onboarded\nok muted\n" the hits are at 0 and 12, which makes
    // 2.
    for (std::size_t at = output.find("ok "); at != std::string::npos; at = output.find("\nok ", at + 1)) ++confirmed;
    // The absent preset is confirmed as well, and the extra one is the line for "UI-Testing": 21 +
    // 1 = 22. This catches a registered preset that the helper does not check, which the exit
    // status alone would not show.
    EXPECT_EQ(confirmed, presets.userDefaultOverrides().size() + 1) << output;
}

} // namespace
