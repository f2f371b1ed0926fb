/*
 * Checks that account data goes from JSON through the transfer object to the entity without being
 * altered. One test leaves fields out and expects them to stay absent; the other fills them all
 * and expects the same values back. Most inputs are decoded from text, so the key names and the
 * mapper are tested together.
 */
#include "TesselAppBase/Main/Entities/Mappers/AccountMapper.hpp"

#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace TesselAppBase {
namespace {

Endpointry::AccountDTO decodeAccount(std::string_view json) {
    return Foundation::JSONDecoder().decode<Endpointry::AccountDTO>(Foundation::Data::fromString(json));
}

TEST(AccountMapper, AnAbsentFieldStaysAbsent) {
    EXPECT_EQ(AccountMapper::toEntity(decodeAccount("{}")), Entityset::Account{});
    const Entityset::Account partial = AccountMapper::toEntity(decodeAccount(R"({
        "password": "",
        "user": {"name": "Kit"},
        "oauth": {"token": "oauth-token"}
    })"));
    // An empty password is a value and stays one, while the missing email becomes nullopt. The
    // same holds one level down, where the user has a name but no email.
    EXPECT_EQ(partial.password, "");
    EXPECT_EQ(partial.email, std::nullopt);
    EXPECT_EQ(partial.user, (Entityset::AccountUser{.name = "Kit", .email = std::nullopt,
                                                    .acceptsAllMarketingNotifications = std::nullopt}));
    EXPECT_EQ(partial.oauth, (Entityset::AccountOauth{.token = "oauth-token", .uid = std::nullopt}));
    EXPECT_EQ(partial.identityProvider, std::nullopt);
    EXPECT_EQ(partial.imageUrl, std::nullopt);
}

TEST(AccountMapper, EveryFieldPassesUnchanged) {
    // The values would reveal any tidying up: spaces around the password, capitals in the email,
    // an empty name and an unlisted provider. The false flag must also stay apart from an absent
    // one.
    const Entityset::Account account = AccountMapper::toEntity(decodeAccount(R"({
        "password": " secret ",
        "email": "Kit@Example.com",
        "phone_number_verification_uuid": "9F1C",
        "user": {"name": "", "email": "kit@example.com", "accepts_all_marketing_notifications": false},
        "identity_provider": "a_provider_added_later",
        "oauth": {"token": "t", "uid": "u-1"},
        "image_url": "https://img.example.com/u/1.jpg"
    })"));
    const Entityset::Account expected{
        .password = " secret ",
        .email = "Kit@Example.com",
        .phoneNumberVerificationUUID = "9F1C",
        .user = Entityset::AccountUser{.name = "", .email = "kit@example.com", .acceptsAllMarketingNotifications = false},
        .identityProvider = "a_provider_added_later",
        .oauth = Entityset::AccountOauth{.token = "t", .uid = "u-1"},
        .imageUrl = Foundation::URL::fromString("https://img.example.com/u/1.jpg")};
    EXPECT_EQ(account, expected);

    // A provider from the known cases ends up as its raw string, so the entity holds plain text
    // for known and unknown providers alike.
    Endpointry::AccountDTO known;
    known.identityProvider = Endpointry::IdentityProviderDTO(Endpointry::IdentityProviderDTO::google);
    EXPECT_EQ(AccountMapper::toEntity(known).identityProvider,
              std::string(Endpointry::IdentityProviderDTO::rawValue(Endpointry::IdentityProviderDTO::google)));
}

} // namespace
} // namespace TesselAppBase
