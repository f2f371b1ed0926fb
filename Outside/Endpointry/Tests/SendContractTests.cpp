/*
 * Checks how a request sent through FakeTesselAPI reaches its completion handler: how often, on
 * which queue and with what result. A test sends through the client interface, takes the recorded
 * request from the fake and completes it with succeed, fail or cancel. Delivery goes through a
 * callback queue, the main queue unless the test passes its own, so the queue has to run before
 * results are checked. The last test covers TestRequest, which calls its completion directly and
 * needs no queue.
 */
#include "Outside/Endpointry/Endpoints/Me/User/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/ValidateUser/POST.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace Endpoints = Endpointry::Endpoints;
using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using UserResult = Base::Result<Entityset::PrivateUser, NetworkError>;

// What a handler saw: each result and whether it ran on the expected queue.
struct Calls {
    std::vector<UserResult> results;
    std::vector<bool> onQueue;
};

class FakeSendContract : public ::testing::Test {
protected:
    // Runs completions still waiting on the main queue, so that they do not spill into the next
    // test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    Entityset::PrivateUser user() const {
        Entityset::PrivateUser value;
        value.id = 7;
        value.name = "Ann";
        return value;
    }

    // Must be declared before client, which is initialised from it. Both point to the same fake:
    // tests send through client and inspect through api.
    std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    // Held through the interface, as services hold it.
    std::shared_ptr<Endpointry::TesselAPIType> client = api;
};

TEST_F(FakeSendContract, TheHandlerRunsOnceOnTheMainQueueAfterTheTestCompletesTheRequest) {
    // Shared ownership lets the handler keep the record alive for as long as the request holds the
    // handler.
    auto calls = std::make_shared<Calls>();
    auto handle = client->sendRequest(Endpoints::Me::User::GET{}, [calls](UserResult result) {
        calls->results.push_back(std::move(result));
        calls->onQueue.push_back(Dispatch::DispatchQueue::main().isCurrent());
    });
    ASSERT_EQ(api->sentCount(), 1u);
    // The returned handle is the recorded request itself, not a wrapper around it.
    EXPECT_EQ(handle, api->last());
    EXPECT_EQ(api->last()->callbackQueue(), Dispatch::DispatchQueue::main());
    EXPECT_NE(api->last()->endpointAs<Endpoints::Me::User::GET>(), nullptr);

    // Draining before the request is completed shows that sending alone queues no result.
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(calls->results.empty());

    api->last()->succeed(user());
    EXPECT_TRUE(calls->results.empty()) << "delivered through the callback queue, not inside succeed";
    Dispatch::MainQueue::drain();
    ASSERT_EQ(calls->results.size(), 1u);
    EXPECT_EQ(calls->results[0], UserResult::success(user()));
    EXPECT_EQ(calls->onQueue, std::vector<bool>{true});
}

TEST_F(FakeSendContract, AGivenQueueReceivesTheCompletion) {
    Dispatch::DispatchQueue queue("FakeSendContract.callback");
    std::atomic<int> calls{0};
    std::atomic<bool> onQueue{false};
    client->sendRequest(Endpoints::Me::User::GET{}, queue, [&, queue](UserResult result) {
        // Set before the count goes up, so once the wait below sees a count of 1 the flag has
        // already been written.
        onQueue = queue.isCurrent() && result.isFailure();
        ++calls;
    });
    api->last()->fail(NetworkError::notFound());
    EXPECT_TRUE(Dispatch::MainQueue::runUntil([&] { return calls.load() == 1; }, 5));
    // The empty block waits its turn behind work already on the queue, so a second delivery would
    // be counted before the next check.
    queue.sync([] {});
    EXPECT_EQ(calls.load(), 1);
    EXPECT_TRUE(onQueue.load());
}

TEST_F(FakeSendContract, DroppingTheHandleDoesNotCancelButCancelCompletesOnce) {
    auto calls = std::make_shared<Calls>();
    auto handler = [calls](UserResult result) { calls->results.push_back(std::move(result)); };

    // Dropped at once: the request stays in flight and still completes.
    client->sendRequest(Endpoints::Me::User::GET{}, handler);
    auto kept = client->sendRequest(Endpoints::Me::User::GET{}, handler);
    // The first recorded request is the one whose handle was discarded; the fake still holds it,
    // so it can be completed here.
    auto dropped = api->sent()[0];
    EXPECT_FALSE(dropped->isCancelled());
    dropped->succeed(user());

    kept->cancel();
    // The second cancel must add nothing: with the success above, two results are expected in
    // total, not three.
    kept->cancel();
    Dispatch::MainQueue::drain();
    ASSERT_EQ(calls->results.size(), 2u);
    // Results arrive in the order of completion: the success first, then the cancellation, which
    // is reported as a urlError failure.
    EXPECT_EQ(calls->results[0], UserResult::success(user()));
    EXPECT_EQ(calls->results[1], UserResult::failure(NetworkError::urlError(Foundation::URLError::Code::cancelled)));
    EXPECT_TRUE(api->sent()[1]->isCancelled());

    // A cancel after completion changes nothing.
    dropped->cancel();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls->results.size(), 2u);
}

TEST_F(FakeSendContract, CompletingTwiceOrWithAnotherTypeIsRefused) {
    // Collects assertion messages, so the refused calls below can be checked by their text.
    Base::Testing::AssertionRecorder recorder;
    int calls = 0;
    client->sendRequest(Endpoints::Me::ValidateUser::POST{"ann"},
                        [&](Base::Result<Entityset::Empty, NetworkError>) { ++calls; });
    auto request = api->last();
    // This endpoint completes with an Empty, so a user is refused and the request stays open. The
    // next call completes it, and the fail after that is refused as a second completion. That
    // makes one handler call and two messages.
    request->succeed(user());
    request->succeed(Entityset::Empty{});
    request->fail(NetworkError::noData());
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[0],
              "FakeTesselAPI: a Endpointry::Endpoints::Me::ValidateUser::POST completes with a Entityset::Empty");
    EXPECT_EQ(recorder.messages()[1], "FakeTesselAPI: a Endpointry::Endpoints::Me::ValidateUser::POST request completed twice");
}

TEST_F(FakeSendContract, EveryEndpointIsRecordedInOrderAndCanBeSentWithoutAHandle) {
    // The caller now gets a null handle, but the requests must still be recorded.
    api->setReturnsRequests(false);
    auto none = client->sendRequest(Endpoints::Me::ValidateUser::POST{"a"}, [](auto) {});
    EXPECT_EQ(none, nullptr);
    client->sendRequest(Endpoints::Me::User::GET{}, [](auto) {});
    client->sendRequest(Endpoints::Me::ValidateUser::POST{"b"}, [](auto) {});

    EXPECT_EQ(api->sentCount(), 3u);
    // Picks the endpoints of one type and keeps their sending order: of the three sent, the POSTs
    // are "a" then "b", and one GET remains.
    EXPECT_EQ(api->sentEndpoints<Endpoints::Me::ValidateUser::POST>(),
              (std::vector<Endpoints::Me::ValidateUser::POST>{{"a"}, {"b"}}));
    EXPECT_EQ(api->sentEndpoints<Endpoints::Me::User::GET>().size(), 1u);
}

TEST(TestRequest, CompletingCallsExactlyItsCompletionAndCancelOnlyRecords) {
    std::vector<Base::Result<int, NetworkError>> results;
    auto request = std::make_shared<Endpointry::TestRequest<int, NetworkError>>(
        [&](Base::Result<int, NetworkError> result) { results.push_back(result); });
    std::shared_ptr<Endpointry::Request> handle = request;
    // Cancelling sets the flag and does not call the completion, unlike the fake's request, which
    // completes with a cancelled error.
    handle->cancel();
    EXPECT_TRUE(request->isCancelled());
    EXPECT_TRUE(results.empty());

    request->succeed(3);
    // A second completion is passed on as well, so both results arrive, and they do so at once.
    request->fail(NetworkError::forbidden());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], (Base::Result<int, NetworkError>::success(3)));
    EXPECT_EQ(results[1], (Base::Result<int, NetworkError>::failure(NetworkError::forbidden())));

    int voidCalls = 0;
    // With a void result, succeed takes no argument and the handler can tell success from failure
    // only.
    Endpointry::TestRequest<void, NetworkError> empty([&](Base::Result<void, NetworkError> result) {
        voidCalls += result.isSuccess() ? 1 : 0;
    });
    empty.succeed();
    EXPECT_EQ(voidCalls, 1);
}

} // namespace
