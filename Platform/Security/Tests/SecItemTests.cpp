/*
 * Exercises the SecItem calls against the in-memory store, from query parsing to the stored items.
 * The fixture installs a store for each test, and the helpers build valid dictionaries that a test
 * then extends or spoils by one entry. Table-driven tests cover result shapes, statuses and
 * refused dictionaries; the others follow an update, a delete, an add with missing texts, forced
 * answers and nested stores. The libsecret store is not touched.
 */
#include "Platform/Security/SecItem.hpp"
#include "Platform/Security/SecItemConstants.hpp"
#include "Platform/Security/Testing/ScopedKeychain.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Security {
namespace {

using Foundation::AnyDictionary;
using Foundation::AnyValue;
using Foundation::Data;
using Testing::InMemoryKeychain;

// Without an account the query covers every item of the service in that group. The same dictionary
// also serves as the start of an add.
AnyDictionary itemQuery(std::string service, std::string group, std::optional<std::string> account = std::nullopt) {
    AnyDictionary query{{kSecClass, kSecClassGenericPassword}, {kSecAttrService, service}, {kSecAttrAccessGroup, group}};
    if (account) query.set(kSecAttrAccount, *account);
    return query;
}

// The base is taken by value, so one valid dictionary can be the start of many variants.
AnyDictionary withEntries(AnyDictionary base, std::initializer_list<AnyDictionary::Entry> more) {
    for (const auto& [key, value] : more) base.set(key, value);
    return base;
}

OSStatus addItem(std::string service, std::string group, std::string account, std::string_view value) {
    return SecItemAdd(withEntries(itemQuery(service, group, account), {{kSecValueData, Data::fromString(value)}}),
                      nullptr);
}

class SecItemTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so no item, forced status or recorded call
    // carries over to the next one.
    Testing::ScopedKeychain scoped;
};

TEST_F(SecItemTest, CopyMatchingAnswersWhatTheReturnOptionsAskFor) {
    ASSERT_EQ(addItem("svc", "group", "a", "alpha"), errSecSuccess);
    ASSERT_EQ(addItem("svc", "group", "b", "beta"), errSecSuccess);

    // There is no accessible entry, because the item is added without one and an unset one is left
    // out of the dictionary.
    AnyDictionary attributesOfA{{kSecClass, kSecClassGenericPassword}, {kSecAttrService, "svc"},
                                {kSecAttrAccessGroup, "group"}, {kSecAttrAccount, "a"}};
    AnyDictionary attributesWithData = withEntries(attributesOfA, {{kSecValueData, Data::fromString("alpha")}});

    struct Case {
        const char* name;
        AnyDictionary options;
        AnyValue expected;
    };
    // The attributes flag decides the shape and the data flag the content: data alone gives the
    // bytes, both together give the dictionary with the bytes inside. A flag set to false must act
    // like a missing one.
    const std::vector<Case> cases = {
        {"no return option", {}, nullptr},
        {"data only", {{kSecReturnData, true}}, Data::fromString("alpha")},
        {"attributes only", {{kSecReturnAttributes, true}}, attributesOfA},
        {"attributes and data", {{kSecReturnAttributes, true}, {kSecReturnData, true}}, attributesWithData},
        {"limit one given", {{kSecMatchLimit, kSecMatchLimitOne}, {kSecReturnData, true}}, Data::fromString("alpha")},
        {"flags false", {{kSecReturnAttributes, false}, {kSecReturnData, false}}, nullptr},
    };
    for (const Case& c : cases) {
        // Names the table row in a failure message, as all rows share the same lines below.
        SCOPED_TRACE(c.name);
        AnyDictionary query = itemQuery("svc", "group", "a");
        for (const auto& [key, value] : c.options) query.set(key, value);
        // Starts as a text no row expects, so a result that was never written is noticed, above
        // all in the rows expecting null.
        AnyValue result = "stale";
        EXPECT_EQ(SecItemCopyMatching(query, &result), errSecSuccess);
        EXPECT_EQ(result, c.expected);
    }

    AnyValue all;
    // No account is given, so both items match, and they come back in the order they were added:
    // alpha, then beta.
    ASSERT_EQ(SecItemCopyMatching(withEntries(itemQuery("svc", "group"),
                                              {{kSecMatchLimit, kSecMatchLimitAll}, {kSecReturnData, true}}),
                                  &all),
              errSecSuccess);
    EXPECT_EQ(all, AnyValue(AnyValue::Array{Data::fromString("alpha"), Data::fromString("beta")}));
    // A caller may pass no result at all and use the status to learn whether the item exists.
    EXPECT_EQ(SecItemCopyMatching(itemQuery("svc", "group", "a"), nullptr), errSecSuccess);
}

TEST_F(SecItemTest, StatusPaths) {
    struct Case {
        const char* name;
        // Held as functions so that each call runs inside the loop, against the store prepared for
        // its row, and not while the table is built.
        std::function<OSStatus()> call;
        OSStatus expected;
    };
    // The two failing updates collide in different ways. Renaming "a" to "b" meets an item already
    // stored; renaming both "a" and "b" to "same" meets nothing stored, but would leave two items
    // with one identity.
    const std::vector<Case> cases = {
        {"copy of a missing item", [] { return SecItemCopyMatching(itemQuery("svc", "group", "missing"), nullptr); },
         errSecItemNotFound},
        {"copy in another group", [] { return SecItemCopyMatching(itemQuery("svc", "other", "a"), nullptr); },
         errSecItemNotFound},
        {"add of an existing identity", [] { return addItem("svc", "group", "a", "again"); }, errSecDuplicateItem},
        {"add in another group", [] { return addItem("svc", "other", "a", "x"); }, errSecSuccess},
        {"add under another service", [] { return addItem("svc2", "group", "a", "x"); }, errSecSuccess},
        {"update of a missing item",
         [] { return SecItemUpdate(itemQuery("svc", "group", "missing"), {{kSecValueData, Data()}}); },
         errSecItemNotFound},
        {"update onto an existing identity",
         [] { return SecItemUpdate(itemQuery("svc", "group", "a"), {{kSecAttrAccount, "b"}}); }, errSecDuplicateItem},
        {"update of two items onto one identity",
         [] { return SecItemUpdate(itemQuery("svc", "group"), {{kSecAttrAccount, "same"}}); }, errSecDuplicateItem},
        {"delete of a missing item", [] { return SecItemDelete(itemQuery("svc", "group", "missing")); },
         errSecItemNotFound},
        {"delete of an empty service", [] { return SecItemDelete(itemQuery("nothing", "group")); },
         errSecItemNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Covers the fixture's store for one pass, so an item added by a successful row cannot
        // influence the next.
        Testing::ScopedKeychain fresh;
        ASSERT_EQ(addItem("svc", "group", "a", "alpha"), errSecSuccess);
        ASSERT_EQ(addItem("svc", "group", "b", "beta"), errSecSuccess);
        // Whole items are compared, data included, so a refused add that still replaced "alpha"
        // with "again" would be caught.
        std::vector<KeychainItem> before = fresh->items();
        EXPECT_EQ(c.call(), c.expected);
        if (c.expected != errSecSuccess) {
            EXPECT_EQ(fresh->items(), before) << "a failed call changed the store";
        }
    }
}

TEST_F(SecItemTest, MalformedDictionariesAreRefusedAsParameterErrors) {
    struct Case {
        const char* name;
        std::function<OSStatus()> call;
    };
    // Valid by itself, so in the rows built on it the one added entry is the only reason for a
    // refusal.
    const AnyDictionary good = itemQuery("svc", "group", "a");
    // The update rows keep the query valid and spoil only the changes, which shows that the second
    // dictionary is checked by its own rules: a class is required in a query and refused among
    // changes.
    const std::vector<Case> cases = {
        {"no class", [] { return SecItemCopyMatching({{kSecAttrService, "svc"}}, nullptr); }},
        {"another class",
         [] { return SecItemCopyMatching({{kSecClass, "internetPassword"}, {kSecAttrService, "svc"}}, nullptr); }},
        {"service not text", [] { return SecItemCopyMatching({{kSecClass, kSecClassGenericPassword}, {kSecAttrService, 7}}, nullptr); }},
        {"unknown key", [good] { return SecItemCopyMatching(withEntries(good, {{"color", "red"}}), nullptr); }},
        {"non-text key", [good] { return SecItemDelete(withEntries(good, {{Foundation::AnyHashable(std::int64_t{1}), "x"}})); }},
        {"unknown match limit", [good] { return SecItemCopyMatching(withEntries(good, {{kSecMatchLimit, "two"}}), nullptr); }},
        {"return flag not boolean",
         [good] { return SecItemCopyMatching(withEntries(good, {{kSecReturnData, std::int64_t{1}}}), nullptr); }},
        {"data in a search", [good] { return SecItemCopyMatching(withEntries(good, {{kSecValueData, Data()}}), nullptr); }},
        {"text as data", [good] { return SecItemAdd(withEntries(good, {{kSecValueData, "plain"}}), nullptr); }},
        {"match limit in an add",
         [good] { return SecItemAdd(withEntries(good, {{kSecMatchLimit, kSecMatchLimitOne}}), nullptr); }},
        {"class among the changes", [good] { return SecItemUpdate(good, {{kSecClass, kSecClassGenericPassword}}); }},
        {"return option among the changes", [good] { return SecItemUpdate(good, {{kSecReturnData, true}}); }},
    };
    // With the item present, a search or delete that merely ignored the bad entry would succeed
    // instead of answering errSecParam.
    ASSERT_EQ(addItem("svc", "group", "a", "alpha"), errSecSuccess);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), errSecParam);
    }
    // Still one item: the refused delete removed nothing and the refused adds stored nothing.
    EXPECT_EQ(scoped->items().size(), 1u);
}

TEST_F(SecItemTest, UpdateChangesEveryMatchAndDeleteWithoutAccountEmptiesTheServiceOfItsGroupOnly) {
    ASSERT_EQ(addItem("svc", "group", "a", "alpha"), errSecSuccess);
    ASSERT_EQ(addItem("svc", "group", "b", "beta"), errSecSuccess);
    // This item differs from the first only in its group and the next one only in its service, so
    // each shows that one part of the identity limits the delete.
    ASSERT_EQ(addItem("svc", "other", "a", "kept"), errSecSuccess);
    ASSERT_EQ(addItem("svc2", "group", "a", "kept too"), errSecSuccess);

    // Changes the data and sets an accessible the item did not have before, both in one call.
    ASSERT_EQ(SecItemUpdate(itemQuery("svc", "group", "a"), {{kSecValueData, Data::fromString("new")},
                                                            {kSecAttrAccessible, kSecAttrAccessibleAfterFirstUnlock}}),
              errSecSuccess);
    AnyValue attributes;
    ASSERT_EQ(SecItemCopyMatching(withEntries(itemQuery("svc", "group", "a"),
                                              {{kSecReturnAttributes, true}, {kSecReturnData, true}}),
                                  &attributes),
              errSecSuccess);
    // Stops the test here if the result is no dictionary, since the next lines dereference the
    // pointer.
    ASSERT_NE(attributes.dictionary(), nullptr);
    EXPECT_EQ(*attributes.dictionary()->find(kSecValueData), AnyValue(Data::fromString("new")));
    EXPECT_EQ(*attributes.dictionary()->find(kSecAttrAccessible), AnyValue(kSecAttrAccessibleAfterFirstUnlock));

    // Leaving out the account takes both "a" and "b" of this service and group.
    ASSERT_EQ(SecItemDelete(itemQuery("svc", "group")), errSecSuccess);
    std::vector<std::string> left;
    // The store keeps insertion order, so the two survivors can be compared as a fixed list.
    for (const KeychainItem& item : scoped->items()) left.push_back(item.service + "/" + item.accessGroup);
    EXPECT_EQ(left, (std::vector<std::string>{"svc/other", "svc2/group"}));
}

TEST_F(SecItemTest, AddFillsMissingIdentityWithEmptyTextsAndCanAnswerTheNewItem) {
    AnyValue result;
    // The class alone makes a valid add; the return flag asks for the new item's data.
    ASSERT_EQ(SecItemAdd({{kSecClass, kSecClassGenericPassword}, {kSecReturnData, true}}, &result), errSecSuccess);
    // Missing data is answered as empty data, not as null.
    EXPECT_EQ(result, AnyValue(Data()));
    // Equal to a default item in every field, so accessible must be unset, not an empty text.
    EXPECT_EQ(scoped->items(), (std::vector<KeychainItem>{KeychainItem{}}));
    // An account given as empty text is the same as one left out, so this add meets the identity
    // stored just above.
    EXPECT_EQ(SecItemAdd({{kSecClass, kSecClassGenericPassword}, {kSecAttrAccount, ""}}, nullptr), errSecDuplicateItem);
}

TEST_F(SecItemTest, InjectedStatusesResultsAndItems) {
    ASSERT_EQ(addItem("svc", "group", "a", "alpha"), errSecSuccess);

    // The item exists, so without the forced status this search would succeed.
    scoped->setStatus(InMemoryKeychain::Operation::copyMatching, errSecMissingEntitlement);
    AnyValue result = "stale";
    EXPECT_EQ(SecItemCopyMatching(itemQuery("svc", "group", "a"), &result), errSecMissingEntitlement);
    // The earlier text is gone even though the call failed.
    EXPECT_TRUE(result.isNull());
    // A forced status lasts until it is lifted, and the searches further down need the real
    // answer.
    scoped->setStatus(InMemoryKeychain::Operation::copyMatching, std::nullopt);

    // A number that none of the status constants uses, to show that a forced status is passed on
    // as it is.
    scoped->setStatus(InMemoryKeychain::Operation::delete_, -4);
    EXPECT_EQ(SecItemDelete(itemQuery("svc", "group", "a")), -4);
    EXPECT_EQ(scoped->items().size(), 1u) << "a forced status changes nothing";
    scoped->setStatus(InMemoryKeychain::Operation::delete_, std::nullopt);

    scoped->setCopyMatchingResult(AnyValue("not a dictionary"));
    // No item has this service, so success can only come from the forced result.
    EXPECT_EQ(SecItemCopyMatching(itemQuery("nobody", "group", "a"), &result), errSecSuccess);
    EXPECT_EQ(result, AnyValue("not a dictionary"));
    scoped->setCopyMatchingResult(std::nullopt);

    // Put in directly, not through SecItemAdd, so this step leaves no entry in the calls checked
    // below. The bytes must come back unchanged although they are not valid text.
    scoped->putItem({"svc", "group", "raw", std::nullopt, Data(std::vector<std::uint8_t>{0xff, 0xfe})});
    ASSERT_EQ(SecItemCopyMatching(withEntries(itemQuery("svc", "group", "raw"), {{kSecReturnData, true}}), &result),
              errSecSuccess);
    EXPECT_EQ(result, AnyValue(Data(std::vector<std::uint8_t>{0xff, 0xfe})));

    std::vector<InMemoryKeychain::Operation> operations;
    for (const auto& call : scoped->calls()) operations.push_back(call.operation);
    using Op = InMemoryKeychain::Operation;
    // In order: the first add, the search with a forced status, the forced delete, the search with
    // a forced result and the search for the raw item. Forced calls count like the others.
    EXPECT_EQ(operations, (std::vector<Op>{Op::add, Op::copyMatching, Op::delete_, Op::copyMatching, Op::copyMatching}));
}

// Uses no fixture, so the two stores it nests are the only ones it installs.
TEST(ScopedKeychain, RestoresTheStoreInstalledBefore) {
    Testing::ScopedKeychain outer;
    ASSERT_EQ(addItem("svc", "group", "a", "outer"), errSecSuccess);
    {
        Testing::ScopedKeychain inner;
        // The inner store starts empty, so the item added to the outer one is out of sight.
        EXPECT_EQ(SecItemCopyMatching(itemQuery("svc", "group", "a"), nullptr), errSecItemNotFound);
        // Compares addresses, which proves that the calls reach this very store and not one that
        // looks the same.
        EXPECT_EQ(KeychainBackend::current().get(), &inner.keychain());
    }
    // The inner guard was destroyed at the brace above, which put the outer store back.
    EXPECT_EQ(KeychainBackend::current().get(), &outer.keychain());
    // The outer store still has its item, so being covered did not alter its content.
    EXPECT_EQ(SecItemCopyMatching(itemQuery("svc", "group", "a"), nullptr), errSecSuccess);
}

} // namespace
} // namespace Security
