/*
 * Exercises typed reads, writes, registrations and observations on a user defaults suite, checking
 * both what is stored and what is logged. Storable values are converted directly, raw values go
 * through their storable type, and other objects become Data through a coding strategy. Many tests
 * write through the accessor and inspect the suite, or plant an object in the suite and read it
 * through the accessor. Failures come back as absent values with at most log entries, not as
 * exceptions, so the recorded log is what tells one sort of absence from another. The fixture
 * gives each test its own suite handle and log sink.
 */
#include "Keystash/Sources/Keystash/UserDefaults/X.hpp"
#include "Keystash/Tests/Fixtures/KeystashFixtures.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/PropertyList/PropertyListEncoder.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Foundation::Data;
using Foundation::OSLogType;
using Foundation::PropertyListValue;
using Foundation::Testing::RecordingLogSink;
using Keystash::UserDefaults::Change;
using Keystash::UserDefaults::CodingStrategy;
using Keystash::UserDefaults::Key;
using Keystash::UserDefaults::ValueContainer;
using Keystash::UserDefaults::X;
using KeystashFixtures::Flavour;
using KeystashFixtures::Recipe;
using KeystashFixtures::Texture;

using Array = PropertyListValue::Array;
using Dictionary = PropertyListValue::Dictionary;

// A typed key reads as its own type without a type argument, and as no other.
template <class T, class K>
concept ReadsAs = requires(const X& accessor, const Key<K>& key) { accessor.object<T>(key); };
// The key's type parameter alone settles the result type, and the result is optional because the
// key may hold nothing readable.
static_assert(std::is_same_v<decltype(std::declval<X>().object(Key<bool>{""})), std::optional<bool>>);
// A key typed as bool can be read only as bool, while an untyped key takes whatever type the
// caller names.
static_assert(ReadsAs<bool, bool> && ReadsAs<bool, void> && !ReadsAs<std::int64_t, bool>);
// With an untyped key and no named type there is nothing to convert to, so the call must not
// compile.
static_assert(!ReadsAs<void, void>);
// Naming the type outright does not get round the readability rule: a text view is refused even
// with an untyped key.
static_assert(!ReadsAs<std::string_view, void>);

// Holds each entry both before and after redaction, so a test notices when a private argument
// becomes visible or a public one gets hidden.
struct Logged {
    OSLogType type;
    std::string format;
    std::string unredacted;
    std::string shown;
    friend bool operator==(const Logged&, const Logged&) = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as Logged. The format is not printed: if a failure shows the same line on both sides,
// the formats differ.
void PrintTo(const Logged& logged, std::ostream* out) {
    *out << Foundation::name(logged.type) << " \"" << logged.unredacted << "\" shown \"" << logged.shown << "\"";
}

// A plain %@ argument is shown as <private>, while %{public}@ stays readable. The tests compare
// the format as well as the text, so changing a privacy marker alone also fails them.
constexpr std::string_view undecodable = "Unable to decode '%@' as %{public}@ when stored object was %{public}@";
// The key and the error text are private here; the strategy and the type name are public.
constexpr std::string_view decodingFault = "Error thrown decoding data for '%@' using strategy '%{public}@' as %{public}@: %@";
constexpr std::string_view encodingFault = "Error thrown encoding data for '%@' using strategy '%{public}@': %@";
// Follows the encoding fault when a write fails, as a second entry of its own.
constexpr std::string_view removing = "Removing data stored for '%@' after failing to encode new value";

// The debug description of the error that decoding the data as T throws.
template <class T>
std::string decodingError(CodingStrategy strategy, const Data& data) {
    // Decodes as an optional because a coded null must count as a valid absent value. Asking the
    // strategy for the error keeps the coder's wording out of the tests.
    try {
        (void)strategy.decode<std::optional<T>>(data);
    } catch (const Base::Error& error) {
        return error.debugDescription();
    }
    // Reached when decoding unexpectedly succeeds; the odd text then makes the log comparison fail
    // with a readable reason.
    return "(nothing thrown)";
}

// Counterpart of decodingError for writes. It encodes the plain recipe, and an exception not
// derived from Base::Error would still escape.
std::string encodingError(CodingStrategy strategy, const Recipe& recipe) {
    try {
        (void)strategy.encode(recipe);
    } catch (const Base::Error& error) {
        return error.debugDescription();
    }
    return "(nothing thrown)";
}

// GoogleTest builds a new fixture object for each test, so neither log entries nor members carry
// over.
class TypedAccessorTests : public ::testing::Test {
protected:
    // Returns a new accessor on each call. Values live in the suite, so something written through
    // one is visible through the next.
    X accessor() const { return Keystash::x(suite_); }

    // Everything the package logged, in order.
    std::vector<Logged> logged() const {
        // The two names select the package's own entries, so messages logged elsewhere cannot
        // disturb the exact comparisons.
        std::vector<Logged> found;
        for (const auto& record : logs_.records("com.kitova.keystash", "UserDefaults.X"))
            found.push_back({record.type, record.format, record.unredactedMessage, record.message});
        return found;
    }

    // Members are built in declaration order and destroyed in reverse, so the sandbox and the log
    // sink are in place before the suite is opened and outlive the fixture's hold on it. Keep this
    // order when adding members.
    Foundation::Testing::ScopedUserDefaults sandbox_;
    RecordingLogSink logs_;
    std::shared_ptr<Foundation::UserDefaults> suite_ = Foundation::UserDefaults::fromSuiteName("keystash.accessor");
    // Recipe is not storable, so its name in the messages comes from Base::typeName and not from
    // storableTypeName.
    const std::string recipeType = std::string(Base::typeName<Recipe>());
};

// A key with nothing stored is an ordinary case, so it must not log. One untyped key serves all
// these reads because each call names its type.
TEST_F(TypedAccessorTests, AKeyWithNothingReadsAbsentForEveryKindAndLogsNothing) {
    const Key<> key{"missing"};
    EXPECT_FALSE(accessor().object<bool>(key));
    EXPECT_FALSE(accessor().object<std::int64_t>(key));
    EXPECT_FALSE(accessor().object<std::string>(key));
    EXPECT_FALSE(accessor().object<std::vector<std::string>>(key));
    EXPECT_FALSE(accessor().object<Flavour>(key));
    EXPECT_FALSE(accessor().object<Texture>(key));
    EXPECT_FALSE(accessor().object<Recipe>(key, CodingStrategy::json));
    EXPECT_FALSE(accessor().object<Recipe>(key, CodingStrategy::plist));
    EXPECT_TRUE(logged().empty());
}

TEST_F(TypedAccessorTests, EachKindIsStoredInItsFormAndReadBack) {
    const auto x = accessor();
    x.set(std::int8_t{-7}, Key<std::int8_t>{"small"});
    // The literal is not storable as a pointer; with this key it ends up stored as text.
    x.set("text", Key<std::string>{"text"});
    x.set(std::vector<std::string>{"a", "b"}, Key<>{"list"});
    x.set(std::map<std::string, double>{{"k", 0.5}}, Key<>{"map"});
    x.set(Flavour::sour, Key<Flavour>{"flavour"});
    x.set(Texture(Texture::soft), Key<>{"texture"});
    const Recipe recipe{"Stew", 2, 3.5};
    x.set(recipe, Key<Recipe>{"json"}, CodingStrategy::json);
    x.set(recipe, Key<Recipe>{"plist"}, CodingStrategy::plist);

    // Looks at the suite directly, past the accessor, so that a mistake made equally in writing
    // and reading cannot cancel out. The int8 arrives as an Int64, and sour as its raw value 2.
    EXPECT_EQ(suite_->object("small"), PropertyListValue(std::int64_t{-7}));
    EXPECT_EQ(suite_->object("text"), PropertyListValue("text"));
    EXPECT_EQ(suite_->object("list"), PropertyListValue(Array{"a", "b"}));
    EXPECT_EQ(suite_->object("flavour"), PropertyListValue(std::int64_t{2}));
    EXPECT_EQ(suite_->object("texture"), PropertyListValue("soft"));
    // The stored object is Data holding exactly the bytes a default encoder produces, so other
    // code can decode it without this package.
    EXPECT_EQ(suite_->object("json"), PropertyListValue(Foundation::JSONEncoder().encode(recipe)));
    EXPECT_EQ(suite_->object("plist"), PropertyListValue(Foundation::PropertyListEncoder().encode(recipe)));

    // Typed keys need no type argument here; the untyped ones below must name the type.
    EXPECT_EQ(x.object(Key<std::int8_t>{"small"}), -7);
    EXPECT_EQ(x.object(Key<std::string>{"text"}), "text");
    EXPECT_EQ(x.object<std::vector<std::string>>(Key<>{"list"}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((x.object<std::map<std::string, double>>(Key<>{"map"})), (std::map<std::string, double>{{"k", 0.5}}));
    EXPECT_EQ(x.object(Key<Flavour>{"flavour"}), Flavour::sour);
    EXPECT_EQ(x.object<Texture>(Key<>{"texture"}), Texture::soft);
    EXPECT_EQ(x.object(Key<Recipe>{"json"}, CodingStrategy::json), recipe);
    EXPECT_EQ(x.object(Key<Recipe>{"plist"}, CodingStrategy::plist), recipe);
    // Another accessor of the same suite sees the same storage.
    EXPECT_EQ(Keystash::x(suite_).object(Key<std::string>{"text"}), "text");
    EXPECT_TRUE(logged().empty());
}

// Only the raw value is stored, with no trace of the enumeration, so the same entry can also be
// read as a plain integer or text.
TEST_F(TypedAccessorTests, ARawValueIsReadBackAsItsStorableType) {
    accessor().set(Flavour::bitter, Key<Flavour>{"flavour"});
    accessor().set(Texture::crisp, Key<Texture>{"texture"});
    EXPECT_EQ(accessor().object<std::int64_t>(Key<>{"flavour"}), 3);
    EXPECT_EQ(accessor().object<std::string>(Key<>{"texture"}), "crisp");
}

TEST_F(TypedAccessorTests, AStoredObjectOfAnotherTypeReadsAbsentAndIsLogged) {
    // The requested type is a template argument and cannot be kept in a table, so each row wraps
    // its own read in a function.
    struct Case {
        std::string what;
        PropertyListValue stored;
        std::function<bool(const X&, const Key<>&)> readsAbsent;
        std::string unredacted;
        std::string shown;
    };
    // The message names the type that was looked for in storage, not the one the caller wanted:
    // Int64 for a Flavour and Data for a Recipe, since the kind check fails before a raw value or
    // decoder comes into play. The requested array names its elements, the stored one is just
    // Array.
    const std::vector<Case> cases = {
        {"text as integer", "seven", [](const X& x, const Key<>& k) { return !x.object<std::int64_t>(k); },
         "Unable to decode 'slot' as Int64 when stored object was String",
         "Unable to decode '<private>' as Int64 when stored object was String"},
        {"integer as text", std::int64_t{7}, [](const X& x, const Key<>& k) { return !x.object<std::string>(k); },
         "Unable to decode 'slot' as String when stored object was Int64",
         "Unable to decode '<private>' as String when stored object was Int64"},
        {"mixed array as texts", Array{"a", std::int64_t{1}},
         [](const X& x, const Key<>& k) { return !x.object<std::vector<std::string>>(k); },
         "Unable to decode 'slot' as Array<String> when stored object was Array",
         "Unable to decode '<private>' as Array<String> when stored object was Array"},
        {"text as raw value", "sweet", [](const X& x, const Key<>& k) { return !x.object<Flavour>(k); },
         "Unable to decode 'slot' as Int64 when stored object was String",
         "Unable to decode '<private>' as Int64 when stored object was String"},
        {"text as coded value", "{}", [](const X& x, const Key<>& k) { return !x.object<Recipe>(k, CodingStrategy::json); },
         "Unable to decode 'slot' as Data when stored object was String",
         "Unable to decode '<private>' as Data when stored object was String"},
    };
    const Key<> key{"slot"};
    for (const Case& c : cases) {
        // Each row expects exactly one entry, so what earlier rows logged has to go first.
        logs_.clear();
        // Written straight to the suite, because the row needs an object that does not match the
        // type read later.
        suite_->set(c.stored, key.rawValue);
        EXPECT_TRUE(c.readsAbsent(accessor(), key)) << c.what;
        EXPECT_EQ(logged(), (std::vector<Logged>{{OSLogType::info, std::string(undecodable), c.unredacted, c.shown}}))
            << c.what;
    }
}

// 99 and "chewy" are of the right kind, integer and text, but match no case. The kind check passes
// and only the last conversion finds nothing, so unlike a wrong kind this is not logged.
TEST_F(TypedAccessorTests, ARawValueThatNamesNothingReadsAbsentSilently) {
    suite_->set(PropertyListValue(std::int64_t{99}), "flavour");
    suite_->set(PropertyListValue("chewy"), "texture");
    EXPECT_FALSE(accessor().object(Key<Flavour>{"flavour"}));
    EXPECT_FALSE(accessor().object(Key<Texture>{"texture"}));
    EXPECT_TRUE(logged().empty());
}

TEST_F(TypedAccessorTests, UndecodableDataLogsAFaultOnEveryReadAndStaysStored) {
    // This is well-formed JSON whose title has the wrong type, and it is no property list at all,
    // so both strategies fail on it, each with its own error.
    const Data garbage = Data::fromString("{\"title\": 3}");
    suite_->set(PropertyListValue(garbage), "recipe");
    const Key<Recipe> key{"recipe"};
    for (CodingStrategy strategy : {CodingStrategy::json, CodingStrategy::plist}) {
        logs_.clear();
        EXPECT_FALSE(accessor().object(key, strategy));
        // The second read must fail and log just like the first, which shows that a failure is
        // neither remembered nor hidden.
        EXPECT_FALSE(accessor().object(key, strategy));
        const std::string error = decodingError<Recipe>(strategy, garbage);
        const Logged fault{OSLogType::fault, std::string(decodingFault),
                           "Error thrown decoding data for 'recipe' using strategy '" + std::string(strategy.name()) +
                               "' as " + recipeType + ": " + error,
                           "Error thrown decoding data for '<private>' using strategy '" + std::string(strategy.name()) +
                               "' as " + recipeType + ": <private>"};
        EXPECT_EQ(logged(), (std::vector<Logged>{fault, fault})) << strategy.name();
        // A failed read leaves the bytes in place, so they can still be decoded with the right
        // type or strategy. Only a failed write removes them.
        EXPECT_EQ(suite_->object("recipe"), PropertyListValue(garbage));
    }
}

// Decoding succeeds here and yields an empty optional, so there is no error to report, in contrast
// to undecodable bytes.
TEST_F(TypedAccessorTests, CodedNullReadsAbsentSilently) {
    suite_->set(PropertyListValue(Data::fromString("null")), "json");
    suite_->set(PropertyListValue(Foundation::PropertyListEncoder().encode(std::optional<Recipe>())), "plist");
    EXPECT_FALSE(accessor().object(Key<Recipe>{"json"}, CodingStrategy::json));
    EXPECT_FALSE(accessor().object(Key<Recipe>{"plist"}, CodingStrategy::plist));
    EXPECT_TRUE(logged().empty());
}

TEST_F(TypedAccessorTests, AFailedCodedWriteLogsBothMessagesAndRemovesTheKey) {
    struct Case {
        CodingStrategy strategy;
        Recipe unencodable;
    };
    const Recipe stored{"Old", 1, 1};
    const Recipe registered{"Registered", {}, 2};
    // Each strategy needs a value its own encoder rejects: NaN for JSON, and for the property list
    // a title with the byte FF, which never occurs in UTF-8.
    for (const Case& c : {Case{CodingStrategy::json, Recipe{"NaN", {}, std::nan("")}},
                          Case{CodingStrategy::plist, Recipe{"\xFF not UTF-8", {}, 1}}}) {
        const std::string name(c.strategy.name());
        for (const bool withDefault : {false, true}) {
            // Each of the four rounds gets its own key, such as recipe-json and
            // recipe-json-registered, so a registered default from one round cannot show up in
            // another.
            const Key<Recipe> key{"recipe-" + name + (withDefault ? "-registered" : "")};
            if (withDefault) {
                // Registration takes the already encoded Data, so the later read decodes the
                // default with the same strategy.
                accessor().register_({{key, c.strategy.encode(registered)}});
            }
            // Puts an old value in place first, otherwise there would be nothing for the failed
            // write to remove.
            accessor().set(stored, key, c.strategy);
            logs_.clear();

            accessor().set(c.unencodable, key, c.strategy);

            const std::string error = encodingError(c.strategy, c.unencodable);
            // The order is part of the check: the fault explains the failure, then the info entry
            // announces the removal.
            EXPECT_EQ(logged(), (std::vector<Logged>{
                                    {OSLogType::fault, std::string(encodingFault),
                                     "Error thrown encoding data for '" + key.rawValue + "' using strategy '" + name +
                                         "': " + error,
                                     "Error thrown encoding data for '<private>' using strategy '" + name + "': <private>"},
                                    {OSLogType::info, std::string(removing),
                                     "Removing data stored for '" + key.rawValue + "' after failing to encode new value",
                                     "Removing data stored for '<private>' after failing to encode new value"},
                                }))
                << name;
            // Asks the persistent domain because a normal read would fall back to the registered
            // default and hide whether the old value is gone. The domain itself may be absent once
            // it holds no keys, hence the empty dictionary.
            EXPECT_FALSE(suite_->persistentDomain(suite_->domainName()).value_or(Dictionary{}).contains(key.rawValue));
            // After the removal the reader sees the registered recipe if there is one and nothing
            // otherwise, but never the old value.
            EXPECT_EQ(accessor().object(key, c.strategy), withDefault ? std::optional(registered) : std::nullopt) << name;
        }
    }
}

TEST_F(TypedAccessorTests, RegisteredDefaultsHoldUntilWrittenAndComeBackAfterRemoval) {
    const auto x = accessor();
    x.register_(X::Defaults{});
    EXPECT_TRUE(suite_->volatileDomain(Foundation::UserDefaults::registrationDomain).empty());

    const Key<std::int64_t> count{"count"};
    // One call can mix value types because each entry is converted on its own; a typed key may
    // stand beside untyped ones.
    x.register_({{count, std::int64_t{3}}, {Key<>{"flag"}, true}, {Key<>{"names"}, std::vector<std::string>{"a"}}});
    EXPECT_EQ(suite_->volatileDomain(Foundation::UserDefaults::registrationDomain),
              (Dictionary{{"count", std::int64_t{3}}, {"flag", true}, {"names", Array{"a"}}}));
    EXPECT_EQ(x.object(count), 3);
    EXPECT_EQ(x.object<bool>(Key<>{"flag"}), true);

    x.set(8, count);
    EXPECT_EQ(x.object(count), 8);
    // Removes only the written value. The count therefore goes from the registered 3 to the
    // written 8 and back to 3.
    x.removeObject(count);
    EXPECT_EQ(x.object(count), 3);
}

TEST_F(TypedAccessorTests, AValueContainerRegistersItsLatestValuesInOneCall) {
    ValueContainer container;
    container.set(std::int64_t{1}, Key<>{"a"});
    container.set(std::int64_t{2}, Key<>{"b"});
    // Replaces the 1 set earlier under the same key, so the container holds a single entry for "a"
    // with the value 3.
    container.set(std::int64_t{3}, Key<>{"a"});
    container.set(Flavour::sour, Key<Flavour>{"flavour"});

    std::vector<PropertyListValue> registrations;
    // Watching "a" shows how the container is applied. A single delivery of 3 means the replaced 1
    // never reached the suite. The final false goes with there being no delivery for the state
    // before registration.
    const auto observation = suite_->observe(
        "a", [&](const Foundation::UserDefaultsKeyChange& change) { registrations.push_back(*change.newValue); }, false);
    accessor().register_(container);

    EXPECT_EQ(suite_->volatileDomain(Foundation::UserDefaults::registrationDomain),
              (Dictionary{{"a", std::int64_t{3}}, {"b", std::int64_t{2}}, {"flavour", std::int64_t{2}}}));
    EXPECT_EQ(registrations, (std::vector<PropertyListValue>{std::int64_t{3}}));
    EXPECT_EQ(accessor().object(Key<Flavour>{"flavour"}), Flavour::sour);
}

TEST_F(TypedAccessorTests, AStorableObservationConvertsEveryDelivery) {
    std::vector<Change<std::optional<std::int64_t>>> changes;
    const Key<std::int64_t> key{"count"};
    accessor().set(4, key);

    const auto observation =
        accessor().observeObject(key, [&](const Change<std::optional<std::int64_t>>& change) { changes.push_back(change); });
    // The initial value has already been delivered when observeObject returns, so it can be
    // checked before anything is written.
    EXPECT_EQ(changes, (std::vector{Change<std::optional<std::int64_t>>::initial(4)}));

    // A key of another type with the same text reaches the same entry. This plants text where the
    // observer expects an integer, and the delivery is converted and logged like a direct read.
    accessor().set("four", Key<std::string>{"count"});
    EXPECT_EQ(logged(), (std::vector<Logged>{{OSLogType::info, std::string(undecodable),
                                              "Unable to decode 'count' as Int64 when stored object was String",
                                              "Unable to decode '<private>' as Int64 when stored object was String"}}));
    accessor().set(5, key);
    accessor().removeObject(key);

    using C = Change<std::optional<std::int64_t>>;
    // Text of the wrong kind and a removal both arrive as an empty update. An observer cannot tell
    // them apart; only the log entry for the first does.
    EXPECT_EQ(changes, (std::vector{C::initial(4), C::update(std::nullopt), C::update(5), C::update(std::nullopt)}));
}

TEST_F(TypedAccessorTests, RawValueAndCodedObservationsReadTheirKinds) {
    using F = Change<std::optional<Flavour>>;
    using R = Change<std::optional<Recipe>>;
    std::vector<F> flavours;
    std::vector<R> recipes;
    const Key<Flavour> flavourKey{"flavour"};
    const Key<Recipe> recipeKey{"recipe"};
    // Nothing is stored yet, so both observations start with an empty initial change.
    const auto flavourObservation = accessor().observeObject(flavourKey, [&](const F& change) { flavours.push_back(change); });
    const auto recipeObservation =
        accessor().observeObject(recipeKey, CodingStrategy::json, [&](const R& change) { recipes.push_back(change); });

    accessor().set(Flavour::sour, flavourKey);
    // Goes past the accessor, since 99 is no Flavour case. The observer gets an empty update and
    // nothing is logged.
    suite_->set(PropertyListValue(std::int64_t{99}), "flavour");
    const Recipe recipe{"Pie", 8, 5};
    accessor().set(recipe, recipeKey, CodingStrategy::json);
    // An unfinished JSON array cannot be decoded, so this delivery is the one that logs.
    suite_->set(PropertyListValue(Data::fromString("[")), "recipe");

    EXPECT_EQ(flavours, (std::vector{F::initial(std::nullopt), F::update(Flavour::sour), F::update(std::nullopt)}));
    EXPECT_EQ(recipes, (std::vector{R::initial(std::nullopt), R::update(recipe), R::update(std::nullopt)}));
    const auto entries = logged();
    // Stops the test here if the count is wrong, since entries[0] must not be read from an empty
    // vector.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].type, OSLogType::fault);
    EXPECT_EQ(entries[0].format, decodingFault);
}

TEST_F(TypedAccessorTests, TheSharedStepsAreOffered) {
    const X x = accessor();
    // The test stores nothing under this key. The values are passed in directly, and the key goes
    // along as the one the messages are about.
    const Key<> context{"context"};
    EXPECT_EQ(x.decode<std::int64_t>(PropertyListValue(std::int64_t{2}), context), 2);
    EXPECT_FALSE(x.decode<bool>(PropertyListValue("no"), context));
    // Encoding returns an optional: a failure is logged and comes back empty, where the bare
    // strategy would throw.
    const auto data = x.encode(Recipe{"Tart", {}, 1}, CodingStrategy::plist, context);
    ASSERT_TRUE(data);
    EXPECT_EQ(x.decode<Recipe>(PropertyListValue(*data), CodingStrategy::plist, context), (Recipe{"Tart", {}, 1}));
    // Logs the encoding fault alone. The removal message belongs to a failed write, so the total
    // stays at two entries.
    EXPECT_FALSE(x.encode(Recipe{"", {}, std::nan("")}, CodingStrategy::json, context));
    EXPECT_EQ(logged().size(), 2U);  // the wrong kind, then the encoding fault
}

} // namespace
