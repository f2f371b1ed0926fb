/*
 * Drives TesselAppBase::sendRequest, in its form with a mapper, against a fake client and checks
 * which callback runs, how often and on which queue. A test sends a PreviewEndpoint, finishes the
 * recorded request by hand, lets the callback queue run and then reads what the callbacks left
 * behind. A mapper's exception comes back as a failure inside the result, while an exception from
 * the handler escapes the completion. The callbacks refer to local variables of the test, so these
 * must live until the queue has run them.
 */
#include "Outside/Endpointry/DTOs/RecipePreviewDTO.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/TesselAPIType+Util.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Endpointry::NetworkError;
using Endpointry::RecipePreviewDTO;
using Endpointry::Testing::FakeTesselAPI;
using Entityset::RecipePreview;

// Has no state, so the defaulted comparison finds two of them equal. Its Response type matches the
// DTO that the mappers below accept.
struct PreviewEndpoint {
    using Response = RecipePreviewDTO;
    Endpointry::HttpRequest request() const { return {}; }
    friend bool operator==(const PreviewEndpoint&, const PreviewEndpoint&) = default;
};

using Outcome = Base::Result<RecipePreview, NetworkError>;

// Unrelated to DTOMapperError, and carries a code so that a test can tell that the thrown value
// came through and not just its type.
struct OtherError final : Base::ErrorBase<OtherError> {
    int code = 0;
    explicit OtherError(int value) : code(value) {}
};

// Counts its calls; behaves like RecipePreviewMapper unless told to throw.
struct Probe {
    int mapperCalls = 0;
    // Empty until the handler has run, so tests check it before reading the result. A second
    // delivery would overwrite it, which handlerCalls would reveal.
    std::optional<Outcome> outcome;
    int handlerCalls = 0;
};

// Names no queue, so the default applies. The lambdas hold the probe by reference, and the mapper
// counts its call before it throws, so a throwing mapper still shows up as one call.
std::shared_ptr<Endpointry::Request> send(FakeTesselAPI& api, Probe& probe, std::function<void()> throwing = {}) {
    return TesselAppBase::sendRequest(
        api, PreviewEndpoint{},
        [&probe, throwing](const RecipePreviewDTO& dto) {
            ++probe.mapperCalls;
            if (throwing) throwing();
            return TesselAppBase::RecipePreviewMapper::toEntity(dto);
        },
        [&probe](Outcome outcome) {
            ++probe.handlerCalls;
            probe.outcome = std::move(outcome);
        });
}

TEST(RequestWithMapper, MapsASuccessOnceAndDeliversTheModelOnTheMainQueueByDefault) {
    FakeTesselAPI api;
    Probe probe;
    send(api, probe);
    ASSERT_EQ(api.sentCount(), 1u);
    EXPECT_NE(api.last()->endpointAs<PreviewEndpoint>(), nullptr);
    EXPECT_EQ(api.last()->callbackQueue(), Dispatch::DispatchQueue::main());

    api.last()->succeed(RecipePreviewDTO{.id = 9, .title = "Stew", .userId = 2});
    EXPECT_EQ(probe.handlerCalls, 0);  // nothing runs before the callback queue does
    Dispatch::MainQueue::drain();
    EXPECT_EQ(probe.mapperCalls, 1);
    EXPECT_EQ(probe.handlerCalls, 1);
    ASSERT_TRUE(probe.outcome && probe.outcome->isSuccess());
    EXPECT_EQ(probe.outcome->successValue(), (RecipePreview{.id = 9, .title = "Stew", .userId = 2}));
}

TEST(RequestWithMapper, AnAPIFailurePassesUnchangedWithoutCallingTheMapper) {
    const NetworkError failures[] = {NetworkError::notFound(), NetworkError::apiError("Nope"),
                                     NetworkError::httpError(500, {}, {}), NetworkError::noData()};
    // A new client and probe for each failure start the counts at zero, so exactly one handler
    // call is expected in each round.
    for (const auto& failure : failures) {
        FakeTesselAPI api;
        Probe probe;
        send(api, probe);
        api.last()->fail(failure);
        Dispatch::MainQueue::drain();
        EXPECT_EQ(probe.mapperCalls, 0);
        EXPECT_EQ(probe.handlerCalls, 1);
        ASSERT_TRUE(probe.outcome && probe.outcome->isFailure());
        EXPECT_EQ(probe.outcome->failureValue(), failure);
    }
}

TEST(RequestWithMapper, AMapperThrowArrivesAsTheUnderlyingCaseWithItsTypeAndText) {
    FakeTesselAPI api;
    Probe probe;
    send(api, probe,
         [] { throw TesselAppBase::DTOMapperError(TesselAppBase::DTOMapperError::invalidReactionMessage); });
    // The client itself reports success here; the failure seen below comes from the mapper alone.
    api.last()->succeed(RecipePreviewDTO{.id = 1});
    Dispatch::MainQueue::drain();
    EXPECT_EQ(probe.mapperCalls, 1);
    EXPECT_EQ(probe.handlerCalls, 1);
    ASSERT_TRUE(probe.outcome && probe.outcome->isFailure());
    // The failure is opened in two steps, first the case and then the dynamic type of the error it
    // holds. Each pointer is asserted before it is followed, since a null would crash the test.
    const auto* underlying = probe.outcome->failureValue().as<NetworkError::Underlying>();
    ASSERT_NE(underlying, nullptr);
    const auto* error = dynamic_cast<const TesselAppBase::DTOMapperError*>(underlying->error.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->errorDescription(),
              std::optional<std::string>("toEntity(from:) requires ReactionDTO to contain valid reactableType"));

    // Any other error type survives as itself too.
    Probe other;
    // The same client is used again, so last() means this second request from here on.
    send(api, other, [] { throw OtherError(7); });
    api.last()->succeed(RecipePreviewDTO{.id = 1});
    Dispatch::MainQueue::drain();
    ASSERT_TRUE(other.outcome && other.outcome->isFailure());
    const auto* carried = other.outcome->failureValue().as<NetworkError::Underlying>();
    ASSERT_NE(carried, nullptr);
    const auto* otherError = dynamic_cast<const OtherError*>(carried->error.get());
    ASSERT_NE(otherError, nullptr);
    EXPECT_EQ(otherError->code, 7);
}

// The escaping exception ends the process, so the whole scenario is built inside the death
// statement, which gtest runs in a child process while the test goes on in the parent.
TEST(RequestWithMapper, AHandlersOwnThrowIsNotTakenForTheMappers) {
    // Were the handler's throw caught as the mapper's, the handler would run a second time with a
    // failure and nothing would escape; instead it escapes the completion.
    EXPECT_DEATH(
        {
            FakeTesselAPI api;
            int handlerCalls = 0;
            TesselAppBase::sendRequest(
                api, PreviewEndpoint{},
                [](const RecipePreviewDTO& dto) { return TesselAppBase::RecipePreviewMapper::toEntity(dto); },
                [&handlerCalls](Outcome) {
                    // Throws on the first call only: a second call would return normally, the
                    // process would live on and the death check would fail.
                    if (++handlerCalls == 1) throw OtherError(1);
                });
            api.last()->succeed(RecipePreviewDTO{.id = 1});
            Dispatch::MainQueue::drain();
        },
        "uncaught exception in work on queue 'main'.*OtherError");
}

TEST(RequestWithMapper, MapperAndHandlerRunOnTheGivenQueue) {
    FakeTesselAPI api;
    const Dispatch::DispatchQueue queue("request-with-mapper-test");
    // Carries both answers from the worker queue to the test thread, in the order mapper, handler.
    std::promise<std::pair<bool, bool>> ranOnQueue;
    // Shared by the two callbacks: the mapper writes its answer and the handler, which runs after
    // it, passes it on with its own.
    auto mapperOnQueue = std::make_shared<bool>(false);
    TesselAppBase::sendRequest(
        api, PreviewEndpoint{}, queue,
        [queue, mapperOnQueue](const RecipePreviewDTO& dto) {
            *mapperOnQueue = queue.isCurrent();
            return TesselAppBase::RecipePreviewMapper::toEntity(dto);
        },
        [queue, mapperOnQueue, &ranOnQueue](Outcome) {
            ranOnQueue.set_value({*mapperOnQueue, queue.isCurrent()});
        });
    EXPECT_EQ(api.last()->callbackQueue(), queue);
    api.last()->succeed(RecipePreviewDTO{.id = 1});
    // May be taken after the work has started, because a promise keeps a value that was set before
    // its future is asked for.
    auto future = ranOnQueue.get_future();
    // The wait has a limit, so a callback that never comes fails the test and does not hang it.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get(), std::make_pair(true, true));
}

TEST(RequestWithMapper, ReturnsTheClientsHandleOrNone) {
    FakeTesselAPI api;
    Probe probe;
    const auto handle = send(api, probe);
    EXPECT_EQ(handle, std::static_pointer_cast<Endpointry::Request>(api.last()));

    api.setReturnsRequests(false);
    EXPECT_EQ(send(api, probe), nullptr);
    // The send that returned null still counts, so the number goes from 1 to 2.
    EXPECT_EQ(api.sentCount(), 2u);

    // Cancelling through the handle is the client's cancel: the handler gets the cancelled error.
    Probe cancelled;
    // Must come before the next send, whose result is dereferenced at once.
    api.setReturnsRequests(true);
    send(api, cancelled)->cancel();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(cancelled.mapperCalls, 0);
    ASSERT_TRUE(cancelled.outcome && cancelled.outcome->isFailure());
    EXPECT_EQ(cancelled.outcome->failureValue(), NetworkError::urlError(Foundation::URLError::Code::cancelled));
}

} // namespace
