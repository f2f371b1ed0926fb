/*
 * Runs TesselAPI against an HTTP server on the loopback interface and checks what goes out, how
 * answers and failures become results, and where the handlers run. The fixture holds the server,
 * the notification center and a recording reporter; tests build clients on these and mostly go
 * through send, which pumps the main queue until the handler has run. Activity notifications are
 * counted as shown and dismissed, and the two counts being equal is how the fixture knows that no
 * request is still running. The server must be released and the main queue drained before the
 * fixture goes, since the observers capture it.
 */
#include "Outside/Endpointry/APIHostnameRewriter.hpp"
#include "Outside/Endpointry/Endpoints/Authorizations/Post.hpp"
#include "Outside/Endpointry/Endpoints/Me/User/GET.hpp"
#include "Outside/Endpointry/Endpoints/Me/ValidateUser/POST.hpp"
#include "Outside/Endpointry/TesselAPI.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/Foundation/Testing/LoopbackServer.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace Endpoints = Endpointry::Endpoints;
using Endpointry::HttpRequest;
using Endpointry::NetworkError;
using Endpointry::TesselAPI;
using Foundation::Testing::LoopbackServer;
using Code = Foundation::URLError::Code;

// The line breaks are part of the body, which JSON allows between members. Tests rely on id 5 and
// on bookmarks_count 2.
constexpr const char* userBody = R"({"id": 5, "name": "Ann", "is_registered": true, "bookmarks_count": 2,
    "published_recipes_count": 0, "follower_count": 0, "followee_count": 0, "is_2d7s_user": false,
    "is_ps_ready_user": false})";

// Any path and query, answered with a user.
struct Probe {
    std::string path;
    std::vector<Foundation::URLQueryItem> queryItems;
    using Response = Entityset::PrivateUser;

    // Leaves the method at the default of HttpRequest, which the reports show to be GET, as in
    // "GET /blocked forbidden".
    HttpRequest request() const {
        HttpRequest request;
        request.path = path;
        request.queryItems = queryItems;
        return request;
    }
    friend bool operator==(const Probe&, const Probe&) = default;
};

// Collects reports as text for later comparison. The mutex is needed because reports come in on
// the client's queue while the test thread reads them.
class RecordingReporter final : public Endpointry::ErrorReporter {
public:
    void report(const NetworkError& error, std::string_view request) override {
        std::lock_guard lock(mutex_);
        // An entry reads like "GET /gated urlError". When no request could be formed, the first
        // part is the endpoint's type name instead.
        reports_.push_back(std::string(request) + " " + std::string(error.caseName()));
        // Without an expected queue nothing is checked. Once set, the flag stays set, so one stray
        // report among many is still noticed.
        if (expectedQueue && !expectedQueue->isCurrent()) reportedElsewhere_ = true;
    }
    // Reports must come on this queue from now on.
    void expectQueue(Dispatch::DispatchQueue queue) {
        std::lock_guard lock(mutex_);
        expectedQueue = std::move(queue);
    }
    bool reportedElsewhere() const {
        std::lock_guard lock(mutex_);
        return reportedElsewhere_;
    }
    // Returns a copy, so the caller can go through it without holding the lock.
    std::vector<std::string> reports() const {
        std::lock_guard lock(mutex_);
        return reports_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> reports_;
    std::optional<Dispatch::DispatchQueue> expectedQueue;
    bool reportedElsewhere_ = false;
};

// Keeps a list and not a single result, so that a handler called twice shows up as a size of 2.
template <class Response>
struct Outcome {
    std::vector<Base::Result<Response, NetworkError>> results;
    bool allOnMainQueue = true;
};

// Routes and observers are set up before any client exists. Both capture the fixture, so the
// destructor has to settle all requests and remove the observers while the counters are still
// alive.
class TesselAPITest : public ::testing::Test {
protected:
    TesselAPITest() {
        auto& routes = server.routes();
        routes.Get("/me", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(userBody, "application/json");
        });
        // Holds the answer until server.release(), so that a test can time out or cancel while the
        // request is in flight.
        routes.Get("/gated", [this](const httplib::Request&, httplib::Response& response) {
            server.gate();
            response.set_content(userBody, "application/json");
        });
        // Counts in atomics, because the test thread polls the counters while notifications may be
        // posted from another thread.
        show = notificationCenter->addObserver(TesselAPI::showNetworkActivityIndicatorEvent(), {}, std::nullopt,
                                               [this](const Foundation::Notification&) { ++shown; });
        dismiss = notificationCenter->addObserver(TesselAPI::dismissNetworkActivityIndicatorEvent(), {}, std::nullopt,
                                                  [this](const Foundation::Notification&) { ++dismissed; });
    }
    // Opens the gate first: a request still held there could not finish, and the wait below would
    // then use up its ten seconds. The observers go last, so that late dismissals are still
    // counted.
    ~TesselAPITest() override {
        server.release();
        // Completions still queued for the main queue run before the fixture goes.
        Dispatch::MainQueue::runUntil([this] { return shown.load() == dismissed.load(); }, 10);
        Dispatch::MainQueue::drain();
        notificationCenter->removeObserver(show);
        notificationCenter->removeObserver(dismiss);
    }

    Endpointry::Configuration configuration(std::string host) const {
        return {std::move(host), "client:secret", "anon-token", "Tessel/1.0 (Linux)", "guid-1", "JP"};
    }

    // The timeout is in seconds. Ten leaves room for a slow machine; the timeout test passes 0.3
    // to fail quickly.
    std::shared_ptr<TesselAPI> makeAPI(std::vector<std::shared_ptr<Endpointry::HttpClientProxyDelegate>> middlewares = {},
                                       double timeout = 10) {
        Foundation::URLSessionConfiguration sessionConfiguration;
        sessionConfiguration.timeoutIntervalForRequest = timeout;
        auto session = std::make_shared<Foundation::URLSession>(sessionConfiguration);
        // Kept so that a test can ask for the session's delegate queue. A second call replaces it,
        // so it belongs to the latest client only.
        lastSession = session;
        return std::make_shared<TesselAPI>(notificationCenter, reporter, std::move(middlewares),
                                           configuration(server.origin()), session);
    }

    // Sends through the interface with the default queue and waits for the handler; checks it ran
    // once, on the main queue.
    template <class E>
    Base::Result<typename E::Response, NetworkError> send(Endpointry::TesselAPIType& api, const E& endpoint,
                                                          std::shared_ptr<Endpointry::Request>* handle = nullptr) {
        // Shared with the handler, so that a late or second call still writes to live memory after
        // this function has returned.
        auto outcome = std::make_shared<Outcome<typename E::Response>>();
        auto request = api.sendRequest(endpoint, [outcome](Base::Result<typename E::Response, NetworkError> result) {
            outcome->allOnMainQueue = outcome->allOnMainQueue && Dispatch::DispatchQueue::main().isCurrent();
            outcome->results.push_back(std::move(result));
        });
        // Hands the caller a second reference, which may be null when the request could not be
        // formed.
        if (handle) *handle = request;
        // Drops the local reference before waiting, so a caller that passes no handle also checks
        // that the request lives on without one.
        request.reset();
        // The handler is queued on the main queue, which runs only when this thread pumps it;
        // merely blocking here would never let it run.
        EXPECT_TRUE(Dispatch::MainQueue::runUntil([&] { return !outcome->results.empty(); }, 10));
        // The handler may run before the dismissal is posted. Waiting for equal counts lets tests
        // compare exact numbers afterwards, and the drain gives an unwanted second call its chance
        // to appear before the size is checked.
        Dispatch::MainQueue::runUntil([this] { return shown.load() == dismissed.load(); }, 10);
        Dispatch::MainQueue::drain();
        EXPECT_EQ(outcome->results.size(), 1u);
        EXPECT_TRUE(outcome->allOnMainQueue);
        // The expectation above does not stop the function, and front() on an empty vector is
        // undefined, so a handler that never ran yields a failure instead.
        if (outcome->results.empty()) return Base::Result<typename E::Response, NetworkError>::failure(NetworkError::noData());
        return outcome->results.front();
    }

    LoopbackServer server;
    std::shared_ptr<Foundation::NotificationCenter> notificationCenter = std::make_shared<Foundation::NotificationCenter>();
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<Foundation::URLSession> lastSession;
    std::shared_ptr<Foundation::NotificationObserver> show;
    std::shared_ptr<Foundation::NotificationObserver> dismiss;
    // The difference between the two is the number of requests under way: shown 2 and dismissed 1
    // means one is running. A request that cannot be formed changes neither.
    std::atomic<int> shown{0};
    std::atomic<int> dismissed{0};
};

// Sends three requests through one client and changes its settings in between, then compares them
// in the order they arrived.
TEST_F(TesselAPITest, ASuccessIsDecodedAndTheRequestCarriesTheClientsFields) {
    auto api = makeAPI();
    api->setProviderId(27);
    api->setRegionId("jp");
    auto result = send(*api, Endpoints::Me::User::GET{});
    ASSERT_TRUE(result.isSuccess()) << result.failureValue().debugDescription();
    EXPECT_EQ(result.successValue().id, 5);
    EXPECT_EQ(result.successValue().bookmarksCount, 2);
    EXPECT_EQ(shown.load(), 1);
    EXPECT_EQ(dismissed.load(), 1);

    api->setAccessToken("user-token");
    // An absent provider and an empty region both mean that the header is left out, which the
    // second request confirms.
    api->setProviderId(std::nullopt);
    api->setRegionId("");
    server.routes().Post("/authorizations", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"email": "a@b.c"})", "application/json");
    });
    // The endpoint asks for the client credential, so Basic must win although a user token has
    // been set just before.
    auto signIn = send(*api, Endpoints::Authorizations::Post{Entityset::AuthorizationParams{.email = "a@b.c"},
                                                             Endpointry::Requirement::clientCredential});
    ASSERT_TRUE(signIn.isSuccess());
    EXPECT_EQ(signIn.successValue().email, "a@b.c");
    EXPECT_FALSE(signIn.successValue().accessToken.has_value());
    // Sent only for its header: the user token must now replace the anonymous one that the first
    // request carried.
    send(*api, Endpoints::Me::User::GET{});

    auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    const auto& first = received[0];
    EXPECT_EQ(first.method, "GET");
    EXPECT_EQ(first.path, "/me");
    EXPECT_EQ(first.header("Accept"), "application/json");
    EXPECT_EQ(first.header("User-Agent"), "Tessel/1.0 (Linux)");
    EXPECT_EQ(first.header("X-Provider-ID"), "27");
    EXPECT_EQ(first.header("X-Region-ID"), "jp");
    EXPECT_EQ(first.header("X-Device-GUID"), "guid-1");
    EXPECT_EQ(first.header("X-Country-Code"), "JP");
    EXPECT_EQ(first.header("Authorization"), "Bearer anon-token");
    // The server's record gives "<absent>" for a header that did not arrive. A GET without a body
    // must not announce a content type.
    EXPECT_EQ(first.header("Content-Type"), "<absent>");

    const auto& second = received[1];
    EXPECT_EQ(second.method, "POST");
    EXPECT_EQ(second.body, R"({"email":"a@b.c"})");
    EXPECT_EQ(second.header("Content-Type"), "application/json");
    EXPECT_EQ(second.header("Authorization"), "Basic " + Foundation::Data::fromString("client:secret").base64EncodedString());
    EXPECT_EQ(second.header("X-Provider-ID"), "<absent>");
    EXPECT_EQ(second.header("X-Region-ID"), "<absent>");

    EXPECT_EQ(received[2].header("Authorization"), "Bearer user-token");
    EXPECT_TRUE(reporter->reports().empty());
}

// Serves a fixed status and body on a path of its own for each row and checks which error case
// comes out.
TEST_F(TesselAPITest, FailedAnswersBecomeTheirNetworkErrorCases) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        // The number caseIndex() must return. Rows can share one: both undecodable bodies give 2,
        // and 502 and 503 both give 14.
        std::size_t expectedCase;
    };
    // Status alone does not decide the case. A 403 whose body has a message gives 1, even if the
    // message is empty, while a 403 with "[]" gives 10. Likewise a 200 with broken JSON gives 2,
    // but with no body at all 8.
    const Case cases[] = {
        {"/fields", 422, R"({"message": "Invalid", "errors": {"email": ["is taken"]}})", 0},
        {"/message", 403, R"({"message": ""})", 1},
        {"/malformed", 200, R"({"id": 5,)", 2},
        {"/wrong-type", 200, R"({"id": "five"})", 2},
        {"/server-error", 500, "oops", 4},
        {"/empty", 200, "", 8},
        {"/unauthorized", 401, "", 9},
        {"/forbidden", 403, "[]", 10},
        {"/missing", 404, "", 11},
        {"/busy", 429, "", 12},
        {"/down", 503, "<html>maintenance</html>", 14},
        {"/gateway", 502, "", 14},
    };
    for (const auto& c : cases) {
        // Captures the row by copy, because the route stays with the fixture's server after the
        // local array is gone.
        server.routes().Get(c.path, [c](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            response.set_content(c.body, "application/json");
        });
    }
    auto api = makeAPI();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto result = send(*api, Probe{c.path, {}});
        ASSERT_TRUE(result.isFailure());
        const NetworkError& error = result.failureValue();
        EXPECT_EQ(error.caseIndex(), c.expectedCase) << error.debugDescription();
        // as() gives null for any other case, so each of these blocks runs only for the rows that
        // end in its case.
        if (const auto* fields = error.as<NetworkError::ApiErrorWithFields>()) {
            EXPECT_EQ(fields->message, "Invalid");
            EXPECT_EQ(fields->fields, (NetworkError::FieldErrors{{"email", {"is taken"}}}));
        }
        if (const auto* message = error.as<NetworkError::ApiError>()) {
            EXPECT_EQ(message->message, "");
        }
        if (const auto* decoding = error.as<NetworkError::DecodingFailed>()) {
            // The error keeps the bytes as received, so the text that failed to decode can still
            // be inspected.
            EXPECT_EQ(decoding->data.stringView(), c.body);
            EXPECT_NE(dynamic_cast<const Foundation::DecodingError*>(decoding->error.get()), nullptr);
        }
        if (const auto* http = error.as<NetworkError::HttpError>()) {
            EXPECT_EQ(http->statusCode, 500);
            EXPECT_EQ(http->data.stringView(), "oops");
            EXPECT_EQ(http->headers.value("content-type"), "application/json");
        }
    }
    // One report for each failure, and in table order, because send waits for one request to end
    // before the next begins.
    EXPECT_EQ(reporter->reports().size(), std::size(cases));
    EXPECT_EQ(reporter->reports().front(), "GET /fields apiErrorWithFields");
    EXPECT_EQ(shown.load(), static_cast<int>(std::size(cases)));
}

// Sees each raw answer, and hands back either the same one (from another queue, later) or one
// it makes itself.
class RecordingResponseHandler final : public Endpointry::HttpResponseHandler {
public:
    void handleResponse(Endpointry::HttpResponseResult response, Completion completion) override {
        {
            // The inner scope gives up the lock before the answer is passed on, so completion
            // never runs with the mutex held.
            std::lock_guard lock(mutex_);
            if (response.isSuccess()) {
                seen_.push_back(std::to_string(response.successValue().response->statusCode()) + " " +
                                std::string(response.successValue().body.stringView()));
            } else {
                seen_.push_back("failure");
            }
        }
        // Turns a refusal into a success: a 403 with the captcha body leaves here as a 200 with
        // the user. The new response takes its URL from the old one, which is read before being
        // replaced.
        if (replaceWithUser && response.isSuccess()) {
            auto& answer = response.successValue();
            answer.body = Foundation::Data::fromString(userBody);
            answer.response = std::make_shared<Foundation::HTTPURLResponse>(
                *answer.response->url(), 200);
        }
        // The lambda is mutable because a captured value can be moved out only if it is not const.
        // The global queue makes the completion arrive from elsewhere than the call.
        Dispatch::DispatchQueue::global().async([response = std::move(response), completion = std::move(completion)]() mutable {
            completion(std::move(response));
        });
    }
    std::vector<std::string> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Atomic, since the test thread sets it while handleResponse reads it on another thread.
    std::atomic<bool> replaceWithUser{false};

private:
    mutable std::mutex mutex_;
    std::vector<std::string> seen_;
};

// Checks both that the handler sees the answer untouched and that the client interprets what the
// handler returns, on the session's queue.
TEST_F(TesselAPITest, EveryRawAnswerPassesTheResponseHandlerBeforeItIsInterpreted) {
    server.routes().Get("/blocked", [](const httplib::Request&, httplib::Response& response) {
        response.status = 403;
        response.set_content(R"({"appId": "x", "action": "captcha"})", "application/json");
    });
    auto api = makeAPI();
    auto handler = std::make_shared<RecordingResponseHandler>();
    api->setResponseHandler(handler);
    // The handler answers on another queue; the answer is still interpreted on the session's.
    reporter->expectQueue(lastSession->delegateQueue());

    // Handed back as it came: interpreted as without a handler.
    auto forbidden = send(*api, Probe{"/blocked", {}});
    ASSERT_TRUE(forbidden.isFailure());
    // The body is an object but has no message, so it counts as a plain refusal and not as an API
    // error.
    EXPECT_TRUE(forbidden.failureValue().is<NetworkError::Forbidden>()) << forbidden.failureValue().debugDescription();
    EXPECT_TRUE(send(*api, Probe{"/me", {}}).isSuccess());

    // What the handler hands back is what the client goes on with.
    handler->replaceWithUser = true;
    auto replaced = send(*api, Probe{"/blocked", {}});
    ASSERT_TRUE(replaced.isSuccess());
    EXPECT_EQ(replaced.successValue().id, 5);

    // The third entry is still the 403, as the answer is recorded before it is replaced. For the
    // same reason only the first send is reported: the replaced one ended as a success.
    EXPECT_EQ(handler->seen(), (std::vector<std::string>{R"(403 {"appId": "x", "action": "captcha"})",
                                                          std::string("200 ") + userBody,
                                                          R"(403 {"appId": "x", "action": "captcha"})"}));
    EXPECT_EQ(shown.load(), 3);
    EXPECT_EQ(reporter->reports(), std::vector<std::string>{"GET /blocked forbidden"});
    EXPECT_FALSE(reporter->reportedElsewhere());
}

// A 200 with text that is not JSON would fail to decode for a user; this endpoint has no content
// to decode, so it succeeds.
TEST_F(TesselAPITest, AnEmptyResponseNeverReadsTheBody) {
    server.routes().Post("/me/validate_user", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("not json at all", "text/plain");
    });
    auto api = makeAPI();
    auto result = send(*api, Endpoints::Me::ValidateUser::POST{"ann & co"});
    EXPECT_TRUE(result.isSuccess());
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/me/validate_user");
    // The ampersand goes into the JSON as it is, without any form or URL escaping.
    EXPECT_EQ(received[0].body, R"({"kitova_id":"ann & co"})");
}

TEST_F(TesselAPITest, CallerTextInQueryItemsIsEncodedAsOneValue) {
    auto api = makeAPI();
    // Each sign would do harm if sent raw: "&" would start a new item, "+" could be read as a
    // space and "#" would end the query. The two escaped bytes are one UTF-8 letter, and the slash
    // after them ends the hex escape.
    const std::string text = "a&b=c+d #\xc3\xa9/?";
    auto result = send(*api, Probe{"/me", {{"q", text}, {"after", ""}, {"flag", std::nullopt}}});
    EXPECT_TRUE(result.isSuccess());
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/me");
    // All three items arrive, including the one without a value, and the ampersand in the text has
    // not produced a fourth.
    EXPECT_EQ(received[0].params.size(), 3u);
    EXPECT_EQ(received[0].params.find("q")->second, text);
    EXPECT_EQ(received[0].params.find("after")->second, "");
}

// The gate stays shut for the whole test, so no byte of an answer arrives and the 0.3 seconds run
// out.
TEST_F(TesselAPITest, ANoProgressTimeoutIsAURLError) {
    auto api = makeAPI({}, 0.3);
    auto result = send(*api, Probe{"/gated", {}});
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.failureValue(), NetworkError::urlError(Code::timedOut));
    EXPECT_EQ(reporter->reports(), std::vector<std::string>{"GET /gated urlError"});
    EXPECT_EQ(shown.load(), 1);
    // A failed request must end the activity indicator just as a successful one does.
    EXPECT_EQ(dismissed.load(), 1);
}

TEST_F(TesselAPITest, ARefusedConnectionIsAURLError) {
    // A bound socket that does not listen refuses connections.
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    // The port is left at zero, which lets the system choose a free one on bind; getsockname then
    // tells which. Keeping the socket bound stops another program from taking that port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // This client has neither a reporter nor a session of its own, so the failure also goes
    // through the path with a null reporter. The port is in network byte order and needs ntohs
    // before it is printed.
    auto api = std::make_shared<TesselAPI>(notificationCenter, nullptr,
                                           std::vector<std::shared_ptr<Endpointry::HttpClientProxyDelegate>>{},
                                           configuration("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))));
    // The socket is closed only after the send has ended, so the port is ours for as long as the
    // client tries it.
    auto result = send(*api, Endpoints::Me::User::GET{});
    ::close(socket);
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.failureValue(), NetworkError::urlError(Code::cannotConnectToHost));
}

TEST_F(TesselAPITest, CancelCompletesOnceWithCancelledAndDroppingTheHandleDoesNot) {
    auto api = makeAPI();
    auto calls = std::make_shared<std::vector<Base::Result<Entityset::PrivateUser, NetworkError>>>();
    // Both the handler and the polling below run on the main thread, so the list needs no lock.
    auto handler = [calls](Base::Result<Entityset::PrivateUser, NetworkError> result) { calls->push_back(result); };

    auto cancelled = api->sendRequest(Probe{"/gated", {}}, handler);
    ASSERT_NE(cancelled, nullptr);
    api->sendRequest(Probe{"/gated", {}}, handler);  // handle dropped at once
    // Both requests have to be at the gate before the cancel; otherwise it could hit one that has
    // not reached the server.
    ASSERT_TRUE(server.waitForGated(2));
    cancelled->cancel();
    // The second cancel must not bring a second call. An extra one would show in the final count
    // of 2.
    cancelled->cancel();
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return calls->size() == 1; }, 10));
    EXPECT_EQ(calls->front(), (Base::Result<Entityset::PrivateUser, NetworkError>::failure(
                                  NetworkError::urlError(Code::cancelled))));

    // The cancelled request has already completed, so the only call still to come is from the
    // request whose handle was dropped.
    server.release();
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return calls->size() == 2; }, 10));
    EXPECT_TRUE(calls->back().isSuccess());
    Dispatch::MainQueue::runUntil([this] { return dismissed.load() == 2; }, 10);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls->size(), 2u);
    EXPECT_EQ(shown.load(), 2);
    EXPECT_EQ(dismissed.load(), 2);
    EXPECT_TRUE(reporter->reports().empty()) << "a cancellation is not reported";
}

TEST_F(TesselAPITest, AGivenCallbackQueueReceivesTheHandler) {
    auto api = makeAPI();
    Dispatch::DispatchQueue queue("TesselAPITest.callback");
    std::atomic<int> calls{0};
    std::atomic<bool> onQueue{false};
    api->sendRequest(Endpoints::Me::User::GET{}, queue, [&, queue](Base::Result<Entityset::PrivateUser, NetworkError> result) {
        // Stored before the count goes up, so that whoever sees the count at 1 also sees the final
        // value here.
        onQueue = queue.isCurrent() && result.isSuccess();
        ++calls;
    });
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return calls.load() == 1; }, 10));
    // The count rises inside the handler, which may not have returned yet. An empty block passed
    // through the same queue waits for it before the captured locals go.
    queue.sync([] {});
    EXPECT_TRUE(onQueue.load());
    EXPECT_EQ(calls.load(), 1);
}

TEST_F(TesselAPITest, TheHostnameRewriterSendsMatchingRequestsElsewhere) {
    LoopbackServer china;
    china.routes().Get("/me", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(userBody, "application/json");
    });
    // The rule reads the provider from the request's header, which find() reports as null when
    // absent, so the pointer is tested before it is compared.
    Endpointry::RewriteRule rule{[](const HttpRequest& request) {
                                     const std::string* provider = request.find(HttpRequest::HeaderName::providerID);
                                     return provider && *provider == "27";
                                 },
                                 china.origin()};
    // Both rewriters share the rule and differ only in the flag, so the disabled client shows that
    // the flag alone keeps requests at home.
    auto enabled = makeAPI({std::make_shared<Endpointry::APIHostnameRewriter>(true, rule)});
    auto disabled = makeAPI({std::make_shared<Endpointry::APIHostnameRewriter>(false, rule)});
    disabled->setProviderId(27);

    EXPECT_TRUE(send(*enabled, Endpoints::Me::User::GET{}).isSuccess());  // no provider header
    enabled->setProviderId(1);
    EXPECT_TRUE(send(*enabled, Endpoints::Me::User::GET{}).isSuccess());
    enabled->setProviderId(27);
    EXPECT_TRUE(send(*enabled, Endpoints::Me::User::GET{}).isSuccess());
    EXPECT_TRUE(send(*disabled, Endpoints::Me::User::GET{}).isSuccess());

    // Of the four sends, those with no provider, with provider 1 and through the disabled rewriter
    // stay here. Only provider 27 on the enabled client goes to the other server.
    EXPECT_EQ(server.received().size(), 3u);
    ASSERT_EQ(china.received().size(), 1u);
    EXPECT_EQ(china.received()[0].header("X-Provider-ID"), "27");
    // The preparation step alone already shows the new host, without sending anything.
    EXPECT_EQ(enabled->prepareRequest(Endpointry::AnyEndpoint(Endpoints::Me::User::GET{})).hostname, china.origin());
}

TEST_F(TesselAPITest, ARequestThatCannotBeFormedFailsOnceWithoutSending) {
    struct Case {
        const char* label;
        std::string host;
        Probe probe;
        std::size_t expectedCase;
    };
    // Two rows lack a usable host. In the last the host is fine, but the byte 0xff cannot occur in
    // UTF-8, so the query cannot be encoded.
    const std::vector<Case> cases{
        {"no host", "", Probe{"/me", {}}, 5},
        {"scheme only", "http://", Probe{"/me", {}}, 5},
        {"query text that is not UTF-8", server.origin(), Probe{"/me", {{"q", "\xff"}}}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto api = std::make_shared<TesselAPI>(notificationCenter, reporter,
                                               std::vector<std::shared_ptr<Endpointry::HttpClientProxyDelegate>>{},
                                               configuration(c.host));
        std::shared_ptr<Endpointry::Request> handle;
        // The handler still runs once on the main queue, although there is no request to hand
        // back.
        auto result = send(*api, c.probe, &handle);
        EXPECT_EQ(handle, nullptr);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.failureValue().caseIndex(), c.expectedCase);
    }
    auto api = makeAPI();
    std::shared_ptr<Endpointry::Request> handle;
    // A lead byte without its continuation is not valid UTF-8, so here the JSON body fails and not
    // the URL, which gives a case of its own.
    auto unencodable = send(*api, Endpoints::Me::ValidateUser::POST{"\xc3"}, &handle);
    EXPECT_EQ(handle, nullptr);
    ASSERT_TRUE(unencodable.isFailure());
    EXPECT_EQ(unencodable.failureValue(), NetworkError::requestEncodingFailed());

    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(shown.load(), 0);
    // Three rows and the body that could not be encoded make four reports. The last is named by
    // the endpoint's type, because no method and path existed yet.
    EXPECT_EQ(reporter->reports().size(), cases.size() + 1);
    EXPECT_EQ(reporter->reports().back(), "Endpointry::Endpoints::Me::ValidateUser::POST requestEncodingFailed");
}

TEST_F(TesselAPITest, TokensCredentialsAndQueriesNeverReachTheLog) {
    // Installed before the client is made, so that it also records what is logged from the first
    // send on.
    Foundation::Testing::RecordingLogSink log;
    server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
    });
    auto api = makeAPI();
    api->setAccessToken("user-token");
    send(*api, Probe{"/me", {{"q", "my secret search"}}});
    send(*api, Probe{"/missing", {}});
    // No route answers this path. It is sent for the password in its body and the credentials in
    // its header.
    send(*api, Endpoints::Authorizations::Post{Entityset::AuthorizationParams{.password = "hunter2"},
                                               Endpointry::Requirement::clientCredential});

    auto records = log.records("Endpointry", "TesselAPI");
    ASSERT_FALSE(records.empty());
    bool sawFailure = false;
    for (const auto& record : records) {
        // Searches the message before redaction, so a value that is merely masked in the displayed
        // text still fails the test.
        for (const char* secret : {"user-token", "anon-token", "client:secret", "Y2fgCQ79CuJtR6KfeX", "hunter2",
                                   "secret search", "Bearer"}) {
            EXPECT_EQ(record.unredactedMessage.find(secret), std::string::npos) << record.unredactedMessage;
        }
        // Requires one known line, with the path and the error, so that the search above cannot
        // pass on a log that says nothing about requests.
        sawFailure = sawFailure || record.message.find("GET /missing failed: NetworkError.notFound") != std::string::npos;
    }
    EXPECT_TRUE(sawFailure);
}

// Six threads with five sends each share one client, so 30 handlers must run.
TEST_F(TesselAPITest, SendsFromManyThreadsEachCompleteOnce) {
    auto api = makeAPI();
    constexpr int threads = 6;
    constexpr int perThread = 5;
    std::atomic<int> completed{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        // The thread number is copied because the loop changes it. The rest is by reference, which
        // holds because the threads are joined and the handlers awaited before the locals go.
        senders.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Changes a setting while other threads send. A request may carry another thread's
                // region, so the header is not checked.
                api->setRegionId("r" + std::to_string(t));
                api->sendRequest(Endpoints::Me::User::GET{}, [&](Base::Result<Entityset::PrivateUser, NetworkError> result) {
                    // Failures are counted before completions, so the failure count is final once
                    // all 30 completions are seen.
                    if (result.isFailure()) ++failures;
                    ++completed;
                });
            }
        });
    }
    // The handlers pile up on the main queue meanwhile and run only once the wait below pumps it.
    for (auto& sender : senders) sender.join();
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return completed.load() == threads * perThread; }, 20));
    Dispatch::MainQueue::runUntil([this] { return dismissed.load() == threads * perThread; }, 10);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(completed.load(), threads * perThread);
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(shown.load(), threads * perThread);
    EXPECT_EQ(dismissed.load(), threads * perThread);
}

} // namespace
