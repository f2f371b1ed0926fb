/*
 * Checks how account models and chime kinds pass through the JSON coders: which keys they read,
 * what they leave out and what they refuse. A shared JSON text and a matching hand-built user
 * serve the first two tests, so a change to one must be made to the other. The chime tests also
 * cover the table of raw texts, the hashing of kinds and text that must be rejected.
 */
#include "Outside/Entityset/AccessToken.hpp"
#include "Outside/Entityset/Account.hpp"
#include "Outside/Entityset/AuthorizationParams.hpp"
#include "Outside/Entityset/AuthorizationResult.hpp"
#include "Outside/Entityset/ChimeType.hpp"
#include "Outside/Entityset/Empty.hpp"
#include "Outside/Entityset/PrivateUser.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <unordered_map>

namespace {

using Foundation::Data;

// The null email must decode as absent and unknown_field must be ignored, or the comparison with
// ann() fails.
constexpr std::string_view userJSON = R"({
  "id": 42, "name": "Ann", "kitova_id": "ann_cooks", "email": null,
  "image": {"id": "img-1", "url": "https://img.example/u/42", "url_query": "v=2"},
  "is_registered": true, "bookmarks_count": 7, "published_recipes_count": 3,
  "follower_count": 10, "followee_count": 11, "is_2d7s_user": true, "is_ps_ready_user": false,
  "unknown_field": [1, 2, 3]
})";

// Builds what userJSON must decode to. The email and isPsReadyUser are not set, so the test relies
// on their defaults being absent and false.
Entityset::PrivateUser ann() {
    Entityset::PrivateUser user;
    user.id = 42;
    user.name = "Ann";
    user.kitovaId = "ann_cooks";
    user.image = Entityset::Image{"img-1", Foundation::URL::fromString("https://img.example/u/42"), "v=2"};
    user.isRegistered = true;
    user.bookmarksCount = 7;
    user.publishedRecipesCount = 3;
    user.followerCount = 10;
    user.followeeCount = 11;
    user.is2d7sUser = true;
    return user;
}

TEST(EntitysetModels, ThePrivateUserDecodesFromTheAPIsSnakeCaseKeys) {
    auto user = Foundation::JSONDecoder().decode<Entityset::PrivateUser>(Data::fromString(userJSON));
    EXPECT_EQ(user, ann());

    auto changed = user;
    // Changing one flag shows that equality looks at it; a comparison that ignored it could let
    // the check above pass wrongly.
    changed.isPsReadyUser = true;
    EXPECT_NE(changed, user);

    // Round trip through our own encoder.
    auto encoded = Foundation::JSONEncoder().encode(user);
    EXPECT_EQ(Foundation::JSONDecoder().decode<Entityset::PrivateUser>(encoded), user);
}

TEST(EntitysetModels, AccessTokensAndSignInResultsDecode) {
    const std::string tokenJSON = std::string(R"({"token": "t-1", "user": )") + std::string(userJSON) + "}";
    auto token = Foundation::JSONDecoder().decode<Entityset::AccessToken>(Data::fromString(tokenJSON));
    EXPECT_EQ(token, (Entityset::AccessToken{"t-1", ann()}));

    auto withToken = Foundation::JSONDecoder().decode<Entityset::AuthorizationResult>(
        Data::fromString(R"({"access_token": )" + tokenJSON + "}"));
    EXPECT_EQ(withToken.accessToken, token);

    auto withoutToken = Foundation::JSONDecoder().decode<Entityset::AuthorizationResult>(
        Data::fromString(R"({"phone_number_verification_uuid": "p-9"})"));
    // Only the second member is filled; the missing access_token key leaves the first absent
    // instead of failing the decode.
    EXPECT_EQ(withoutToken, (Entityset::AuthorizationResult{std::nullopt, "p-9", std::nullopt}));

    // A token without its user is not an access token.
    EXPECT_THROW(Foundation::JSONDecoder().decode<Entityset::AccessToken>(Data::fromString(R"({"token": "t"})")),
                 Foundation::DecodingError);
}

TEST(EntitysetModels, AccountsEncodeOnlyTheFieldsThatArePresent) {
    // The members are set by position, so reordering those of Account breaks this. The password is
    // empty but present, so it is encoded as an empty string, while the absent third and last
    // members leave no key.
    Entityset::Account account{"",
                               "ann@example.com",
                               std::nullopt,
                               Entityset::AccountUser{"Ann", std::nullopt, true},
                               "google",
                               Entityset::AccountOauth{"oauth-token", std::nullopt},
                               std::nullopt};
    EXPECT_EQ(Foundation::JSONEncoder().encode(account).stringView(),
              R"({"password":"","email":"ann@example.com","user":{"name":"Ann","accepts_all_marketing_notifications":true},)"
              R"("identity_provider":"google","oauth":{"token":"oauth-token"}})");
    EXPECT_EQ(Foundation::JSONEncoder().encode(Entityset::Account{}).stringView(), "{}");
    EXPECT_EQ(Foundation::JSONEncoder().encode(Entityset::AuthorizationParams{.email = "a@b.c", .password = "pw"}).stringView(),
              R"({"email":"a@b.c","password":"pw"})");
    EXPECT_EQ(Foundation::JSONEncoder().encode(Entityset::Empty{}).stringView(), "{}");
}

TEST(ChimeType, TheTableHas35DistinctSnakeCaseCasesInDeclarationOrder) {
    auto cases = Entityset::ChimeType::allCases();
    ASSERT_EQ(cases.size(), 35u);
    std::set<std::string_view> raws;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Entityset::ChimeType type = cases[i];
        // The position in the table must equal the enum's number, so a row out of declaration
        // order fails here.
        EXPECT_EQ(static_cast<std::size_t>(static_cast<Entityset::ChimeType::Case>(type)), i);
        const std::string_view raw = type.rawValue();
        ASSERT_FALSE(raw.empty());
        for (char c : raw) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || c == '_') << raw;
        EXPECT_EQ(Entityset::ChimeType::fromRawValue(raw), type);
        raws.insert(raw);
    }
    // A set drops duplicates, so a text used by two kinds would leave fewer than 35 entries.
    EXPECT_EQ(raws.size(), 35u);
    // Matching is exact: a capital letter, a prefixed name and empty text all yield no kind.
    EXPECT_EQ(Entityset::ChimeType::fromRawValue("Comment"), std::nullopt);
    EXPECT_EQ(Entityset::ChimeType::fromRawValue("chime/counts_update"), std::nullopt);
    EXPECT_EQ(Entityset::ChimeType::fromRawValue(""), std::nullopt);

    // Using the kind as a map key needs its std::hash; the second lookup must find the same entry,
    // so 3 + 1 gives 4.
    std::unordered_map<Entityset::ChimeType, std::int64_t> counts{{Entityset::ChimeType::comment, 3}};
    counts[Entityset::ChimeType::comment] += 1;
    EXPECT_EQ(counts.at(Entityset::ChimeType::comment), 4);
}

TEST(ChimeType, CodesAsItsRawText) {
    std::vector<Entityset::ChimeType> kinds{Entityset::ChimeType::cooksnap, Entityset::ChimeType::system};
    auto encoded = Foundation::JSONEncoder().encode(kinds);
    EXPECT_EQ(encoded.stringView(), R"(["cooksnap","system"])");
    EXPECT_EQ(Foundation::JSONDecoder().decode<std::vector<Entityset::ChimeType>>(encoded), kinds);
    // Unknown text gives an empty optional from fromRawValue, but the decoder must turn it into an
    // exception.
    EXPECT_THROW(Foundation::JSONDecoder().decode<Entityset::ChimeType>(Data::fromString(R"("nope")")),
                 Foundation::DecodingError);
}

} // namespace
