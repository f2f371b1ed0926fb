/*
 * Runs Keychain against an in-memory keychain and checks both what a call returns or throws and
 * which operations it issued. The fixture owns that keychain, privateKeychain makes the object
 * under test from a bundle on disk, and outcome turns a result into text so that values, absence
 * and errors can be compared alike. A save reads first and then updates or adds, so a status
 * injected for reads also decides what a save does. Statuses and results are injected to reach
 * paths that ordinary use of the store would not.
 */
#include "Frameworks/Core/Main/Concepts/Keychain.hpp"

#include "Frameworks/Core/Main/Concepts/SecureStorageError.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Security/SecItemConstants.hpp"
#include "Platform/Security/Testing/ScopedKeychain.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Core {
namespace {

using Foundation::AnyDictionary;
using Foundation::AnyValue;
using Foundation::Data;
using Op = Security::Testing::InMemoryKeychain::Operation;

// Both groups must match the values in the KeychainGroups.bundle fixture, which the factories
// read.
constexpr const char* privateGroup = "TEAM.com.example.app";
constexpr const char* sharedGroup = "TEAM.com.example.shared";

std::shared_ptr<Foundation::Bundle> fixture(const char* name) {
    // The path starts at the source directory macro, so the tests do not depend on the working
    // directory.
    auto bundle = Foundation::Bundle::fromPath(std::string(TESSEL_SOURCE_DIR "/Frameworks/Core/Tests/Fixtures/") + name);
    if (!bundle) ADD_FAILURE() << "missing fixture " << name;
    return bundle;
}

// The default service is repeated by hand in the test that plants an item directly; change both
// together.
Keychain privateKeychain(std::string service = "tokens") {
    return Keychain::makePrivateKeychain(std::move(service), *fixture("KeychainGroups.bundle"));
}

// The exact message as a death-test pattern.
std::string literally(std::string_view message) {
    // EXPECT_DEATH takes a regular expression, in which an unescaped dot would match other
    // characters too. "Info.plist" becomes "Info\.plist".
    std::string pattern;
    for (char c : message) {
        if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// What a call did, as one readable text: its value, "ok", or the error it threw.
template <class Call>
std::string outcome(Call call) {
    try {
        // A void result cannot be stored in a variable, so such calls need a branch of their own,
        // chosen at compile time.
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return "ok";
        } else {
            auto value = call();
            // Tested before the dereference; the non-void calls passed here return optionals.
            if (!value) return "absent";
            if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, std::string>) {
                // The quotes keep a stored text apart from the bare words: an empty text shows as
                // two quotes, not as "absent".
                return "\"" + *value + "\"";
            } else {
                // Says only that a dictionary came back; tests that care about its contents read
                // it directly.
                return "attributes";
            }
        }
    } catch (const SecureStorageError& error) {
        // Other exception types are not caught, so they leave this helper and fail the test.
        return "throws " + error.debugDescription();
    }
}

class KeychainTest : public ::testing::Test {
protected:
    // Reduces the recorded calls to their kinds, in order, so that a whole sequence fits in one
    // comparison.
    std::vector<Op> operations() const {
        std::vector<Op> made;
        for (const auto& call : scoped->calls()) made.push_back(call.operation);
        return made;
    }

    // GoogleTest makes a new fixture object for each test, so items, injected statuses and
    // recorded calls do not carry over. Keychain is never handed this object, yet its calls are
    // recorded here.
    Security::Testing::ScopedKeychain scoped;
};

TEST_F(KeychainTest, FactoriesTakeTheAccessGroupFromTheInformationFile) {
    auto bundle = fixture("KeychainGroups.bundle");
    struct Case {
        const char* name;
        Keychain keychain;
        const char* group;
    };
    const std::vector<Case> cases = {
        {"private", Keychain::makePrivateKeychain("svc", *bundle), privateGroup},
        {"shared", Keychain::makeSharedKeychain("svc", *bundle), sharedGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnyDictionary expected{{Security::kSecClass, Security::kSecClassGenericPassword},
                               {Security::kSecAttrService, "svc"},
                               {Security::kSecAttrAccessGroup, c.group},
                               {Security::kSecAttrAccount, "key"}};
        // The whole dictionary is compared, so an extra attribute fails as surely as a missing
        // one.
        EXPECT_EQ(c.keychain.keychainQuery("key"), expected);
    }
}

TEST_F(KeychainTest, FactoriesStopWithoutATextAccessGroup) {
    auto bundle = fixture("KeychainNoGroups.bundle");
    // The statement runs in a child process, whose error output must match the pattern; the test
    // process itself goes on.
    EXPECT_DEATH(Keychain::makePrivateKeychain("svc", *bundle),
                 literally("Info.plist must give a value for KeychainPrivateAccessGroup"));
    EXPECT_DEATH(Keychain::makeSharedKeychain("svc", *bundle),
                 literally("Info.plist must give a value for KeychainSharedAccessGroup"));
}

TEST_F(KeychainTest, SaveAddsThenUpdatesAndReadsBackTheText) {
    Keychain keychain = privateKeychain();
    EXPECT_EQ(outcome([&] { return keychain.readValue("token"); }), "absent");

    keychain.save("first", "token");
    EXPECT_EQ(keychain.readValue("token"), "first");
    keychain.save("second", "token");
    EXPECT_EQ(keychain.readValue("token"), "second");
    keychain.save("", "empty");
    EXPECT_EQ(keychain.readValue("empty"), "") << "the empty text is a value, not absent";

    // By call: the first read is one lookup; saving "first" is a lookup and an add; reading it, a
    // lookup; saving "second", a lookup and an update; reading it, a lookup; saving the empty
    // text, a lookup and an add; reading it, a lookup. That puts the first read at index 0, the
    // first add at 2 and the update at 5, the indexes used below.
    EXPECT_EQ(operations(), (std::vector<Op>{Op::copyMatching, Op::copyMatching, Op::add, Op::copyMatching,
                                             Op::copyMatching, Op::update, Op::copyMatching, Op::copyMatching,
                                             Op::add, Op::copyMatching}));
    const auto calls = scoped->calls();
    AnyDictionary added = keychain.keychainQuery("token");
    // An add carries the identifying attributes, the bytes and the accessibility class in one
    // dictionary.
    added.set(Security::kSecValueData, Data::fromString("first"));
    added.set(Security::kSecAttrAccessible, Security::kSecAttrAccessibleAfterFirstUnlock);
    EXPECT_EQ(calls[2].query, added);
    // An update is split: the query only identifies the item, and the new bytes travel separately,
    // together with the accessibility class, which is written again each time.
    EXPECT_EQ(calls[5].query, keychain.keychainQuery("token"));
    EXPECT_EQ(calls[5].changes, (AnyDictionary{{Security::kSecValueData, Data::fromString("second")},
                                               {Security::kSecAttrAccessible, Security::kSecAttrAccessibleAfterFirstUnlock}}));
    AnyDictionary read = keychain.keychainQuery("token");
    // A read asks for one match with both attributes and data, which is how readAttributes can
    // also hand back the stored bytes.
    read.set(Security::kSecMatchLimit, Security::kSecMatchLimitOne);
    read.set(Security::kSecReturnAttributes, true);
    read.set(Security::kSecReturnData, true);
    EXPECT_EQ(calls[0].query, read);

    std::optional<AnyDictionary> attributes = keychain.readAttributes("token");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(*attributes->find(Security::kSecValueData), AnyValue(Data::fromString("second")));
    EXPECT_EQ(*attributes->find(Security::kSecAttrAccount), AnyValue("token"));
}

TEST_F(KeychainTest, AnItemThatIsNotTextReadsAsAbsentAndIsNotReplaced) {
    Keychain keychain = privateKeychain();
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte, so the data
    // cannot be decoded as text.
    scoped->putItem({"tokens", privateGroup, "token", std::nullopt, Data(std::vector<std::uint8_t>{0xc3, 0x28})});
    EXPECT_EQ(outcome([&] { return keychain.readValue("token"); }), "absent");
    EXPECT_EQ(outcome([&] { return keychain.readAttributes("token"); }), "attributes");
    // The read sees no text, so the save adds, and the keychain refuses the duplicate.
    EXPECT_EQ(outcome([&] { keychain.save("new", "token"); }), "throws unhandledError(status: -25299)");
    // Shows that the refusal came from the add, and that no update was tried.
    EXPECT_EQ(operations().back(), Op::add);
}

TEST_F(KeychainTest, DeleteAndResetStayWithinTheirServiceAndGroup) {
    Keychain keychain = privateKeychain();
    Keychain sameServiceSharedGroup = Keychain::makeSharedKeychain("tokens", *fixture("KeychainGroups.bundle"));
    Keychain otherService = privateKeychain("other");

    EXPECT_EQ(outcome([&] { keychain.deleteValue("never"); }), "ok");
    EXPECT_EQ(outcome([&] { keychain.reset(); }), "ok") << "reset of an empty service";

    // The account "one" is stored under three combinations of service and group, so a delete or
    // reset that ignored either part would disturb the others.
    keychain.save("a", "one");
    keychain.save("b", "two");
    sameServiceSharedGroup.save("shared", "one");
    otherService.save("other", "one");
    EXPECT_EQ(sameServiceSharedGroup.readValue("two"), std::nullopt) << "groups do not see each other's items";
    EXPECT_EQ(sameServiceSharedGroup.readValue("one"), "shared");
    EXPECT_EQ(keychain.readValue("one"), "a");

    keychain.deleteValue("one");
    EXPECT_EQ(keychain.readValue("one"), std::nullopt);
    EXPECT_EQ(keychain.readValue("two"), "b");

    // Puts a second item back, so the reset has to clear more than one entry to pass.
    keychain.save("again", "one");
    keychain.reset();
    EXPECT_EQ(keychain.readValue("one"), std::nullopt);
    EXPECT_EQ(keychain.readValue("two"), std::nullopt);
    EXPECT_EQ(sameServiceSharedGroup.readValue("one"), "shared");
    EXPECT_EQ(otherService.readValue("one"), "other");
}

TEST_F(KeychainTest, StatusPaths) {
    struct Case {
        // Each case prepares a failure or a result, makes one call and names the text that outcome
        // must give.
        const char* name;
        std::function<void(Security::Testing::InMemoryKeychain&)> inject;
        std::function<std::string(const Keychain&)> call;
        const char* expected;
    };
    auto status = [](Op op, Security::OSStatus value) {
        // Captures by copy, because the returned function runs after this lambda's parameters are
        // gone.
        return [op, value](Security::Testing::InMemoryKeychain& keychain) { keychain.setStatus(op, value); };
    };
    auto copyResult = [](AnyValue value) {
        // Replaces the lookup's result whatever is stored, which is how a successful status can
        // come with a result of the wrong shape.
        return [value](Security::Testing::InMemoryKeychain& keychain) { keychain.setCopyMatchingResult(value); };
    };
    auto none = [](Security::Testing::InMemoryKeychain&) {};
    auto readAttributes = [](const Keychain& k) { return outcome([&] { return k.readAttributes("stored"); }); };
    auto readValue = [](const Keychain& k) { return outcome([&] { return k.readValue("stored"); }); };
    // "stored" is saved before each case and "fresh" is not, so this one takes the update path and
    // saveNew the add path.
    auto save = [](const Keychain& k) { return outcome([&] { k.save("new", "stored"); }); };
    auto saveNew = [](const Keychain& k) { return outcome([&] { k.save("new", "fresh"); }); };
    auto deleteValue = [](const Keychain& k) { return outcome([&] { k.deleteValue("stored"); }); };
    auto reset = [](const Keychain& k) { return outcome([&] { k.reset(); }); };

    // Not found means absent for a read and done for a delete or reset, but an update that reports
    // it throws and does not fall back to an add. Attributes without usable bytes read as an
    // absent value, whereas a result that is no dictionary with text keys throws unexpectedData.
    const std::vector<Case> cases = {
        {"read: found", none, readValue, "\"value\""},
        {"read: not found", status(Op::copyMatching, -25300), readValue, "absent"},
        {"read: other status", status(Op::copyMatching, -25308), readAttributes, "throws unhandledError(status: -25308)"},
        {"read value: other status passes", status(Op::copyMatching, -25291), readValue,
         "throws unhandledError(status: -25291)"},
        {"read: duplicate status is unhandled", status(Op::copyMatching, -25299), readAttributes,
         "throws unhandledError(status: -25299)"},
        {"read: success without result", copyResult(nullptr), readAttributes, "throws unexpectedData"},
        {"read: success with text", copyResult("text"), readAttributes, "throws unexpectedData"},
        {"read: success with data", copyResult(Data::fromString("value")), readValue, "throws unexpectedData"},
        {"read: success with an array", copyResult(AnyValue::Array{AnyDictionary{}}), readAttributes,
         "throws unexpectedData"},
        {"read: dictionary with a number key", copyResult(AnyDictionary{{std::int64_t{1}, "x"}}), readAttributes,
         "throws unexpectedData"},
        {"read value: attributes without data", copyResult(AnyDictionary{{Security::kSecAttrAccount, "stored"}}),
         readValue, "absent"},
        {"read value: data that is text, not bytes",
         copyResult(AnyDictionary{{Security::kSecValueData, "value"}}), readValue, "absent"},
        {"save: update path works", none, save, "ok"},
        {"save: add path works", none, saveNew, "ok"},
        {"save: read fails first", status(Op::copyMatching, -25308), save, "throws unhandledError(status: -25308)"},
        {"save: update refused", status(Op::update, -25308), save, "throws unhandledError(status: -25308)"},
        {"save: update not found", status(Op::update, -25300), save, "throws unhandledError(status: -25300)"},
        {"save: add refused", status(Op::add, -25291), saveNew, "throws unhandledError(status: -25291)"},
        {"save: add duplicate", status(Op::add, -25299), saveNew, "throws unhandledError(status: -25299)"},
        {"delete: success", none, deleteValue, "ok"},
        {"delete: not found is done", status(Op::delete_, -25300), deleteValue, "ok"},
        {"delete: missing entitlement is thrown", status(Op::delete_, -34018), deleteValue,
         "throws unhandledError(status: -34018)"},
        {"delete: other status", status(Op::delete_, -25308), deleteValue, "throws unhandledError(status: -25308)"},
        {"reset: success", none, reset, "ok"},
        {"reset: not found is done", status(Op::delete_, -25300), reset, "ok"},
        {"reset: missing entitlement is thrown", status(Op::delete_, -34018), reset,
         "throws unhandledError(status: -34018)"},
        {"reset: other status", status(Op::delete_, -4), reset, "throws unhandledError(status: -4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new keychain for each case keeps one case's injected status from reaching the next.
        Security::Testing::ScopedKeychain fresh;
        Keychain keychain = privateKeychain();
        // Must come before the injection: a save begins with a read, so an injected read failure
        // would break this setup step instead of the call under test.
        keychain.save("value", "stored");
        c.inject(fresh.keychain());
        EXPECT_EQ(c.call(keychain), c.expected);
    }
}

TEST_F(KeychainTest, SaveRefusesTextThatIsNotUTF8BeforeTouchingTheKeychain) {
    Keychain keychain = privateKeychain();
    // The bytes 0xFF and 0xFE cannot occur in UTF-8.
    EXPECT_EQ(outcome([&] { keychain.save(std::string("\xff\xfe"), "token"); }), "throws unexpectedData");
    // Not even the lookup was made, so the text is checked before a save does anything else.
    EXPECT_TRUE(scoped->calls().empty());
}

TEST_F(KeychainTest, AMissingEntitlementDuringAReadStopsTheProcess) {
    const std::string message = literally("Make sure app groups and keychain groups are configured properly.");
    // A save is listed because its opening read meets the same status. Deletes and resets are not:
    // they throw on it, as the status table shows.
    const std::vector<std::pair<const char*, std::function<void(const Keychain&)>>> calls = {
        {"readAttributes", [](const Keychain& k) { (void)k.readAttributes("token"); }},
        {"readValue", [](const Keychain& k) { (void)k.readValue("token"); }},
        {"save", [](const Keychain& k) { k.save("text", "token"); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // The keychain is set up inside the death statement, so the injected status exists only in
        // the child process and the next round starts without it.
        EXPECT_DEATH(
            {
                Keychain keychain = privateKeychain();
                scoped->setStatus(Op::copyMatching, -34018);
                call(keychain);
            },
            message);
    }
}

} // namespace
} // namespace Core
