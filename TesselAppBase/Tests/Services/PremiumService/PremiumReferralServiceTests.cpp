/*
 * Runs the referral service against a fake API that records requests and lets the test choose each
 * answer. A table of cases feeds one loop: it makes the call, drops the service, checks the
 * recorded endpoint, answers it and only then drains the main queue, so that the completion can
 * run. Each case reduces its typed result to one bool, which lets operations with different result
 * types share that loop. A second test covers repeated lookups of one code.
 */
#include "Outside/Endpointry/Endpoints/Me/Premium/ReferralReminder/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/ReferralReminder/PATCH.hpp"
#include "Outside/Endpointry/Endpoints/Me/Premium/Referrals.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Referrals/GET.hpp"
#include "Outside/Endpointry/Endpoints/Premium/Referrals/PATCH.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Services/PremiumService/PremiumReferralService.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using TesselAppBase::PremiumReferralService;
namespace Endpoints = Endpointry::Endpoints;

// Each operation sends its own endpoint with the arguments unchanged, returns the client's
// handle, and hands the client's result to its completion on the main queue, also after the
// service is gone.
TEST(PremiumReferralService, PassesArgumentsAndResultsThrough) {
    // One row is one operation: `call` starts it, `sent` recognises its endpoint and `answer`
    // finishes the recorded request. The bool means that the result was the expected one, so a
    // case that ends in failure reports true as well.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Endpointry::Request>(PremiumReferralService&, std::function<void(bool)>)> call;
        std::function<bool(const Endpointry::AnyEndpoint&)> sent;
        std::function<void(FakeTesselAPI::SentRequest&)> answer;
    };
    // Used by both update cases. The status update compares its result with this same error, so
    // the text has to match there.
    const auto fail = [](FakeTesselAPI::SentRequest& request) { request.fail(NetworkError::apiError("no")); };
    const Case cases[] = {
        {"a referral lookup with an empty code",
         [](auto& service, auto done) {
             return service.fetchPremiumReferral("", [done](auto result) {
                 done(result.value() == Entityset::PremiumReferral{.referralCode = "", .status = "open"});
             });
         },
         [](const auto& endpoint) { return endpoint == Endpointry::AnyEndpoint(Endpoints::Premium::Referrals::GET{""}); },
         [](auto& request) { request.succeed(Entityset::PremiumReferral{.referralCode = "", .status = "open"}); }},
        {"the member's referrals",
         [](auto& service, auto done) {
             // The answer holds two default referrals, so only their number is compared.
             return service.fetchPremiumReferrals([done](auto result) { done(result.value()->size() == 2); });
         },
         [](const auto& endpoint) { return endpoint.template is<Endpoints::Me::Premium::Referrals>(); },
         [](auto& request) { request.succeed(std::vector<Entityset::PremiumReferral>(2)); }},
        {"a failed status update of a code with spaces",
         [](auto& service, auto done) {
             return service.updateReferralCodeStatus(" Ab C ", [done](auto result) {
                 done(result.error() == NetworkError::apiError("no"));
             });
         },
         [](const auto& endpoint) {
             // The outer and inner spaces and the mixed case belong to the expected value;
             // trimming or normalising the code would make this comparison fail.
             return endpoint == Endpointry::AnyEndpoint(Endpoints::Premium::Referrals::PATCH{" Ab C "});
         },
         fail},
        {"the reminder",
         [](auto& service, auto done) {
             return service.fetchReferralReminder([done](auto result) { done(result.value()->show); });
         },
         [](const auto& endpoint) { return endpoint.template is<Endpoints::Me::Premium::ReferralReminder::GET>(); },
         [](auto& request) { request.succeed(Entityset::ReferralReminder{.show = true}); }},
        {"a failed reminder update",
         [](auto& service, auto done) {
             return service.updateReferralReminder([done](auto result) { done(result.isFailure()); });
         },
         [](const auto& endpoint) { return endpoint.template is<Endpoints::Me::Premium::ReferralReminder::PATCH>(); },
         fail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new API for each case keeps the request count at 1 and makes last() the request of
        // this case.
        auto api = std::make_shared<FakeTesselAPI>();
        auto service = std::make_shared<PremiumReferralService>(api);
        std::vector<bool> outcomes;
        bool onMain = false;
        // The callback writes to locals of this iteration, so the queue has to be drained before
        // the iteration ends.
        auto request = c.call(*service, [&](bool expected) {
            outcomes.push_back(expected);
            onMain = Dispatch::isMainThread();
        });
        service.reset();

        // Stops here unless one request exists, because the lines below dereference last().
        ASSERT_EQ(api->sentCount(), 1u);
        EXPECT_EQ(request, api->last());
        EXPECT_TRUE(c.sent(api->last()->endpoint()));
        c.answer(*api->last());
        Dispatch::MainQueue::drain();
        // Comparing the whole list catches a completion that never ran, ran twice or got a wrong
        // result: {}, {true, true} and {false} all differ from {true}.
        EXPECT_EQ(outcomes, (std::vector<bool>{true}));
        EXPECT_TRUE(onMain);
    }
}

// Neither lookup is answered, so a service that joined equal pending lookups would leave one GET
// in the list instead of two.
TEST(PremiumReferralService, TwoLookupsOfTheSameCodeSendTwoRequests) {
    auto api = std::make_shared<FakeTesselAPI>();
    PremiumReferralService service(api);
    service.fetchPremiumReferral("CODE", [](auto) {});
    service.fetchPremiumReferral("CODE", [](auto) {});
    EXPECT_EQ(api->sentEndpoints<Endpoints::Premium::Referrals::GET>(),
              (std::vector<Endpoints::Premium::Referrals::GET>{{"CODE"}, {"CODE"}}));
}

} // namespace
