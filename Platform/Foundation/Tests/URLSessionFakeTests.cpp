/*
 * Tests the fake that stands in for a session's transport. A resumed task reaches the fake as an
 * exchange, the test answers, fails or cancels it, and the completion runs on the session's
 * delegate queue, where a recorder stores what it received. Session and recorder must therefore
 * use the same queue. The tests also pin down what the session itself still does around the fake:
 * merging headers, refusing bad requests, limiting body length and removing downloaded files.
 */
#include "Platform/Foundation/Testing/FakeURLSession.hpp"

#include "Platform/Foundation/URLSession/URLSessionCurlTransport.hpp"
#include "Platform/Foundation/Tests/URLSessionTestRecorder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Foundation::Data;
using Foundation::HTTPHeaderFields;
using Foundation::URL;
using Foundation::URLError;
using Foundation::URLRequest;
using Foundation::URLSession;
using Foundation::URLSessionConfiguration;
using Foundation::URLSessionExchange;
using Foundation::Testing::FakeURLSession;
using Code = URLError::Code;

// For valid literals only: the parse result is dereferenced without a check.
URL url(std::string_view text) { return *URL::fromString(text); }

class FakeURLSessionTest : public ::testing::Test {
protected:
    // Puts the fixture's queue in as delegate queue, the same one the recorders are given, so
    // onDelegateQueue compares like with like.
    std::shared_ptr<URLSession> makeSession(URLSessionConfiguration configuration = {}) {
        return std::make_shared<URLSession>(std::move(configuration), queue);
    }

    Dispatch::DispatchQueue queue{"FakeURLSessionTest.delegate"};
};

TEST_F(FakeURLSessionTest, AnExchangeCarriesTheRequestAndItsAnswerReachesTheHandler) {
    URLSessionConfiguration configuration;
    // The request sets "accept" in lower case. Header names match without regard to case, so its
    // value replaces the session's Accept, while X-Session is added.
    configuration.httpAdditionalHeaders = {{"X-Session", "s"}, {"Accept", "from session"}};
    auto session = makeSession(configuration);
    FakeURLSession fake(session);
    URLRequest request(url("https://api.example.org/v1/items"));
    request.httpMethod = "PUT";
    request.httpBody = Data::fromString("{}");
    request.setValue("application/json", "accept");
    URLSessionTestRecorder recorder(queue);

    auto task = session->dataTask(request, recorder.dataHandler());
    task->resume();

    // Nothing waits here: the exchange must already have reached the fake when resume() returns.
    ASSERT_EQ(fake.count(), 1u);
    auto exchange = fake.last();
    // The request itself stays as the caller wrote it; the merged headers appear only in
    // headerFields().
    EXPECT_EQ(exchange->request(), request);
    EXPECT_EQ(exchange->headerFields(),
              (HTTPHeaderFields{{"accept", "application/json"}, {"X-Session", "s"}}));
    EXPECT_EQ(exchange->requestTimeout(), 60.0);
    EXPECT_EQ(exchange->kind(), Foundation::URLSessionTask::Kind::data);

    EXPECT_TRUE(exchange->respond(201, {{"Content-Type", "application/json"}}, Data::fromString("{\"id\":1}")));
    // The first answer wins. A later one returns false and must not cause a second completion.
    EXPECT_FALSE(exchange->fail(URLError(Code::timedOut)));
    auto result = recorder.first();
    EXPECT_EQ(result.error, nullptr);
    EXPECT_EQ(result.body(), "{\"id\":1}");
    EXPECT_EQ(result.http()->statusCode(), 201);
    EXPECT_EQ(result.http()->url(), request.url);
    EXPECT_EQ(result.http()->mimeType(), "application/json");
    EXPECT_TRUE(result.onDelegateQueue);
    // The empty block runs after whatever is already queued, so a wrongly repeated completion
    // would have been recorded before the count is checked.
    queue.sync([] {});
    EXPECT_EQ(recorder.results().size(), 1u);
}

TEST_F(FakeURLSessionTest, ARequestTheSessionRefusesNeverReachesTheFake) {
    auto session = makeSession();
    FakeURLSession fake(session);
    URLSessionTestRecorder recorder(queue);
    URLRequest request(url("http://127.0.0.1/x"));
    // A line break in a header value could start a further header line, so the session refuses the
    // request with badURL.
    request.setValue("a\r\nb", "X-Bad");

    session->dataTask(url("ftp://127.0.0.1/x"), recorder.dataHandler())->resume();
    session->dataTask(request, recorder.dataHandler())->resume();

    // Refused tasks complete through the delegate queue as well, so the test has to wait. The
    // checks below also rely on completions arriving in the order the tasks were resumed.
    ASSERT_TRUE(recorder.waitFor(2));
    EXPECT_EQ(recorder.results()[0].errorCode(), Code::unsupportedURL);
    EXPECT_EQ(recorder.results()[1].errorCode(), Code::badURL);
    EXPECT_EQ(fake.count(), 0u);
}

TEST_F(FakeURLSessionTest, ADownloadAnswerIsAFileThatIsGoneAfterTheHandler) {
    auto session = makeSession();
    FakeURLSession fake(session);
    // The responder answers each exchange as it arrives, so the test needn't fetch it with last().
    fake.setResponder([](const std::shared_ptr<URLSessionExchange>& exchange) {
        exchange->respond(200, {{"Content-Type", "image/jpeg"}}, Data::fromString("jpeg bytes"));
    });
    URLSessionTestRecorder recorder(queue);

    session->downloadTask(url("https://images.example.org/abc/m/photo.jpg"), recorder.downloadHandler())->resume();
    auto result = recorder.first();

    ASSERT_EQ(result.error, nullptr);
    ASSERT_TRUE(result.location.has_value());
    // The recorder looked at the file and read it inside the handler, the only time it is sure to
    // exist.
    EXPECT_TRUE(result.locationExisted);
    EXPECT_EQ(result.fileContents, "jpeg bytes");
    EXPECT_EQ(result.http()->mimeType(), "image/jpeg");
    queue.sync([] {});  // the handler has returned
    EXPECT_FALSE(std::filesystem::exists(result.location->path()));
}

// The session's body limits hold whatever carries the request.
TEST_F(FakeURLSessionTest, AnAnswerLongerThanTheSessionLimitFailsTheTask) {
    URLSessionConfiguration configuration;
    // Different limits for data and download tasks show that each kind uses its own.
    configuration.maximumDataLength = 4;
    configuration.maximumDownloadLength = 6;
    auto session = makeSession(configuration);
    FakeURLSession fake(session);
    struct Case {
        bool download;
        const char* body;
        bool fits;
    };
    // The limit is inclusive: four bytes fit a limit of 4 and five don't; six fit a limit of 6 and
    // seven don't.
    for (const Case& c : {Case{false, "four", true}, Case{false, "five!", false}, Case{true, "sixsix", true},
                          Case{true, "seven!!", false}}) {
        SCOPED_TRACE(c.body);
        // A new recorder for each case, so first() can't return the result of an earlier one.
        URLSessionTestRecorder recorder(queue);
        const URL target = url("https://api.example.org/body");
        if (c.download) {
            session->downloadTask(target, recorder.downloadHandler())->resume();
        } else {
            session->dataTask(target, recorder.dataHandler())->resume();
        }
        EXPECT_EQ(fake.last()->maximumBodyLength(), c.download ? 6 : 4);
        // respond() returns true even for a body that is too long: the exchange accepts the
        // answer, and it is the task that then fails.
        EXPECT_TRUE(fake.last()->respond(200, {}, Data::fromString(c.body)));
        auto result = recorder.first();
        if (c.fits) {
            EXPECT_EQ(result.error, nullptr);
            EXPECT_EQ(c.download ? result.fileContents.value_or("") : result.body(), c.body);
        } else {
            EXPECT_EQ(result.errorCode(), Code::dataLengthExceedsMaximum);
        }
    }
}

TEST_F(FakeURLSessionTest, AnAnswerAfterCancelChangesNothing) {
    auto session = makeSession();
    FakeURLSession fake(session);
    URLSessionTestRecorder recorder(queue);
    auto task = session->downloadTask(url("https://images.example.org/abc/m/photo.jpg"), recorder.downloadHandler());
    task->resume();
    // Kept so the test can still try to answer after the task has been cancelled.
    auto exchange = fake.last();
    ASSERT_NE(exchange, nullptr);
    EXPECT_FALSE(exchange->isCancelled());

    task->cancel();
    EXPECT_TRUE(exchange->isCancelled());
    EXPECT_TRUE(exchange->isFinished());
    // Cancelling has already finished the exchange, so the late answer is turned down and the
    // handler sees only the cancellation.
    EXPECT_FALSE(exchange->respond(200, {}, Data::fromString("late")));
    ASSERT_TRUE(recorder.waitFor(1));
    // Lets a second completion, if one were queued, run before the results are counted.
    queue.sync([] {});

    auto results = recorder.results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].errorCode(), Code::cancelled);
}

TEST_F(FakeURLSessionTest, TheFakeHoldsTheSharedSessionWhileAliveAndFailsWhatItLeavesUnanswered) {
    const auto& shared = URLSession::shared();
    // The shared session has its own delegate queue, so the fixture's queue would make
    // onDelegateQueue false here.
    URLSessionTestRecorder recorder(shared->delegateQueue());
    {
        // Without an argument the fake attaches to the shared session. The block ends its life
        // while the download is still unanswered.
        FakeURLSession fake;
        EXPECT_NE(shared->transport(), Foundation::URLSessionCurlTransport::shared());
        shared->downloadTask(url("https://images.example.org/m/photo.jpg"), recorder.downloadHandler())->resume();
        EXPECT_EQ(fake.count(), 1u);
    }
    // The shared session outlives this test, so the curl transport must be back in place for its
    // later users.
    EXPECT_EQ(shared->transport(), Foundation::URLSessionCurlTransport::shared());
    auto result = recorder.first();
    EXPECT_EQ(result.errorCode(), Code::cancelled);
}

} // namespace
