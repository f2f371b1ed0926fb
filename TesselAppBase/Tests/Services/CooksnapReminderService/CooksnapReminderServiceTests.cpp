/*
 * Checks the reminder service against a fake API and the reminder mapper against hand-built DTOs.
 * The service test is table driven: a row pairs a call with the endpoint it must produce. One loop
 * body makes the call twice, releases the service, fails the first request, answers the second
 * with success and drains the main queue before reading the outcomes. Rows for writes are then run
 * once more without a completion, on a second service sharing the same fake. The mapper test needs
 * neither the fake nor the queue.
 */
#include "TesselAppBase/Main/Services/CooksnapReminderService/CooksnapReminderService.hpp"

#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/POST.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/Dismissal.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/CooksnapReminders/Passive/POST.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CooksnapReminderMapper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Endpointry::AnyEndpoint;
using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using TesselAppBase::CooksnapReminderService;
namespace Reminders = Endpointry::Endpoints::Me::CooksnapReminders;

// Each operation builds its request from its arguments unchanged, completes on the main queue with
// the client's result, and, for the writes, sends even without a completion.
TEST(CooksnapReminderServiceTests, EachOperationSendsItsArgumentsAndPassesTheResultThrough) {
    struct Case {
        const char* name;
        // The callback takes a plain success flag, so operations with different result types fit
        // one function type.
        std::function<void(CooksnapReminderService&, std::function<void(bool)>)> withCompletion;
        std::function<void(CooksnapReminderService&)> withoutCompletion;  // null for the reads
        AnyEndpoint expected;
    };
    // Adapts the flag callback to whatever result type an operation delivers, since the inner
    // lambda is generic. The queue is checked at the moment of delivery, which a check after the
    // drain could not show.
    const auto ok = [](std::function<void(bool)> done) {
        return [done](const auto& result) {
            EXPECT_TRUE(Dispatch::DispatchQueue::main().isCurrent());
            done(result.isSuccess());
        };
    };
    const Entityset::CooksnapReminderDismissal dismissal{31};
    // The lambdas hold ok and dismissal by reference, so the table must not outlive these locals.
    // The argument of each write, 8 or the dismissal, appears again in its expected endpoint.
    const std::vector<Case> cases = {
        {"getReminder", [&](auto& s, auto done) { s.getReminder(ok(done)); }, nullptr,
         AnyEndpoint(Reminders::GET{})},
        {"getPassiveReminder", [&](auto& s, auto done) { s.getPassiveReminder(ok(done)); }, nullptr,
         AnyEndpoint(Reminders::Passive::GET{})},
        {"recordReminder", [&](auto& s, auto done) { s.recordReminder(8, ok(done)); },
         [](auto& s) { s.recordReminder(8); }, AnyEndpoint(Reminders::POST{8})},
        {"recordPassiveReminder", [&](auto& s, auto done) { s.recordPassiveReminder(8, ok(done)); },
         [](auto& s) { s.recordPassiveReminder(8); }, AnyEndpoint(Reminders::Passive::POST{8})},
        {"dismissReminder", [&](auto& s, auto done) { s.dismissReminder(dismissal, ok(done)); },
         [&](auto& s) { s.dismissReminder(dismissal); }, AnyEndpoint(Reminders::Dismissal{dismissal})},
        {"dismissPassiveReminder", [&](auto& s, auto done) { s.dismissPassiveReminder(8, ok(done)); },
         [](auto& s) { s.dismissPassiveReminder(8); }, AnyEndpoint(Reminders::Passive::Dismissal{8})},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh fake per row keeps the counts and the indexes 0 and 1 right; a shared one would
        // carry over requests from earlier rows.
        const auto api = std::make_shared<FakeTesselAPI>();
        auto service = std::make_shared<CooksnapReminderService>(api);
        std::vector<bool> outcomes;
        // Two identical calls give one request to fail and one to answer. The count of 2 also
        // shows that a pending call does not swallow the next one.
        testCase.withCompletion(*service, [&](bool success) { outcomes.push_back(success); });
        testCase.withCompletion(*service, [&](bool success) { outcomes.push_back(success); });
        ASSERT_EQ(api->sentCount(), 2u);
        EXPECT_TRUE(api->sent()[0]->endpoint() == testCase.expected);
        EXPECT_EQ(api->sent()[0]->callbackQueue(), Dispatch::DispatchQueue::main());
        // The requests complete even after the service is gone.
        service.reset();
        api->sent()[0]->fail(NetworkError::unauthorized());
        const auto& expected = testCase.expected;
        // The payload type follows the endpoint: the plain GET and POST answer with a reminder,
        // the passive GET with a list, and the passive POST and both dismissals with an empty
        // body.
        if (expected.is<Reminders::GET>() || expected.is<Reminders::POST>())
            api->sent()[1]->succeed(Entityset::CooksnapReminder{});
        else if (expected.is<Reminders::Passive::GET>())
            api->sent()[1]->succeed(std::vector<Entityset::RecipeThumbnailTitleAndUser>{});
        else
            api->sent()[1]->succeed(Entityset::Empty{});
        Dispatch::MainQueue::drain();
        EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));

        // An empty std::function converts to false, so the two reads skip this part.
        if (testCase.withoutCompletion) {
            CooksnapReminderService bare(api);
            testCase.withoutCompletion(bare);
            // The fake still records the two earlier requests, so this call makes the third.
            ASSERT_EQ(api->sentCount(), 3u);
            EXPECT_TRUE(api->last()->endpoint() == testCase.expected);
            // Failing the request and draining runs the delivery path with no completion set.
            api->last()->fail(NetworkError::unauthorized());
            Dispatch::MainQueue::drain();
        }
    }
}

} // namespace

namespace {

// A default DTO, which has no recipe, must map to a default entity; a DTO with id 3 and a recipe
// must keep both.
TEST(CooksnapReminderMapperTests, MapsTheRecipeWhenPresentAndKeepsAbsenceAbsent) {
    using TesselAppBase::CooksnapReminderMapper;
    EXPECT_EQ(CooksnapReminderMapper::toEntity(Endpointry::CooksnapReminderDTO{}), (Entityset::CooksnapReminder{}));

    Endpointry::RecipeAndAuthorPreviewDTO recipe;
    recipe.id = 8;
    recipe.title = "Soup";
    const auto mapped = CooksnapReminderMapper::toEntity(Endpointry::CooksnapReminderDTO{3, recipe});
    EXPECT_EQ(mapped.id, 3);
    // The expected value comes from the recipe mapper itself, so this checks that the reminder
    // mapper agrees with it, not how single recipe fields are mapped.
    EXPECT_EQ(mapped.recipe, TesselAppBase::RecipeThumbnailTitleAndUserMapper::toEntity(recipe));
}

} // namespace
