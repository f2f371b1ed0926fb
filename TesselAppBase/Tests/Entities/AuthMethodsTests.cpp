/*
 * Follows the sign-up and log-in methods from the lists an endpoint returns to the AuthMethods
 * entity. The mapper test translates single cases, while the fixture tests run a real service: a
 * request goes out first, the test then supplies an answer or a failure, and the completion stores
 * its result in a local variable. Between answer and result the service filters the lists and may
 * turn a success into an error. The last test needs no service and only compares values.
 */
#include "TesselAppBase/Tests/Services/UserSession/UserSessionServiceFixture.hpp"

#include "Outside/Endpointry/Endpoints/AuthMethods/GET.hpp"
#include "TesselAppBase/Main/Entities/Mappers/AuthMethodsMapper.hpp"
#include "TesselAppBase/Main/AppContext/AuthMethodSelectionLoggingContext.hpp"
#include "TesselAppBase/TestingSupport/Entities/SearchIngredientSuggestion+Fake.hpp"

namespace TesselAppBase {
namespace {

using Endpointry::LoginMethodDTO;
using Endpointry::NetworkError;
using Endpointry::SignupMethodDTO;
using SignUp = AuthMethods::SignUpMethod;
using LogIn = AuthMethods::LogInMethod;
using Outcome = Base::Result<AuthMethods, NetworkError>;

// GoogleTest builds a new fixture object for each test, so the request count starts at zero every
// time, while several calls within one test share it.
class AuthMethodsTest : public SessionTests::UserSessionServiceFixture {
protected:
    // Asks a service of that system and build for the methods and answers with the lists.
    std::optional<Outcome> methods(Foundation::OperatingSystemVersion system, Core::BuildType buildType,
                                   std::vector<SignupMethodDTO> primary, std::vector<SignupMethodDTO> secondary,
                                   std::vector<LoginMethodDTO> login) {
        // The service has to stay alive until the answer arrives, because a released service does
        // not call its completion. Holding it in a local keeps it through the whole helper.
        const auto service = makeService(system, buildType);
        std::optional<Outcome> outcome;
        service->getAuthMethods([&](Outcome result) { outcome = std::move(result); });
        // Sent requests add up over the calls in one test, so the second call expects two in
        // total. A call that sent no request, or sent two, fails here.
        EXPECT_EQ(api->sentEndpoints<Endpointry::Endpoints::AuthMethods::GET>().size(), ++requests);
        answer(Endpointry::AuthMethodsConfigResultDTO{.result = {.primarySignupMethods = std::move(primary),
                                                                 .secondarySignupMethods = std::move(secondary),
                                                                 .loginMethods = std::move(login)}});
        // Still empty if the completion did not run, which is why callers check the optional
        // before they look at the result inside it.
        return outcome;
    }

    // Counts only the requests made through methods(). A test that also calls a service directly
    // has to raise it itself, or the comparison in the next methods() call is off.
    std::size_t requests = 0;
};

// Cases are paired by index, so a case added to or moved within knownCases() needs the same change
// in the expected list.
TEST(AuthMethodsMapper, MapsEachCaseToTheOneAtItsPosition) {
    const auto signUps = SignupMethodDTO::knownCases();
    const std::vector<SignUp> expected = {SignUp::apple, SignUp::email,       SignUp::facebook, SignUp::google,
                                          SignUp::ok,    SignUp::phoneNumber, SignUp::vk};
    // Stops the test on a length mismatch, before the loop could index past the end of the
    // expected list.
    ASSERT_EQ(signUps.size(), expected.size());
    for (std::size_t i = 0; i < signUps.size(); ++i)
        EXPECT_EQ(AuthMethodsMapper::toEntity(SignupMethodDTO(signUps[i])), expected[i]);

    const auto logIns = LoginMethodDTO::knownCases();
    ASSERT_EQ(logIns.size(), 2u);
    EXPECT_EQ(AuthMethodsMapper::toEntity(LoginMethodDTO(logIns[0])), LogIn::email);
    EXPECT_EQ(AuthMethodsMapper::toEntity(LoginMethodDTO(logIns[1])), LogIn::phoneNumber);

    // A raw string outside the known cases still makes a valid transfer object; the mapper answers
    // it with nullopt instead of throwing.
    EXPECT_EQ(AuthMethodsMapper::toEntity(SignupMethodDTO(std::string("carrier_pigeon"))), std::nullopt);
    EXPECT_EQ(AuthMethodsMapper::toEntity(LoginMethodDTO(std::string("carrier_pigeon"))), std::nullopt);
}

// Both the system and the build decide. Release keeps Apple on 13.0 but not on 12.4, and the three
// deploygate builds lose it even on systems where a release or local build keeps it.
TEST_F(AuthMethodsTest, SignInWithAppleIsWithheldWhereItCannotWork) {
    struct Case {
        const char* name;
        Foundation::OperatingSystemVersion system;
        Core::BuildType buildType;
        bool keepsApple;
    };
    const std::vector<Case> cases = {
        {"system 12.4", {12, 4, 0}, Core::BuildType::release, false},
        {"system 13, release", {13, 0, 0}, Core::BuildType::release, true},
        {"system 17, local", {17, 0, 0}, Core::BuildType::local, true},
        {"beta", {17, 0, 0}, Core::BuildType::deploygateBeta, false},
        {"pull request", {17, 0, 0}, Core::BuildType::deploygatePR, false},
        {"release candidate", {13, 1, 0}, Core::BuildType::deploygateRC, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Apple stands twice in the secondary list to show that every occurrence goes: google,
        // apple, apple becomes google alone. When Apple is kept, both copies stay, so duplicates
        // are not merged, and phoneNumber stays ahead of email.
        const auto outcome = methods(c.system, c.buildType, {SignupMethodDTO::apple, SignupMethodDTO::email},
                                     {SignupMethodDTO::google, SignupMethodDTO::apple, SignupMethodDTO::apple},
                                     {LoginMethodDTO::phoneNumber, LoginMethodDTO::email});
        ASSERT_TRUE(outcome && outcome->isSuccess());
        const AuthMethods expected =
            c.keepsApple ? AuthMethods::fake({SignUp::apple, SignUp::email}, {SignUp::google, SignUp::apple, SignUp::apple},
                                             {LogIn::phoneNumber, LogIn::email})
                         : AuthMethods::fake({SignUp::email}, {SignUp::google}, {LogIn::phoneNumber, LogIn::email});
        EXPECT_EQ(outcome->successValue(), expected);
    }
}

// What counts is the list left after filtering, not the one received. On system 12 a primary list
// of Apple alone becomes empty and fails, and so does one holding only an unknown method. An empty
// secondary list is accepted.
TEST_F(AuthMethodsTest, AnEmptyPrimaryOrLogInListIsTheServiceDownError) {
    struct Case {
        const char* name;
        std::vector<SignupMethodDTO> primary;
        std::vector<SignupMethodDTO> secondary;
        std::vector<LoginMethodDTO> login;
        bool succeeds;
    };
    const std::vector<Case> cases = {
        {"no primary", {}, {SignupMethodDTO::email}, {LoginMethodDTO::email}, false},
        {"no log-in", {SignupMethodDTO::email}, {SignupMethodDTO::email}, {}, false},
        {"only Apple, withheld", {SignupMethodDTO::apple}, {}, {LoginMethodDTO::email}, false},
        {"only unknown methods", {SignupMethodDTO(std::string("telepathy"))}, {}, {LoginMethodDTO::email}, false},
        {"no secondary", {SignupMethodDTO::vk, SignupMethodDTO::vk}, {}, {LoginMethodDTO::email}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = methods({12, 0, 0}, Core::BuildType::release, c.primary, c.secondary, c.login);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->isSuccess(), c.succeeds);
        if (!c.succeeds) {
            // Read only for a failed outcome. The error is matched by its index, so the number
            // depends on the order of the NetworkError cases.
            EXPECT_EQ(outcome->failureValue().caseIndex(), 14u);
        }
    }
    // The table checks only success or failure, so its last input runs again here to compare the
    // values: vk given twice comes out twice.
    EXPECT_EQ(methods({12, 0, 0}, Core::BuildType::release, {SignupMethodDTO::vk, SignupMethodDTO::vk}, {},
                      {LoginMethodDTO::email})
                  ->successValue(),
              AuthMethods::fake({SignUp::vk, SignUp::vk}, {}, {LogIn::email}));
}

TEST_F(AuthMethodsTest, AFailurePassesOnAndAReleasedServiceNeverCompletes) {
    auto service = makeService();
    std::optional<Outcome> outcome;
    service->getAuthMethods([&](Outcome result) { outcome = std::move(result); });
    // The network error must reach the completion as it is, not replaced by the error used for
    // empty lists.
    fail(NetworkError::tooManyRequests());
    ASSERT_TRUE(outcome && outcome->isFailure());
    EXPECT_EQ(outcome->failureValue().caseName(), "tooManyRequests");

    bool called = false;
    service->getAuthMethods([&](Outcome) { called = true; });
    // The request is already under way when the service goes. The answer that follows carries
    // non-empty primary and log-in lists, so a living service would have completed with success.
    service.reset();
    answer(Endpointry::AuthMethodsConfigResultDTO{
        .result = {.primarySignupMethods = {SignupMethodDTO::email}, .loginMethods = {LoginMethodDTO::email}}});
    EXPECT_FALSE(called);
}

TEST(AuthMethodsValues, FactoriesAndTheLoggingContext) {
    EXPECT_EQ(AuthMethods::fake(), (AuthMethods{{}, {}, {}}));
    // The same two methods in another order are not equal, so list order is part of the value.
    EXPECT_NE(AuthMethods::fake({SignUp::email, SignUp::vk}), AuthMethods::fake({SignUp::vk, SignUp::email}));
    EXPECT_EQ(fakeSearchIngredientSuggestion(), (SearchIngredientSuggestion{"", ""}));
    EXPECT_EQ(fakeSearchIngredientSuggestion("leek", "seasonal"), (SearchIngredientSuggestion{"leek", "seasonal"}));

    // Each unequal context below differs in one field only, which proves that ref and via both
    // take part in the comparison.
    const AuthMethodSelectionLoggingContext context{.ref = "challenge_page", .via = "bookmark"};
    EXPECT_EQ(context, (AuthMethodSelectionLoggingContext{.ref = "challenge_page", .via = "bookmark"}));
    EXPECT_NE(context, (AuthMethodSelectionLoggingContext{.ref = "challenge_page", .via = "comment"}));
    EXPECT_NE(context, (AuthMethodSelectionLoggingContext{.ref = "feed", .via = "bookmark"}));
}

} // namespace
} // namespace TesselAppBase
