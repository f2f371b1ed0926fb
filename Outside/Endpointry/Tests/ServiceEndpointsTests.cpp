/*
 * Pins the wire form of many small endpoints and the decoding of two of their answers. Each
 * endpoint is wrapped in AnyEndpoint, which lets unrelated types share one table and be asked for
 * their request in the same way. Decoding goes through the same wrapper: decodeResponse returns a
 * std::any, which the test casts to the concrete result type. Bad answers have to surface as
 * Foundation::DecodingError.
 */
#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/Endpoints/Cloudinary/Signature.hpp"
#include "Outside/Endpointry/Endpoints/Devices/Delete.hpp"
#include "Outside/Endpointry/Endpoints/InboxItems/MarkAsChecked.hpp"
#include "Outside/Endpointry/Endpoints/InboxItems/MarkAsRead.hpp"
#include "Outside/Endpointry/Endpoints/Me/BlockedUsers.hpp"
#include "Outside/Endpointry/Endpoints/Me/Chime/Counts/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/Perks.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/ReferralReminder/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/ReferralReminder/PATCH.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/Referrals.hpp"
#include "Outside/Endpointry/Endpoints/Me/PremiumTabReminder/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Me/PremiumTabReminder/GET.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Perks.hpp"
#include "Outside/Endpointry/Endpoints/Premium/ProvenRecipes.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Referrals/GET.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Referrals/PATCH.hpp"
#include "Outside/Endpointry/Endpoints/Premium/UserVoices.hpp"
#include "Outside/Endpointry/Endpoints/SearchResults/GET.hpp"
#include "Outside/Endpointry/Endpoints/SuggestedCooksEndpoint/GET.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Block/DELETE.hpp"
#include "Outside/Endpointry/Endpoints/Users/ID/Block/POST.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Endpointry;
using Entityset::ChimeType;
using Query = std::vector<Foundation::URLQueryItem>;

// The wire form of every endpoint the smaller services send: a path per resource, the
// identifiers in the path and free text only in the query.
TEST(ServiceEndpoints, RequestsHaveTheirMethodPathAndQuery) {
    // One expected request. The erased endpoint is what allows a single array to hold every
    // endpoint type.
    struct Case {
        AnyEndpoint endpoint;
        HttpMethod method;
        std::string path;
        Query query;
    };
    // Two included ingredients and one excluded, so the search row below shows both a repeated key
    // and a single one.
    const Entityset::SearchResultsFilter filter{.includedIngredients = {"egg", "leek"}, .excludedIngredients = {"nut"}};
    // Query values are compared as plain text: "a/b c" and "AB 1" appear without percent-encoding.
    // Numbers go into the path as written, even a negative one, so -4 gives
    // "/me/inbox_items/-4/mark_as_read". An empty referral code is still sent as an empty value.
    // In the search row each list element becomes its own item under the same "[]" key, so two
    // types and three ingredients give five items. Item order is part of the expectation.
    const Case cases[] = {
        {AnyEndpoint(Endpoints::Devices::Delete{"a/b c"}), HttpMethod::delete_, "/devices", {{"token", "a/b c"}}},
        {AnyEndpoint(Endpoints::Me::Chime::Counts::GET{}), HttpMethod::get, "/me/chime/counts", {}},
        {AnyEndpoint(Endpoints::InboxItems::MarkAsChecked{}), HttpMethod::put, "/me/inbox_items/mark_as_checked", {}},
        {AnyEndpoint(Endpoints::InboxItems::MarkAsRead{-4}), HttpMethod::put, "/me/inbox_items/-4/mark_as_read", {}},
        {AnyEndpoint(Endpoints::Me::BlockedUsers{{.page = 2, .perPage = 30}}), HttpMethod::get, "/me/blocked_users",
         {{"page", "2"}, {"per_page", "30"}}},
        {AnyEndpoint(Endpoints::Users::ID::Block::POST{12}), HttpMethod::post, "/users/12/block", {}},
        {AnyEndpoint(Endpoints::Users::ID::Block::DELETE{12}), HttpMethod::delete_, "/users/12/block", {}},
        {AnyEndpoint(Endpoints::Cloudinary::Signature{"step_videos"}), HttpMethod::get, "/cloudinary/signature",
         {{"upload_preset", "step_videos"}}},
        {AnyEndpoint(Endpoints::Premium::Perks{}), HttpMethod::get, "/premium/perks", {}},
        {AnyEndpoint(Endpoints::Premium::Perks::ID{3}), HttpMethod::get, "/premium/perks/3", {}},
        {AnyEndpoint(Endpoints::Premium::Perks::ID::Claim{3}), HttpMethod::post, "/premium/perks/3/claim", {}},
        {AnyEndpoint(Endpoints::Me::Premium::Perks{}), HttpMethod::get, "/me/premium/perks", {}},
        {AnyEndpoint(Endpoints::Me::Premium::Perks::ID{3}), HttpMethod::get, "/me/premium/perks/3", {}},
        {AnyEndpoint(Endpoints::Premium::ProvenRecipes{}), HttpMethod::get, "/premium/proven_recipes", {}},
        {AnyEndpoint(Endpoints::Premium::UserVoices{}), HttpMethod::get, "/premium/user_voices", {}},
        {AnyEndpoint(Endpoints::Premium::Referrals::GET{"AB 1"}), HttpMethod::get, "/premium/referrals",
         {{"referral_code", "AB 1"}}},
        {AnyEndpoint(Endpoints::Premium::Referrals::PATCH{""}), HttpMethod::patch, "/premium/referrals",
         {{"referral_code", ""}}},
        {AnyEndpoint(Endpoints::Me::Premium::Referrals{}), HttpMethod::get, "/me/premium/referrals", {}},
        {AnyEndpoint(Endpoints::Me::Premium::ReferralReminder::GET{}), HttpMethod::get, "/me/premium/referral_reminder", {}},
        {AnyEndpoint(Endpoints::Me::Premium::ReferralReminder::PATCH{}), HttpMethod::patch,
         "/me/premium/referral_reminder", {}},
        {AnyEndpoint(Endpoints::Me::PremiumTabReminder::GET{}), HttpMethod::get, "/me/premium_tab_reminder", {}},
        {AnyEndpoint(Endpoints::Me::PremiumTabReminder::DELETE{}), HttpMethod::delete_, "/me/premium_tab_reminder", {}},
        {AnyEndpoint(Endpoints::SuggestedCooksEndpoint::GET{}), HttpMethod::get, "/suggested_cooks", {}},
        {AnyEndpoint(Endpoints::SearchResults::GET{{Entityset::SearchResultsItemType::recipe,
                                                    Entityset::SearchResultsItemType::user},
                                                   "leek pie",
                                                   filter,
                                                   Endpoints::SearchResults::GET::Order::popular,
                                                   "search_tab",
                                                   {.page = 1, .perPage = 20}}),
         HttpMethod::get,
         "/search_results",
         {{"query", "leek pie"},
          {"supported_types[]", "recipe"},
          {"supported_types[]", "user"},
          {"included_ingredients[]", "egg"},
          {"included_ingredients[]", "leek"},
          {"excluded_ingredients[]", "nut"},
          {"order", "popular"},
          {"search_source", "search_tab"},
          {"page", "1"},
          {"per_page", "20"}}},
    };
    for (const auto& c : cases) {
        // Adds the endpoint's type name to failure messages, since the checks below are the same
        // for each row.
        SCOPED_TRACE(c.endpoint.endpointTypeName());
        const HttpRequest request = c.endpoint.request();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.queryItems, c.query);
        // Holds for the PUT, POST and PATCH rows too: what they send is in the path or the query,
        // and the body is absent rather than empty.
        EXPECT_EQ(request.body, std::nullopt);
        // Each row needs a user's access token; an endpoint with another requirement does not fit
        // this table as it stands.
        EXPECT_EQ(request.requirement, Requirement::accessToken);
    }
}

TEST(ServiceEndpoints, ChimeCountsDecodeByActivityRawTextSkippingUnknownKindsAndNulls) {
    const AnyEndpoint endpoint(Endpoints::Me::Chime::Counts::GET{});
    // Four keys go in and two counts come out. "comment" gives 2, and "new_follower" keeps its 0,
    // because zero is a count and not a missing value. "a_future_kind" is skipped as unknown and
    // "cooksnap" because it is null.
    const auto decoded = endpoint.decodeResponse(
        Foundation::Data::fromString(R"({"comment":2,"new_follower":0,"a_future_kind":5,"cooksnap":null})"));
    // The cast gives a reference into decoded, so decoded has to outlive chime. A different stored
    // type would throw std::bad_any_cast.
    const auto& chime = std::any_cast<const Entityset::Chime&>(decoded);
    EXPECT_EQ(chime.counts, (std::unordered_map<ChimeType, std::int64_t>{{ChimeType::comment, 2}, {ChimeType::newFollower, 0}}));

    // The leniency stops at known kinds: text where a number belongs fails the whole answer
    // instead of being skipped.
    EXPECT_THROW(endpoint.decodeResponse(Foundation::Data::fromString(R"({"comment":"two"})")), Foundation::DecodingError);
    // An array is refused even though it is empty; the answer has to be an object.
    EXPECT_THROW(endpoint.decodeResponse(Foundation::Data::fromString("[]")), Foundation::DecodingError);
}

TEST(ServiceEndpoints, AClaimedPerkNeedsEveryFieldAndAValidRedemptionLink) {
    const AnyEndpoint endpoint(Endpoints::Premium::Perks::ID::Claim{1});
    // The adjacent literals join into one JSON text. It has to stay complete, because the failure
    // case below is made by cutting one field out of it.
    const std::string complete = R"({"result":{"id":1,"title":"T","partner_image":{"id":"i","url":"https://i.example/1"},)"
                                 R"("partner_name":"P","expired":false,"instructions":"I","terms_and_conditions":"C",)"
                                 R"("voucher_code":"V","redemption_link":"https://p.example/r","scarcity_label":"limited",)"
                                 R"("available_on_free_trial":true}})";
    const auto decoded = endpoint.decodeResponse(Foundation::Data::fromString(complete));
    // The perk sits under "result" in the answer, so the test reads it through that member and
    // keeps a reference into decoded.
    const auto& perk = std::any_cast<const ClaimedPerkResultDTO&>(decoded).result;
    EXPECT_EQ(perk.voucherCode, "V");
    EXPECT_EQ(perk.redemptionLink.absoluteString(), "https://p.example/r");
    // The label is compared as a known case, so this also checks that the text "limited" is
    // recognised.
    EXPECT_EQ(perk.scarcityLabel.knownCase(), ScarcityLabelDTO::limited);

    std::string withoutLink = complete;
    // The searched text must match the literal above exactly. If it did not, find would give npos
    // and replace would throw std::out_of_range. The trailing comma is removed with the field,
    // which leaves well-formed JSON, so the error expected below comes from the missing link and
    // not from broken syntax.
    withoutLink.replace(withoutLink.find(R"("redemption_link":"https://p.example/r",)"),
                        std::string(R"("redemption_link":"https://p.example/r",)").size(), "");
    EXPECT_THROW(endpoint.decodeResponse(Foundation::Data::fromString(withoutLink)), Foundation::DecodingError);
}

} // namespace
