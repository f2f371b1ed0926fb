/*
 * Checks a layered defaults store through its public interface: values are written or registered
 * through one suite object, then read back through it or another of the same name. Lookup goes
 * from the argument domain to the suite's persistent domain and then to the registration domain,
 * and many tests hide or uncover one layer to prove that order. The fixture's sandbox holds the
 * files behind the suites. Tests of launch state install process arguments or a main bundle first
 * and call ScopedUserDefaults::relaunch() afterwards; tests of stored state call synchronize()
 * before the relaunch and then fetch the suite again.
 */
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/ScopedProcessArguments.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::PropertyListValue;
using Foundation::URL;
using Foundation::UserDefaults;
using Foundation::Testing::ScopedProcessArguments;
using Foundation::Testing::ScopedUserDefaults;
using Dictionary = PropertyListValue::Dictionary;
using Array = PropertyListValue::Array;

// GoogleTest builds a new fixture object for each test, so the sandbox stands before the body
// runs. Locals of a body, such as scoped arguments or a scoped main bundle, are destroyed before
// it.
class UserDefaultsTests : public ::testing::Test {
protected:
    // The default name is the one the persistent-domain expectations spell out, so a change here
    // must be made there too. EXPECT_NE records a refused name without stopping the test, and
    // callers dereference the result at once, so only valid names belong here.
    std::shared_ptr<UserDefaults> suite(std::string_view name = "group.test.suite") {
        auto made = UserDefaults::fromSuiteName(name);
        EXPECT_NE(made, nullptr) << name;
        return made;
    }

    ScopedUserDefaults sandbox_;
};

TEST_F(UserDefaultsTests, ObjectsOfOneSuiteNameShareOneStore) {
    auto first = suite("group.shared");
    auto second = suite("group.shared");
    auto other = suite("group.other");
    // Two distinct objects are needed here; if both pointers were equal, the reads below would say
    // nothing about a shared store.
    ASSERT_NE(first, second);

    first->set(3, "count");
    EXPECT_EQ(second->integer("count"), 3);
    EXPECT_EQ(other->object("count"), std::nullopt);
    EXPECT_EQ(UserDefaults::standard()->object("count"), std::nullopt);

    // The removal goes the other way, from the second object to the first, so sharing is shown in
    // both directions.
    second->removeObject("count");
    EXPECT_EQ(first->object("count"), std::nullopt);

    // Unlike fromSuiteName, which gave two objects for one name above, standard() gives the same
    // object again.
    EXPECT_EQ(UserDefaults::standard(), UserDefaults::standard());
    EXPECT_EQ(UserDefaults::standard()->domainName(), UserDefaults::applicationDomainName());
}

TEST_F(UserDefaultsTests, InvalidSuiteNamesGiveNoSuite) {
    // The application domain's name must stay last, because the second loop drops the final entry.
    // The explicit length 8 keeps the embedded null and the four letters after it; without it the
    // string would end at "nul". The 201-character name is one longer than the longest accepted
    // below.
    const std::string invalid[] = {"",
                                   ".",
                                   "..",
                                   "a/b",
                                   "/etc/passwd",
                                   "../escape",
                                   std::string("nul\0byte", 8),
                                   std::string(201, 'x'),
                                   std::string(UserDefaults::globalDomain),
                                   std::string(UserDefaults::argumentDomain),
                                   std::string(UserDefaults::registrationDomain),
                                   UserDefaults::applicationDomainName()};
    for (const std::string& name : invalid) {
        EXPECT_EQ(UserDefaults::fromSuiteName(name), nullptr) << "'" << name << "'";
    }
    // Nor are they persistent domains (the application domain's name is one).
    auto defaults = suite();
    // On names that cannot be domains, removal has to be harmless and the read has to give
    // nullopt. Only the first eleven of the twelve names are tried.
    for (const std::string& name : std::span(invalid).first(std::size(invalid) - 1)) {
        defaults->removePersistentDomain(name);
        EXPECT_EQ(defaults->persistentDomain(name), std::nullopt) << "'" << name << "'";
    }
    // These mark the accepted side of the limits: dots inside a name are fine even when doubled,
    // spaces are allowed, and 200 characters still fit.
    for (const std::string& name : {std::string("group.com.example.app"), std::string("a..b"), std::string(200, 'y'),
                                    std::string("with space")}) {
        EXPECT_NE(UserDefaults::fromSuiteName(name), nullptr) << name;
    }
}

TEST_F(UserDefaultsTests, RegisteredDefaultsLoseToWrittenValuesAndComeBackAfterRemoval) {
    auto defaults = suite();
    defaults->register_({{"environment", 3}, {"flag", true}});
    EXPECT_EQ(defaults->integer("environment"), 3);
    EXPECT_TRUE(defaults->bool_("flag"));
    // Another object of the suite sees the registration too.
    EXPECT_EQ(suite()->integer("environment"), 3);

    // The written 1 hides the registered 3, and registering 4 afterwards does not show through.
    // Removing the written value then uncovers 4, the latest registration, not 3.
    defaults->set(1, "environment");
    EXPECT_EQ(defaults->integer("environment"), 1);
    defaults->register_({{"environment", 4}});
    EXPECT_EQ(defaults->integer("environment"), 1);

    defaults->removeObject("environment");
    EXPECT_EQ(defaults->integer("environment"), 4);
    // The second registration named only "environment", yet "flag" is still there: register_
    // merges into the domain key by key and replaces just the keys it is given.
    EXPECT_EQ(defaults->volatileDomain(UserDefaults::registrationDomain),
              (Dictionary{{"environment", 4}, {"flag", true}}));

    // Registering nothing changes nothing.
    defaults->register_({});
    EXPECT_EQ(defaults->integer("environment"), 4);
}

TEST_F(UserDefaultsTests, RegisteredDefaultsAreNeverStored) {
    auto defaults = suite();
    defaults->register_({{"registered", 1}});
    // set takes the value first and the key second, so this stores the text "kept" under the key
    // "written".
    defaults->set("kept", "written");
    EXPECT_EQ(defaults->persistentDomain("group.test.suite"), (Dictionary{{"written", "kept"}}));
    // Writing out before the relaunch is what lets the value be found again afterwards.
    ASSERT_TRUE(defaults->synchronize());

    ScopedUserDefaults::relaunch();
    // The suite is fetched anew after the relaunch. The registration is gone until someone
    // registers again, while the written value comes back from storage.
    auto relaunched = suite();
    EXPECT_EQ(relaunched->object("registered"), std::nullopt);
    EXPECT_EQ(relaunched->string("written"), "kept");
}

TEST_F(UserDefaultsTests, ArgumentDomainComesFirstThenApplicationThenRegistration) {
    // The arguments are installed before the relaunch, so that the argument domain read afterwards
    // is made from them.
    ScopedProcessArguments arguments({"app", "-KTServerEnvironment", "<integer>5</integer>", "-name", "Ada"});
    ScopedUserDefaults::relaunch();
    auto defaults = suite();

    defaults->register_({{"KTServerEnvironment", 0}, {"name", "registered"}, {"other", "registered"}});
    defaults->set(2, "KTServerEnvironment");
    defaults->set("written", "other");

    // One key holds three values here: 0 registered, 2 written and 5 from the arguments, and 5
    // wins. "other" has no argument, so its written value wins until it is removed and the
    // registered one returns.
    EXPECT_EQ(defaults->integer("KTServerEnvironment"), 5);
    EXPECT_EQ(defaults->string("name"), "Ada");
    EXPECT_EQ(defaults->string("other"), "written");
    defaults->removeObject("other");
    EXPECT_EQ(defaults->string("other"), "registered");

    // The written value is stored all the same; the argument only hides it.
    EXPECT_EQ(defaults->persistentDomain("group.test.suite"), (Dictionary{{"KTServerEnvironment", 2}}));
    // Replacing the argument domain with an empty one takes the top layer away, and the written 2
    // becomes readable without being set again.
    defaults->setVolatileDomain({}, UserDefaults::argumentDomain);
    EXPECT_EQ(defaults->integer("KTServerEnvironment"), 2);
}

TEST_F(UserDefaultsTests, ArgumentValuesAreReadAsPropertyListFragmentsElseKeptAsText) {
    struct Case {
        std::vector<std::string> arguments;
        Dictionary expected;
    };
    // The key loses its leading hyphen and the next word is its value, even when that word starts
    // with a hyphen, as in "-negative -5". Only tagged text gets a type: a bare 1 stays the string
    // "1", and a fragment that does not parse is kept whole, tags included. The largest unsigned
    // 64-bit number must survive without being squeezed into a signed one.
    const Case cases[] = {
        {{"app", "-flag", "<true/>"}, {{"flag", true}}},
        {{"app", "-count", "<integer>-3</integer>"}, {{"count", std::int64_t{-3}}}},
        {{"app", "-big", "<integer>18446744073709551615</integer>"},
         {{"big", std::numeric_limits<std::uint64_t>::max()}}},
        {{"app", "-ratio", "<real>2.5</real>"}, {{"ratio", 2.5}}},
        {{"app", "-text", "<string>a&lt;b</string>"}, {{"text", "a<b"}}},
        {{"app", "-list", "<array><string>a</string><integer>1</integer></array>"},
         {{"list", Array{"a", 1}}}},
        {{"app", "-map", "<dict><key>k</key><false/></dict>"}, {{"map", Dictionary{{"k", false}}}}},
        {{"app", "-plain", "plain text"}, {{"plain", "plain text"}}},
        {{"app", "-broken", "<integer>oops</integer>"}, {{"broken", "<integer>oops</integer>"}}},
        {{"app", "-number", "1"}, {{"number", "1"}}},
        {{"app", "-negative", "-5"}, {{"negative", "-5"}}},
        // Words without a leading hyphen are skipped; the last pair of one key wins.
        {{"app", "UI-Testing", "-k", "first", "-k", "second"}, {{"k", "second"}}},
        // A key without a value, and a lone hyphen, make nothing.
        {{"app", "-dangling"}, {}},
        {{"app", "-", "value"}, {}},
        // The program name is never a key.
        {{"-program", "value"}, {}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so one case's arguments are gone before the next case installs
        // its own; the relaunch then has the domain built again.
        ScopedProcessArguments arguments(c.arguments);
        ScopedUserDefaults::relaunch();
        EXPECT_EQ(UserDefaults::standard()->volatileDomain(UserDefaults::argumentDomain), c.expected)
            << ::testing::PrintToString(c.arguments);
        // A named suite gets the launch arguments too, not just the standard one.
        EXPECT_EQ(suite()->volatileDomain(UserDefaults::argumentDomain), c.expected);
    }
}

TEST_F(UserDefaultsTests, VolatileDomainsOfOtherNamesAreKeptButNotSearched) {
    auto defaults = suite();
    // An unknown volatile domain reads as an empty dictionary, whereas an unknown persistent
    // domain reads as nullopt.
    EXPECT_EQ(defaults->volatileDomain("Custom"), Dictionary{});
    defaults->setVolatileDomain({{"x", 1}}, "Custom");
    EXPECT_EQ(suite()->volatileDomain("Custom"), (Dictionary{{"x", 1}}));
    EXPECT_EQ(defaults->object("x"), std::nullopt);

    defaults->register_({{"a", 1}});
    // setVolatileDomain replaces the whole domain where register_ merges, so "a" disappears and
    // only "b" is left.
    defaults->setVolatileDomain({{"b", 2}}, UserDefaults::registrationDomain);
    EXPECT_EQ(defaults->object("a"), std::nullopt);
    EXPECT_EQ(defaults->integer("b"), 2);
    EXPECT_EQ(defaults->persistentDomain("group.test.suite"), std::nullopt);
}

TEST_F(UserDefaultsTests, TheChangeGenerationGrowsWithEveryChangeOfWhatIsReadAndOnlyThen) {
    auto reader = suite("group.shared");
    auto writer = suite("group.shared");
    auto other = suite("group.other");
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on one store and build on each other: the removal needs the "k" set
    // before it, and the argument value 3 from the fifth case is still on top when "k" is read
    // after the loop.
    const Case cases[] = {
        {"a set through another object", [&] { writer->set(1, "k"); }},
        {"the same value set again", [&] { writer->set(1, "k"); }},
        {"a removal", [&] { writer->removeObject("k"); }},
        {"a registered default", [&] { writer->register_({{"k", 2}}); }},
        {"a new argument domain", [&] { writer->setVolatileDomain({{"k", 3}}, UserDefaults::argumentDomain); }},
        {"the persistent domain removed", [&] {
             writer->set(4, "j");
             writer->removePersistentDomain("group.shared");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The number is read through one object while the change goes through another, so it has
        // to belong to the shared store. It counts writes, not differences: setting the same 1
        // again still raises it.
        const std::uint64_t before = reader->changeGeneration();
        c.change();
        EXPECT_GT(reader->changeGeneration(), before);
    }

    // Reads, another suite's changes and unsearched domains leave it alone.
    const std::uint64_t settled = reader->changeGeneration();
    // Written and registered values of "k" have come and gone or lie beneath; the argument domain
    // answers first with 3.
    EXPECT_EQ(reader->integer("k"), 3);
    other->set(5, "k");
    writer->setVolatileDomain({{"k", 6}}, "Custom");
    EXPECT_EQ(writer->changeGeneration(), settled);
}

TEST_F(UserDefaultsTests, ReadersOnOtherThreadsSeeEveryChangeInOrderAcrossMoreSuitesThanTheyKeep) {
    // More suites than a thread keeps snapshots of, so that each reader also replaces its own.
    constexpr int suiteCount = 11;
    // Doubles as the readers' stop signal: they loop until the counter shows this value, so the
    // writer must end on exactly it.
    constexpr int lastValue = 2000;
    std::vector<std::shared_ptr<UserDefaults>> suites;
    for (int index = 0; index < suiteCount; ++index) {
        suites.push_back(suite("group.read." + std::to_string(index)));
        // Gives each suite its own index, so a reader handed another suite's snapshot notices at
        // once: suite 7 must read 7.
        suites.back()->set(index, "own");
    }
    // Shared by the readers as both verdict and brake: once one thread sets it, the others leave
    // their loops as well.
    std::atomic<bool> failed{false};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 4; ++reader) {
        // Captures by reference, which holds because the threads are joined before the suites and
        // the flag go out of scope. The vector must not grow from here on, since the readers index
        // it without a lock.
        readers.emplace_back([&] {
            // Without a time limit, a lost final write would keep a reader looping and the join
            // below would never return.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // Starts below the 0 that a missing counter reads as, so a first look before the
            // writer begins still counts as in order.
            std::int64_t seen = -1;
            while (seen < lastValue && !failed) {
                if (std::chrono::steady_clock::now() > deadline) failed = true;  // the last write never showed
                // Passing through all eleven suites before each counter read pushes snapshots out,
                // so the counter is also checked on freshly taken ones.
                for (int index = 0; index < suiteCount; ++index) {
                    if (suites[index]->integer("own") != index) failed = true;
                }
                // Never older than what this thread saw before.
                const std::int64_t now = suites[3]->integer("counter");
                // Skipping values is fine, going back is not: after 1500 a reader may see 1700,
                // but 1499 is a failure.
                if (now < seen) failed = true;
                seen = now;
            }
        });
    }
    for (int value = 0; value <= lastValue; ++value) suites[3]->set(value, "counter");
    for (auto& thread : readers) thread.join();
    EXPECT_FALSE(failed);

    // A domain change reaches a thread that holds an older snapshot.
    std::atomic<int> step{0};
    std::thread holder([&] {
        // This first read gives the thread a snapshot from before the registration; without it the
        // second read would start fresh and prove nothing about stale ones.
        EXPECT_EQ(suites[5]->integer("registered"), 0);
        step = 1;
        while (step != 2) std::this_thread::yield();
        EXPECT_EQ(suites[5]->integer("registered"), 7);
    });
    while (step != 1) std::this_thread::yield();
    suites[5]->register_({{"registered", 7}});
    step = 2;
    holder.join();
}

TEST_F(UserDefaultsTests, PersistentDomainsAreReachedByNameFromAnySuite) {
    auto app = suite("group.app");
    auto other = suite("group.other");
    EXPECT_EQ(other->persistentDomain("group.app"), std::nullopt);

    app->register_({{"k", "registered"}});
    app->set("stored", "k");
    app->set(1, "n");
    // The registered "k" does not appear in the persistent domain; only the written "stored" and 1
    // do.
    EXPECT_EQ(other->persistentDomain("group.app"), (Dictionary{{"k", "stored"}, {"n", 1}}));
    ASSERT_TRUE(app->synchronize());
    ASSERT_TRUE(std::ifstream(sandbox_.filePath("group.app")).good());

    other->removePersistentDomain("group.app");
    EXPECT_EQ(app->persistentDomain("group.app"), std::nullopt);
    EXPECT_EQ(app->object("n"), std::nullopt);
    EXPECT_EQ(app->string("k"), "registered");
    // The removal is visible in memory at once, but the file is checked only after synchronize(),
    // which must delete it and not leave an empty one behind.
    ASSERT_TRUE(app->synchronize());
    EXPECT_FALSE(std::ifstream(sandbox_.filePath("group.app")).good());

    // The standard suite's domain is reached by the application domain's name.
    UserDefaults::standard()->set(true, "flag");
    // The standard suite cannot be opened by this name through fromSuiteName, yet its domain can
    // be read and erased with it.
    EXPECT_EQ(other->persistentDomain(UserDefaults::applicationDomainName()), (Dictionary{{"flag", true}}));
    other->removePersistentDomain(UserDefaults::applicationDomainName());
    EXPECT_FALSE(UserDefaults::standard()->bool_("flag"));
}

TEST_F(UserDefaultsTests, TheApplicationDomainIsNamedByTheMainBundle) {
    const std::string folder = sandbox_.root() + "/App.bundle";
    std::filesystem::create_directory(folder);
    const Data info = Foundation::PropertyListSerialization::dataFromPropertyList(
        Dictionary{{"CFBundleIdentifier", "com.example.app"}}, Foundation::PropertyListFormat::xml);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the bundle is loaded from the folder.
    std::ofstream(folder + "/Info.plist", std::ios::binary)
        .write(reinterpret_cast<const char*>(info.data()), static_cast<std::streamsize>(info.count()));
    // Must come before the relaunch, so that the application domain's name is taken from this
    // bundle's identifier afterwards.
    Foundation::Testing::ScopedMainBundle mainBundle(Foundation::Bundle::fromPath(folder));
    ScopedUserDefaults::relaunch();

    EXPECT_EQ(UserDefaults::applicationDomainName(), "com.example.app");
    EXPECT_EQ(UserDefaults::fromSuiteName("com.example.app"), nullptr);
    auto standard = UserDefaults::standard();
    EXPECT_EQ(standard->domainName(), "com.example.app");
    standard->register_({{"registered", 1}});
    standard->set(true, "flag");
    ASSERT_TRUE(standard->synchronize());
    EXPECT_TRUE(std::filesystem::exists(sandbox_.filePath("com.example.app")));

    // Erasing the domain the main bundle names empties the standard suite; registrations stay.
    suite()->removePersistentDomain(*Foundation::Bundle::main()->bundleIdentifier());
    EXPECT_EQ(standard->object("flag"), std::nullopt);
    EXPECT_EQ(standard->integer("registered"), 1);
    ScopedUserDefaults::relaunch();
}

// The UI-testing suite: arguments of the standard suite carried over a fresh, erased suite.
TEST_F(UserDefaultsTests, ArgumentsSurviveTheEraseOfASuiteTheyAreCarriedTo) {
    constexpr std::string_view name = "com.example.ui-testing";
    suite(name)->set(1, "left.by.an.earlier.run");
    // Puts the leftover value on disk, so the relaunched suite really has something from before to
    // erase.
    ASSERT_TRUE(suite(name)->synchronize());

    ScopedProcessArguments arguments({"app", "UI-Testing", "-preset", "<true/>"});
    ScopedUserDefaults::relaunch();
    // Takes a copy of the launch arguments, independent of what happens to either suite's domains
    // later.
    const Dictionary launchArguments = UserDefaults::standard()->volatileDomain(UserDefaults::argumentDomain);
    auto testing = suite(name);
    testing->removePersistentDomain(name);
    testing->setVolatileDomain(launchArguments, UserDefaults::argumentDomain);

    EXPECT_EQ(testing->object("left.by.an.earlier.run"), std::nullopt);
    EXPECT_TRUE(testing->bool_("preset"));
    // Carrying the arguments over must leave the standard suite's own stored domain untouched.
    EXPECT_EQ(UserDefaults::standard()->persistentDomain(UserDefaults::applicationDomainName()), std::nullopt);
}

TEST_F(UserDefaultsTests, ScalarReadsConvertStoredValuesLikeThePlatform) {
    // One stored value with the result expected from each scalar read; an empty optional stands
    // for a missing key, or for text where none can be given.
    struct Case {
        std::optional<PropertyListValue> stored;
        std::int64_t integer;
        double number;
        bool flag;
        std::optional<std::string> text;
    };
    constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
    // Reals are cut toward zero (3.9 gives 3, -2.5 gives -2) and integers too large are clamped to
    // the signed maximum. Text is read by its leading number, so "12abc" gives 12, while "1e999"
    // gives integer 1 but overflows as a double. "YES" and "true" are true although their number
    // is 0. Data, arrays, dictionaries and dates do not convert, even when the bytes spell 12.
    const Case cases[] = {
        {std::nullopt, 0, 0, false, std::nullopt},
        {std::int64_t{42}, 42, 42, true, "42"},
        {std::int64_t{0}, 0, 0, false, "0"},
        {std::int64_t{-7}, -7, -7, true, "-7"},
        {std::numeric_limits<std::uint64_t>::max(), int64Max, 18446744073709551615.0, true, "18446744073709551615"},
        {3.9, 3, 3.9, true, "3.9"},
        {-2.5, -2, -2.5, true, "-2.5"},
        {1e300, int64Max, 1e300, true, "1e+300"},
        {0.5f, 0, 0.5, true, "0.5"},
        {true, 1, 1, true, "1"},
        {false, 0, 0, false, "0"},
        {"12abc", 12, 12, true, "12abc"},
        {" -7", -7, -7, true, " -7"},
        {"3.75", 3, 3.75, true, "3.75"},
        {"99999999999999999999", int64Max, 1e20, true, "99999999999999999999"},
        {"1e999", 1, HUGE_VAL, true, "1e999"},
        {"YES", 0, 0, true, "YES"},
        {"true", 0, 0, true, "true"},
        {"NO", 0, 0, false, "NO"},
        {"0", 0, 0, false, "0"},
        {"abc", 0, 0, false, "abc"},
        {"", 0, 0, false, ""},
        {Data::fromString("12"), 0, 0, false, std::nullopt},
        {Array{1}, 0, 0, false, std::nullopt},
        {Dictionary{{"k", 1}}, 0, 0, false, std::nullopt},
        {Foundation::Date{5}, 0, 0, false, std::nullopt},
    };
    auto defaults = suite();
    for (const Case& c : cases) {
        // The same key is reused, so each set must fully replace the previous value and its type.
        defaults->set(c.stored, "key");
        const std::string label = c.stored ? std::string(c.stored->typeName()) + " " +
                                                 defaults->string("key").value_or("(no text)")
                                           : "missing";
        EXPECT_EQ(defaults->integer("key"), c.integer) << label;
        EXPECT_DOUBLE_EQ(defaults->double_("key"), c.number) << label;
        EXPECT_FLOAT_EQ(defaults->float_("key"), static_cast<float>(c.number)) << label;
        EXPECT_EQ(defaults->bool_("key"), c.flag) << label;
        EXPECT_EQ(defaults->string("key"), c.text) << label;
    }
}

TEST_F(UserDefaultsTests, ContainerReadsGiveTheirKindOnly) {
    auto defaults = suite();
    defaults->set(Array{"a", "b"}, "texts");
    defaults->set(Array{"a", 1}, "mixed");
    defaults->set(Dictionary{{"k", Array{}}}, "map");
    defaults->set(Data::fromString("\x01\x02"), "bytes");
    defaults->set("text", "text");

    EXPECT_EQ(defaults->stringArray("texts"), (std::vector<std::string>{"a", "b"}));
    // A single integer among the texts makes the whole string array unavailable; nothing is
    // converted or dropped. The plain array read still gives both elements.
    EXPECT_EQ(defaults->stringArray("mixed"), std::nullopt);
    EXPECT_EQ(defaults->array("mixed"), (Array{"a", 1}));
    EXPECT_EQ(defaults->dictionary("map"), (Dictionary{{"k", Array{}}}));
    EXPECT_EQ(defaults->data("bytes"), Data::fromString("\x01\x02"));
    // A value of the wrong kind is reported just like a missing one, so callers cannot tell the
    // two apart here.
    for (const char* key : {"text", "missing"}) {
        EXPECT_EQ(defaults->array(key), std::nullopt) << key;
        EXPECT_EQ(defaults->stringArray(key), std::nullopt) << key;
        EXPECT_EQ(defaults->dictionary(key), std::nullopt) << key;
        EXPECT_EQ(defaults->data(key), std::nullopt) << key;
    }
    EXPECT_EQ(defaults->data("texts"), std::nullopt);
    EXPECT_EQ(defaults->dictionary("texts"), std::nullopt);
}

TEST_F(UserDefaultsTests, URLsAreStoredAsTextAndReadBack) {
    auto defaults = suite();
    const URL web = *URL::fromString("https://example.com/a?b=1");
    defaults->set(std::optional<URL>(web), "web");
    EXPECT_EQ(defaults->string("web"), "https://example.com/a?b=1");
    EXPECT_EQ(defaults->url("web"), web);

    // A file URL is stored as its bare path, without a scheme and with the space unescaped;
    // reading turns an absolute path back into a file URL.
    const URL file = URL::fileURLWithPath("/tmp/some folder/file.txt");
    defaults->set(std::optional<URL>(file), "file");
    EXPECT_EQ(defaults->string("file"), "/tmp/some folder/file.txt");
    EXPECT_EQ(defaults->url("file"), file);

    // Setting an empty optional removes the stored value.
    defaults->set(std::optional<URL>(), "web");
    EXPECT_EQ(defaults->object("web"), std::nullopt);

    const char* home = std::getenv("HOME");
    // The tilde check needs an absolute home folder to compare with, so it is left out where HOME
    // is unset or relative.
    if (home != nullptr && home[0] == '/') {
        defaults->set("~/Documents", "tilde");
        EXPECT_EQ(defaults->url("tilde"), URL::fileURLWithPath(std::string(home) + "/Documents"));
    }
    // Text that has neither a scheme nor an absolute path gives no URL, and neither does the empty
    // string.
    for (const char* text : {"relative/path", "not a url", ""}) {
        defaults->set(text, "other");
        EXPECT_EQ(defaults->url("other"), std::nullopt) << text;
    }
    defaults->set(Data::fromString("https://example.com"), "other");
    EXPECT_EQ(defaults->url("other"), std::nullopt);
}

TEST_F(UserDefaultsTests, ValuesAPropertyListCannotHoldAreRefused) {
    // Created before the first write, so that the refusals below are recorded.
    Foundation::Testing::RecordingLogSink logs;
    auto defaults = suite();
    defaults->set("good", "key");

    // Arrays nested as deep as the file takes, and one level more.
    auto nested = [](int levels) {
        PropertyListValue value = Array{};
        // Starts from one empty array and wraps it levels - 1 times: nested(3) is an array in an
        // array in an array. Moving the value into each wrapper avoids copying the whole nest at
        // each level.
        for (int level = 1; level < levels; ++level) {
            Array wrapper;
            wrapper.push_back(std::move(value));
            value = std::move(wrapper);
        }
        return value;
    };
    // Tests both sides of the limit: this depth must be stored, and one more must be refused.
    const int deepest = Foundation::PropertyListSerialization::maximumDepth - 1;
    defaults->set(nested(deepest), "deep");
    // Bad text has to be found wherever it sits: as the value itself, inside an array as a lead
    // byte with no continuation, or as a dictionary key.
    const PropertyListValue refused[] = {
        "\xff\xfe",
        Array{"ok", "\xc3"},
        Dictionary{{"\xff", 1}},
        nested(deepest + 1),
    };
    for (const PropertyListValue& value : refused) {
        // A refused write leaves the earlier value in place instead of clearing the key.
        defaults->set(value, "key");
        EXPECT_EQ(defaults->string("key"), "good");
    }
    defaults->set(1, "\xff");
    EXPECT_EQ(defaults->object("\xff"), std::nullopt);

    const auto records = logs.records("tessel.foundation", "UserDefaults");
    // Four refused values and one refused key make five records, so the accepted writes logged
    // nothing here. ASSERT stops the test before records[0] is read from a list that might be
    // empty.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].type, Foundation::OSLogType::fault);
    EXPECT_EQ(records[0].message,
              "Refusing to store a value for '<private>' in group.test.suite: text that is not UTF-8");
    // Nothing unreadable reached the suite: its file is still written and read back.
    ASSERT_TRUE(defaults->synchronize());
    ScopedUserDefaults::relaunch();
    // Equality after the relaunch shows that the deepest accepted nest survives being written to
    // the file and parsed again.
    EXPECT_EQ(suite()->object("deep"), nested(deepest));
    EXPECT_EQ(suite()->string("key"), "good");
}

} // namespace
