/*
 * Checks how a user session is classified, compared and built by its fake factories. The session
 * type is derived from the stored fields, so the first test runs through combinations of
 * registration, token and user id. The other two tests depend on absent values staying distinct
 * from "" and 0, since that difference separates a guest from an unregistered user.
 */
#include "Frameworks/Core/Main/Concepts/UserSession.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Core {
namespace {

using SessionType = UserSession::SessionType;

TEST(UserSession, SessionTypeTestsRegistrationThenTokenPresence) {
    struct Case {
        const char* name;
        UserSession session;
        SessionType expected;
    };
    // Registration is decisive: a registered session stays registered without a token. For the
    // others the presence of a token counts, not its text, so "" already makes an unregistered
    // user. The user id plays no part: 42 without a token is still a guest.
    const std::vector<Case> cases = {
        {"registered, no token", UserSession(true, Region::us, std::nullopt, std::nullopt), SessionType::registered},
        {"registered with token and id", UserSession(true, Region::br, "t", 7), SessionType::registered},
        {"registered with the empty token", UserSession(true, Region::us, "", std::nullopt), SessionType::registered},
        {"unregistered, empty token", UserSession(false, Region::us, "", std::nullopt), SessionType::unregisteredUser},
        {"unregistered, token and id", UserSession(false, Region::jo, "abc", 3), SessionType::unregisteredUser},
        {"no token, user id 42", UserSession(false, Region::us, std::nullopt, 42), SessionType::guest},
        {"nothing", UserSession(false, Region::es, std::nullopt, std::nullopt), SessionType::guest},
        {"fakeGuest()", UserSession::fakeGuest(), SessionType::guest},
        {"fakeRegistered()", UserSession::fakeRegistered(), SessionType::registered},
        {"fakeUnregisteredUser()", UserSession::fakeUnregisteredUser(), SessionType::unregisteredUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.session.sessionType(), c.expected);
    }
}

TEST(UserSession, EqualityComparesEveryFieldKeepingAbsentApartFromEmptyAndZero) {
    const UserSession base(false, Region::us, "token", 5);
    struct Case {
        const char* name;
        UserSession a;
        UserSession b;
        bool equal;
    };
    // The first rows change one field at a time against base, so a comparison that skipped a field
    // would fail in that field's row. Token text is compared with case, so "Token" differs from
    // "token".
    const std::vector<Case> cases = {
        {"same fields", base, UserSession(false, Region::us, "token", 5), true},
        {"registration differs", base, UserSession(true, Region::us, "token", 5), false},
        {"region differs", base, UserSession(false, Region::uk, "token", 5), false},
        {"token text differs", base, UserSession(false, Region::us, "Token", 5), false},
        {"user id differs", base, UserSession(false, Region::us, "token", 6), false},
        {"absent user id against 0", UserSession(false, Region::us, "", std::nullopt),
         UserSession(false, Region::us, "", 0), false},
        {"absent token against empty", UserSession(false, Region::us, std::nullopt, 1),
         UserSession(false, Region::us, "", 1), false},
        {"both absent", UserSession(false, Region::us, std::nullopt, std::nullopt),
         UserSession(false, Region::us, std::nullopt, std::nullopt), true},
        {"fakeGuest() is the plain guest", UserSession::fakeGuest(),
         UserSession(false, Region::default_(), std::nullopt, std::nullopt), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Swaps the operands to check symmetry; the next line checks that != is the exact
        // opposite.
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(UserSession, FactoriesFillTheirFieldsWithNeutralDefaults) {
    struct Case {
        const char* name;
        UserSession made;
        UserSession expected;
    };
    // The defaults of the two factories with a token are "" and 0, not absent values; an absent
    // token would turn fakeUnregisteredUser() into a guest. The factories take user id, region,
    // token, while the constructor takes registration, region, token, user id, so
    // fakeRegistered(9, Region::id, "tok") corresponds to (true, Region::id, "tok", 9).
    const std::vector<Case> cases = {
        {"fakeGuest()", UserSession::fakeGuest(), UserSession(false, Region::us, std::nullopt, std::nullopt)},
        {"fakeGuest(region)", UserSession::fakeGuest(Region::inhi),
         UserSession(false, Region::inhi, std::nullopt, std::nullopt)},
        {"fakeRegistered()", UserSession::fakeRegistered(), UserSession(true, Region::us, "", 0)},
        {"fakeRegistered(all)", UserSession::fakeRegistered(9, Region::id, "tok"), UserSession(true, Region::id, "tok", 9)},
        {"fakeUnregisteredUser()", UserSession::fakeUnregisteredUser(), UserSession(false, Region::us, "", 0)},
        {"fakeUnregisteredUser(all)", UserSession::fakeUnregisteredUser(4, Region::mx, "x"),
         UserSession(false, Region::mx, "x", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares through the accessors instead of ==, so a failure names the field and the
        // result does not rest on the equality operator.
        EXPECT_EQ(c.made.isRegisteredUser(), c.expected.isRegisteredUser());
        EXPECT_EQ(c.made.region(), c.expected.region());
        EXPECT_EQ(c.made.token(), c.expected.token());
        EXPECT_EQ(c.made.userId(), c.expected.userId());
    }
}

} // namespace
} // namespace Core
