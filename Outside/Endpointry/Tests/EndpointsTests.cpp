/*
 * Checks the account and sign-in endpoints, the type-erased AnyEndpoint, the pagination helper and
 * the decoding of transfer objects, all in memory with no client or network. The first test runs a
 * table of endpoints through request(), and the next two look at what erasure keeps and at when
 * encoding errors appear. The last two feed small values through the query and JSON code and
 * compare the exact results.
 */
#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/DTOs/AccountDTO.hpp"
#include "Outside/Endpointry/DTOs/AuthMethodsConfigResultDTO.hpp"
#include "Outside/Endpointry/Endpoints/Accounts/Post.hpp"
#include "Outside/Endpointry/Endpoints/AuthMethods/GET.hpp"
#include "Outside/Endpointry/Endpoints/Authorizations/Post.hpp"
#include "Outside/Endpointry/Endpoints/Me/AccessToken/PUT.hpp"
#include "Outside/Endpointry/Endpoints/Me/User/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/ValidateUser/POST.hpp"
#include "Outside/Endpointry/PaginationQueryItems.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace Endpoints = Endpointry::Endpoints;
using Endpointry::AnyEndpoint;
using Endpointry::HttpMethod;
using Endpointry::Requirement;

// One row of the table. The requirement is a field because it varies here: registration and
// sign-in take it from their caller, the others fix it themselves. There is no query field, as the
// loop expects none from any row.
struct ExpectedRequest {
    const char* label;
    AnyEndpoint endpoint;
    HttpMethod method;
    std::string path;
    Requirement requirement;
    std::optional<std::string> body;
};

TEST(Endpoints, EachKnowsItsMethodPathCredentialAndBody) {
    // Only the email and the user's name are set, and the expected body has just those two keys:
    // unset fields must be left out of the JSON, not sent as null.
    Entityset::Account account{.email = "ann@example.com", .user = Entityset::AccountUser{.name = "Ann"}};
    const std::vector<ExpectedRequest> cases{
        {"token upgrade", AnyEndpoint(Endpoints::Me::AccessToken::PUT{}), HttpMethod::put, "/me/access_token",
         Requirement::accessToken, std::nullopt},
        {"registration", AnyEndpoint(Endpoints::Accounts::Post{account, Requirement::accessToken}), HttpMethod::post,
         "/accounts", Requirement::accessToken, R"({"email":"ann@example.com","user":{"name":"Ann"}})"},
        {"sign-in",
         AnyEndpoint(Endpoints::Authorizations::Post{Entityset::AuthorizationParams{.email = "a@b.c", .password = "pw"},
                                                     Requirement::clientCredential}),
         HttpMethod::post, "/authorizations", Requirement::clientCredential, R"({"email":"a@b.c","password":"pw"})"},
        {"auth methods", AnyEndpoint(Endpoints::AuthMethods::GET{}), HttpMethod::get, "/auth_methods",
         Requirement::accessToken, std::nullopt},
        {"current user", AnyEndpoint(Endpoints::Me::User::GET{}), HttpMethod::get, "/me", Requirement::accessToken,
         std::nullopt},
        // The caller's text goes into the body, never into the path.
        {"handle validation", AnyEndpoint(Endpoints::Me::ValidateUser::POST{"../admin?x=1#"}), HttpMethod::post,
         "/me/validate_user", Requirement::accessToken, R"({"kitova_id":"../admin?x=1#"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto request = c.endpoint.request();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        // An endpoint leaves the host empty because the client fills in the configured one when it
        // prepares the request.
        EXPECT_TRUE(request.hostname.empty());
        EXPECT_TRUE(request.queryItems.empty());
        EXPECT_EQ(request.requirement, c.requirement);
        if (c.body) {
            ASSERT_TRUE(request.body.has_value());
            EXPECT_EQ(request.body->stringView(), *c.body);
        } else {
            EXPECT_FALSE(request.body.has_value());
        }
    }
}

// The client and the fake handle endpoints only in this erased form, so both the original value
// and the response type must be recoverable from it.
TEST(Endpoints, ErasedEndpointsKeepTheirValueTypeAndResponse) {
    AnyEndpoint endpoint(Endpoints::Me::ValidateUser::POST{"ann"});
    ASSERT_NE(endpoint.as<Endpoints::Me::ValidateUser::POST>(), nullptr);
    EXPECT_EQ(endpoint.as<Endpoints::Me::ValidateUser::POST>()->kitovaId, "ann");
    // Asking for another type gives null instead of failing, which lets
    // FakeTesselAPI::sentEndpoints() filter mixed sends.
    EXPECT_EQ(endpoint.as<Endpoints::Me::User::GET>(), nullptr);
    // The response type is Entityset::Empty, so there is nothing to decode and the body of a
    // successful answer is left unread.
    EXPECT_FALSE(endpoint.readsBody());
    EXPECT_EQ(endpoint.responseType(), typeid(Entityset::Empty));
    EXPECT_EQ(endpoint.endpointTypeName(), "Endpointry::Endpoints::Me::ValidateUser::POST");

    EXPECT_EQ(endpoint, AnyEndpoint(Endpoints::Me::ValidateUser::POST{"ann"}));
    EXPECT_NE(endpoint, AnyEndpoint(Endpoints::Me::ValidateUser::POST{"bob"}));
    // Neither endpoint is given any value here, so only their types can make them unequal.
    EXPECT_NE(AnyEndpoint(Endpoints::Me::User::GET{}), AnyEndpoint(Endpoints::AuthMethods::GET{}));

    AnyEndpoint user(Endpoints::Me::User::GET{});
    EXPECT_TRUE(user.readsBody());
    auto decoded = user.decodeResponse(Foundation::Data::fromString(
        R"({"id": 1, "name": "", "is_registered": false, "bookmarks_count": 0, "published_recipes_count": 0,
            "follower_count": 0, "followee_count": 0, "is_2d7s_user": false, "is_ps_ready_user": true})"));
    // The std::any must hold exactly PrivateUser, since TesselAPIType::sendRequest casts to the
    // endpoint's Response and stops the program on a mismatch. In the JSON only is_ps_ready_user
    // is true, so reading the flag from another key would fail the next check.
    ASSERT_NE(std::any_cast<Entityset::PrivateUser>(&decoded), nullptr);
    EXPECT_TRUE(std::any_cast<Entityset::PrivateUser>(decoded).isPsReadyUser);
}

TEST(Endpoints, ABodyThatCannotBeEncodedThrowsWhenTheRequestIsBuilt) {
    // The bytes 0xff and 0xfe never occur in valid UTF-8, so the text has no JSON form.
    // Construction stays outside EXPECT_THROW because it must succeed; the error belongs to
    // request(), where the client can turn it into requestEncodingFailed.
    AnyEndpoint endpoint(Endpoints::Me::ValidateUser::POST{std::string("\xff\xfe")});
    EXPECT_THROW(endpoint.request(), Foundation::EncodingError);
}

TEST(Endpoints, PagesBecomeQueryItems) {
    std::vector<Foundation::URLQueryItem> items;
    // An empty cursor is still sent as after="", while the absent one in the next call adds no
    // item. The three calls share one list, which shows that the helper appends and keeps what is
    // there, even a second "limit".
    Endpointry::appendPaginationQueryItems(items, Entityset::CursorPaginationParams{"", 10});
    Endpointry::appendPaginationQueryItems(items, Entityset::CursorPaginationParams{std::nullopt, 5});
    Endpointry::appendPaginationQueryItems(items, Entityset::OffsetPaginationParams{2, 30});
    const std::vector<Foundation::URLQueryItem> expected{
        {"after", ""}, {"limit", "10"}, {"limit", "5"}, {"page", "2"}, {"per_page", "30"}};
    EXPECT_EQ(items, expected);
}

TEST(TransferObjects, EnumerationsAreOpenSoUnknownTextsReachTheMappers) {
    auto config = Foundation::JSONDecoder().decode<Endpointry::AuthMethodsConfigResultDTO>(Foundation::Data::fromString(
        R"({"result": {"primary_signup_methods": ["apple", "carrier_pigeon"], "secondary_signup_methods": [],
                       "login_methods": ["phone_number", "email"]}})"));
    const auto& primary = config.result.primarySignupMethods;
    // An ASSERT, because the lines below index both elements.
    ASSERT_EQ(primary.size(), 2u);
    EXPECT_EQ(primary[0], Endpointry::SignupMethodDTO::apple);
    EXPECT_EQ(primary[0].knownCase(), Endpointry::SignupMethodDTO::apple);
    EXPECT_EQ(primary[1].rawValue(), "carrier_pigeon");
    // An unknown text keeps its raw value but has no known case, so one new method from the server
    // doesn't make the whole answer fail to decode.
    EXPECT_EQ(primary[1].knownCase(), std::nullopt);
    EXPECT_TRUE(config.result.secondarySignupMethods.empty());
    EXPECT_EQ(config.result.loginMethods,
              (std::vector<Endpointry::LoginMethodDTO>{Endpointry::LoginMethodDTO::phoneNumber,
                                                       Endpointry::LoginMethodDTO::email}));

    // Case positions follow the app's enumerations.
    EXPECT_EQ(Endpointry::SignupMethodDTO::knownCases().size(), 7u);
    EXPECT_EQ(Endpointry::SignupMethodDTO::rawValue(Endpointry::SignupMethodDTO::phoneNumber), "phone_number");
    // These counts are exact, so adding a case to one of the enumerations means changing its
    // number here.
    EXPECT_EQ(Endpointry::LoginMethodDTO::knownCases().size(), 2u);
    EXPECT_EQ(Endpointry::IdentityProviderDTO::knownCases().size(), 5u);

    auto account = Foundation::JSONDecoder().decode<Endpointry::AccountDTO>(
        Foundation::Data::fromString(R"({"identity_provider": "line", "user": {"name": "Ann"}})"));
    ASSERT_TRUE(account.identityProvider.has_value());
    EXPECT_EQ(account.identityProvider->rawValue(), "line");
    // Keys missing from the JSON decode as absent optionals, both inside the nested user and for
    // the account's password.
    EXPECT_EQ(account.user, (Endpointry::AccountUserDTO{"Ann", std::nullopt, std::nullopt}));
    EXPECT_FALSE(account.password.has_value());
}

} // namespace
