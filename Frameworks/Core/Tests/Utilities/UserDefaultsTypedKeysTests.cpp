/*
 * Checks the free functions that read and write user defaults through key objects in place of
 * plain strings. Each has to act on the entry named by the key's raw value and answer just as the
 * suite's own method does. The tests therefore write through one route and often read back through
 * the other, on a suite that the fixture opens by name.
 */
#include "Frameworks/Core/Main/Utilities/UserDefaultsTypedKeys.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Core {
namespace {

using Foundation::PropertyListValue;
using Keystash::UserDefaults::Key;

class UserDefaultsTypedKeysTests : public ::testing::Test {
protected:
    Foundation::Testing::ScopedUserDefaults scope;
    std::shared_ptr<Foundation::UserDefaults> suite = Foundation::UserDefaults::fromSuiteName("typed-keys-tests");
    // Bound to the object behind suite, so it has to be declared after it: members are initialised
    // in declaration order.
    Foundation::UserDefaults& defaults = *suite;
};

TEST_F(UserDefaultsTypedKeysTests, ReadsAnswerWhatTheSuiteAnswers) {
    const Key<> text("text"), number("number"), list("list"), record("record"), bytes("bytes"), missing("missing");
    const Key<double> typed("number"); // a typed key reaches the same entry
    set(defaults, PropertyListValue("hello"), text);
    set(defaults, PropertyListValue(2.5), number);
    set(defaults, PropertyListValue(PropertyListValue::Array{"a", "b"}), list);
    set(defaults, PropertyListValue(PropertyListValue::Dictionary{{"k", std::int64_t{1}}}), record);
    set(defaults, PropertyListValue(Foundation::Data::fromString("xyz")), bytes);

    // Every reader is tried on every kind of value, fitting or not, which makes 11 readers times 6
    // keys. Comparing with the suite avoids restating its conversion rules here.
    for (const auto* key : {&text, &number, &list, &record, &bytes, &missing}) {
        SCOPED_TRACE(key->rawValue);
        const auto& name = key->rawValue;
        EXPECT_EQ(object(defaults, *key), defaults.object(name));
        EXPECT_EQ(string(defaults, *key), defaults.string(name));
        EXPECT_EQ(array(defaults, *key), defaults.array(name));
        EXPECT_EQ(dictionary(defaults, *key), defaults.dictionary(name));
        EXPECT_EQ(data(defaults, *key), defaults.data(name));
        EXPECT_EQ(stringArray(defaults, *key), defaults.stringArray(name));
        EXPECT_EQ(integer(defaults, *key), defaults.integer(name));
        EXPECT_EQ(float_(defaults, *key), defaults.float_(name));
        EXPECT_EQ(double_(defaults, *key), defaults.double_(name));
        EXPECT_EQ(bool_(defaults, *key), defaults.bool_(name));
        EXPECT_EQ(url(defaults, *key), defaults.url(name));
    }
    // Fixed values from here on, because the loop above would also pass if both sides always came
    // back empty.
    EXPECT_EQ(double_(defaults, typed), 2.5);
    // A missing number reads as 0 and a missing boolean as false, so only object() tells absence
    // from a stored 0 or false.
    EXPECT_EQ(integer(defaults, missing), 0);
    EXPECT_FALSE(bool_(defaults, missing));
    EXPECT_EQ(stringArray(defaults, list), (std::vector<std::string>{"a", "b"}));
}

TEST_F(UserDefaultsTypedKeysTests, AbsentValueAndRemoveDeleteTheEntry) {
    const Key<> key("k");
    set(defaults, PropertyListValue(std::int64_t{4}), key);
    set(defaults, std::optional<PropertyListValue>(), key);
    // Setting an empty optional has removed the 4 stored just before.
    EXPECT_FALSE(object(defaults, key));

    set(defaults, PropertyListValue(true), key);
    removeObject(defaults, key);
    EXPECT_FALSE(object(defaults, key));
}

TEST_F(UserDefaultsTypedKeysTests, URLs) {
    const Key<> key("link");
    set(defaults, Foundation::URL::fromString("https://example.com/a?b=1"), key);
    EXPECT_EQ(url(defaults, key), Foundation::URL::fromString("https://example.com/a?b=1"));
    set(defaults, std::optional(Foundation::URL::fileURLWithPath("/tmp/file")), key);
    // A file URL is stored as its plain path, so it can be read as a string.
    EXPECT_EQ(string(defaults, key), "/tmp/file");
    set(defaults, std::optional<Foundation::URL>(), key);
    EXPECT_FALSE(object(defaults, key));
}

TEST_F(UserDefaultsTypedKeysTests, RegisterUsesEachKeysRawValue) {
    // Keys of different value types can be registered in one call.
    register_(defaults, {{Key<>("a"), PropertyListValue(std::int64_t{3})}, {Key<bool>("b"), PropertyListValue(true)}});
    EXPECT_EQ(defaults.integer("a"), 3);
    EXPECT_TRUE(defaults.bool_("b"));
    set(defaults, PropertyListValue(std::int64_t{9}), Key<>("a"));
    EXPECT_EQ(integer(defaults, Key<>("a")), 9);
    removeObject(defaults, Key<>("a"));
    // The stored 9 only hid the registered 3, which shows again once the entry is removed.
    EXPECT_EQ(integer(defaults, Key<>("a")), 3);
}

} // namespace
} // namespace Core
