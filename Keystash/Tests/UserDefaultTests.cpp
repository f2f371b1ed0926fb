/*
 * Pins down how a property bound to one key of a user-defaults suite reads, writes, resets and
 * reports changes. The static assertions settle which constructor calls compile. The tests then
 * work on a suite opened by the fixture and compare what the property returns with what the suite
 * itself holds, since a default and a stored value can look the same through the property. Plain,
 * optional and coded values take turns, and the last test replaces the suite with four functions.
 */
#include "Keystash/Sources/Keystash/UserDefault.hpp"
#include "Keystash/Tests/Fixtures/KeystashFixtures.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::PropertyListValue;
using Keystash::UserDefault;
using Keystash::UserDefaults::Change;
using Keystash::UserDefaults::CodingStrategy;
using Keystash::UserDefaults::Key;
using KeystashFixtures::Flavour;
using KeystashFixtures::Recipe;
using Store = std::shared_ptr<Foundation::UserDefaults>;

// The key's type, when it has one, is the property's.
static_assert(std::is_constructible_v<UserDefault<bool>, bool, Key<bool>, Store>);
// A key without a type fits a property of another type, so the match is checked only when the key
// names one.
static_assert(std::is_constructible_v<UserDefault<bool>, bool, Key<>, Store>);
static_assert(!std::is_constructible_v<UserDefault<std::int64_t>, std::int64_t, Key<bool>, Store>);
// For an optional property the key names the wrapped type: Key<std::string>, not a key of the
// optional.
static_assert(std::is_constructible_v<UserDefault<std::optional<std::string>>, Key<std::string>, Store>);
// Only an absent-able property goes without a default, and only a coded one takes a strategy.
static_assert(!std::is_constructible_v<UserDefault<bool>, Key<bool>, Store>);
// With a typed key an optional property takes no default, as its absent value is already
// std::nullopt.
static_assert(!std::is_constructible_v<UserDefault<std::optional<bool>>, std::optional<bool>, Key<bool>, Store>);
static_assert(std::is_constructible_v<UserDefault<Recipe>, Recipe, Key<Recipe>, CodingStrategy, Store>);
// The same call as above without the strategy, so it is the strategy alone that makes the
// difference.
static_assert(!std::is_constructible_v<UserDefault<Recipe>, Recipe, Key<Recipe>, Store>);

class UserDefaultTests : public ::testing::Test {
protected:
    // What a read of the key through the suite gives, bypassing every property.
    std::optional<PropertyListValue> stored(std::string_view key) const { return suite_->object(key); }
    // Looks only at what was written to the suite's own persistent domain. A suite with no such
    // domain yet counts as not written.
    bool isWritten(std::string_view key) const {
        const auto domain = suite_->persistentDomain(suite_->domainName());
        return domain && domain->contains(key);
    }

    // Members are built in this order and destroyed in reverse, so the sandbox is in place before
    // the suite is opened and outlives the fixture's hold on it.
    Foundation::Testing::ScopedUserDefaults sandbox_;
    Foundation::Testing::RecordingLogSink logs_;  // the accessor's messages are checked elsewhere
    Store suite_ = Foundation::UserDefaults::fromSuiteName("keystash.property");
};

TEST_F(UserDefaultTests, TheDefaultIsReadButNeverStored) {
    // The property is const and can still be set, because the value lives in the suite and not in
    // the object.
    const UserDefault<bool> property(false, Key<bool>{"flag"}, suite_);
    EXPECT_FALSE(property.wrappedValue());
    // This tests whether the optional holds anything, not the bool inside it: a stored false would
    // fail here.
    EXPECT_FALSE(stored("flag"));

    property.setWrappedValue(true);
    EXPECT_TRUE(property.wrappedValue());
    EXPECT_EQ(stored("flag"), PropertyListValue(true));

    property.projectedValue().reset();
    EXPECT_FALSE(property.wrappedValue());
    EXPECT_FALSE(stored("flag"));
    // Rules out the other way a default could have got in, by being registered with the suite.
    EXPECT_TRUE(suite_->volatileDomain(Foundation::UserDefaults::registrationDomain).empty());
}

TEST_F(UserDefaultTests, ARegisteredValueWinsOverTheDefault) {
    // The registered true and the property's false differ on purpose, so the result shows which of
    // the two was used.
    Keystash::x(suite_).register_({{Key<>{"flag"}, true}});
    const UserDefault<bool> property(Key<bool>{"flag"}, suite_, false);
    EXPECT_TRUE(property.wrappedValue());
}

TEST_F(UserDefaultTests, AnUnreadableStoredValueReadsAsTheDefault) {
    // Three kinds of mismatch: a string under a bool key, a number under a Flavour key, and JSON
    // that breaks off after its opening brace.
    suite_->set(PropertyListValue("yes"), "flag");
    suite_->set(PropertyListValue(std::int64_t{42}), "flavour");
    suite_->set(PropertyListValue(Data::fromString("{")), "recipe");
    const Recipe fallback{"Fallback", {}, 0};

    // The default is true here, so a failed read that simply gave false would be noticed.
    EXPECT_TRUE(UserDefault<bool>(true, Key<bool>{"flag"}, suite_).wrappedValue());
    EXPECT_EQ(UserDefault<Flavour>(Flavour::bitter, Key<Flavour>{"flavour"}, suite_).wrappedValue(), Flavour::bitter);
    EXPECT_EQ(UserDefault<Recipe>(Key<Recipe>{"recipe"}, CodingStrategy::json, suite_, fallback).wrappedValue(), fallback);
    // With no default to fall back on, an unreadable value reads as absent.
    EXPECT_FALSE(UserDefault<std::optional<Flavour>>(Key<Flavour>{"flavour"}, suite_).wrappedValue());
    // Unreadable values stay where they are.
    EXPECT_EQ(stored("flag"), PropertyListValue("yes"));
}

TEST_F(UserDefaultTests, AnAbsentableValueIsRemovedWhenSetAbsent) {
    const UserDefault<std::optional<std::string>> property(Key<std::string>{"name"}, suite_);
    EXPECT_EQ(property.wrappedValue(), std::nullopt);
    property.setWrappedValue("Ada");
    EXPECT_EQ(stored("name"), PropertyListValue("Ada"));
    EXPECT_EQ(property.wrappedValue(), "Ada");
    // Setting std::nullopt takes the key out of the domain; no marker for absence is stored in its
    // place.
    property.setWrappedValue(std::nullopt);
    EXPECT_FALSE(isWritten("name"));
}

TEST_F(UserDefaultTests, PropertiesOnOneKeyShareTheStoredValueButNotTheirDefaults) {
    const UserDefault<std::int64_t> one(1, Key<std::int64_t>{"shared"}, suite_);
    const UserDefault<std::int64_t> two(2, Key<std::int64_t>{"shared"}, suite_);
    EXPECT_EQ(one.wrappedValue(), 1);
    EXPECT_EQ(two.wrappedValue(), 2);
    // Until this write the key is absent and each property gives its own default. Afterwards the
    // key exists and neither default is used.
    two.setWrappedValue(9);
    EXPECT_EQ(one.wrappedValue(), 9);
    EXPECT_EQ(two.wrappedValue(), 9);
    // A value written by any other path is seen at the next read.
    suite_->set(PropertyListValue(std::int64_t{4}), "shared");
    EXPECT_EQ(one.wrappedValue(), 4);
}

TEST_F(UserDefaultTests, AnInPlaceChangeReadsOnceAndWritesOnce) {
    // The default is not in the suite, so the change has to start from ["a"] as the property reads
    // it and then store the whole list ["a", "b"].
    const UserDefault<std::vector<std::string>> list(std::vector<std::string>{"a"}, Key<>{"list"}, suite_);
    int writes = 0;
    // The count of 1 holds only if nothing is delivered on registration. The callback refers to
    // writes, which is declared earlier and so outlives the observation.
    const auto counting = suite_->observe("list", [&](const Foundation::UserDefaultsKeyChange&) { ++writes; }, false);
    list.modifyWrappedValue([](std::vector<std::string>& value) { value.push_back("b"); });
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(list.wrappedValue(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(UserDefaultTests, ObserversGetTheDefaultInPlaceOfAbsence) {
    using C = Change<std::int64_t>;
    const UserDefault<std::int64_t> property(5, Key<std::int64_t>{"count"}, suite_);
    std::vector<C> changes;
    const auto observation = property.addObserver([&](const C& change) { changes.push_back(change); });
    // Checked straight after addObserver() with no waiting, so the initial change must be
    // delivered during that call.
    EXPECT_EQ(changes, (std::vector{C::initial(5)}));
    property.setWrappedValue(7);
    property.reset();
    // The reset removes the key, yet the observer gets update(5): the default, not a report of
    // absence.
    EXPECT_EQ(changes, (std::vector{C::initial(5), C::update(7), C::update(5)}));

    observation->invalidate();
    property.setWrappedValue(8);
    // Still the three changes from above, so the write of 8 after invalidate() was not delivered.
    EXPECT_EQ(changes.size(), 3U);
}

TEST_F(UserDefaultTests, AbsentableAndCodedObserversGetTheirValues) {
    using Names = Change<std::optional<std::string>>;
    using Recipes = Change<Recipe>;
    const UserDefault<std::optional<std::string>> name(Key<std::string>{"name"}, suite_);
    const Recipe fallback{"Fallback", {}, 0};
    const UserDefault<Recipe> recipe(fallback, Key<Recipe>{"recipe"}, CodingStrategy::plist, suite_);
    std::vector<Names> names;
    std::vector<Recipes> recipes;
    const auto nameObservation = name.addObserver([&](const Names& change) { names.push_back(change); });
    const auto recipeObservation = recipe.addObserver([&](const Recipes& change) { recipes.push_back(change); });

    name.setWrappedValue("Bo");
    const Recipe pie{"Pie", 6, 4};
    recipe.setWrappedValue(pie);
    recipe.reset();

    // Without a default, the initial change carries std::nullopt, while the coded property below
    // starts from its fallback.
    EXPECT_EQ(names, (std::vector{Names::initial(std::nullopt), Names::update("Bo")}));
    EXPECT_EQ(recipes, (std::vector{Recipes::initial(fallback), Recipes::update(pie), Recipes::update(fallback)}));
}

TEST_F(UserDefaultTests, ACodedValueIsStoredAsItsDataAndAFailedEncodingLeavesTheKeyRemoved) {
    const Recipe fallback{"Fallback", {}, 0};
    const UserDefault<Recipe> recipe(fallback, Key<Recipe>{"recipe"}, CodingStrategy::json, suite_);
    const Recipe soup{"Soup", 2, 3};
    recipe.setWrappedValue(soup);
    // The expected data comes from the strategy itself, so the test does not depend on the exact
    // JSON text.
    EXPECT_EQ(stored("recipe"), PropertyListValue(CodingStrategy(CodingStrategy::json).encode(soup)));
    EXPECT_EQ(recipe.wrappedValue(), soup);

    // JSON has no way to write not-a-number, so the encoding fails. The soup stored before must go
    // as well, or the next read would return an outdated value.
    recipe.setWrappedValue(Recipe{"Broken", {}, std::nan("")});
    EXPECT_FALSE(isWritten("recipe"));
    EXPECT_EQ(recipe.wrappedValue(), fallback);
}

TEST_F(UserDefaultTests, ACodedValueThatAdmitsAbsenceWritesAbsenceAsData) {
    const UserDefault<std::optional<Recipe>> recipe(std::optional(Recipe{"Default", {}, 0}), Key<>{"recipe"},
                                                    CodingStrategy::json, suite_);
    // This property was made with a default, so std::nullopt is a value like any other and is
    // encoded as JSON null.
    recipe.setWrappedValue(std::nullopt);
    EXPECT_EQ(stored("recipe"), PropertyListValue(Data::fromString("null")));
    // Coded null reads as nothing usable, so the default comes back.
    EXPECT_EQ(recipe.wrappedValue(), (Recipe{"Default", {}, 0}));

    // Same type and key, but made without a default. That choice of constructor changes what
    // setting std::nullopt does: the key is removed.
    const UserDefault<std::optional<Recipe>> absentable(Key<Recipe>{"recipe"}, CodingStrategy::json, suite_);
    EXPECT_EQ(absentable.wrappedValue(), std::nullopt);
    absentable.setWrappedValue(std::nullopt);
    EXPECT_FALSE(isWritten("recipe"));
}

TEST_F(UserDefaultTests, ConstructingAPropertyTouchesNothing) {
    int deliveries = 0;
    const auto watching = suite_->observe("untouched", [&](const Foundation::UserDefaultsKeyChange&) { ++deliveries; }, false);
    const UserDefault<std::int64_t> property(3, Key<std::int64_t>{"untouched"}, suite_);
    // A second property with another type on the same key is accepted too, as nothing is read on
    // construction.
    const UserDefault<std::optional<Recipe>> coded(Key<Recipe>{"untouched"}, CodingStrategy::plist, suite_);
    EXPECT_EQ(deliveries, 0);
    EXPECT_FALSE(isWritten("untouched"));
}

TEST_F(UserDefaultTests, APropertyCanBeMadeFromItsFourFunctions) {
    int value = 0;
    // No suite or default is involved: the functions work on a local that must outlive the
    // property. The reset writes -1, a value nothing else here produces, so seeing it proves that
    // the third function ran.
    const UserDefault<int> property([&] { return value; }, [&](int newValue) { value = newValue; }, [&] { value = -1; },
                                    [](UserDefault<int>::Handler) { return std::shared_ptr<Keystash::UserDefaults::Observation>(); });
    property.setWrappedValue(3);
    EXPECT_EQ(property.wrappedValue(), 3);
    // The projected value works through the same functions, so a reset on the copy shows up in the
    // original.
    const auto copy = property.projectedValue();
    copy.reset();
    EXPECT_EQ(property.wrappedValue(), -1);
}

} // namespace
