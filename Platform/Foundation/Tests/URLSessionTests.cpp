/*
 * Drives URLSession through real HTTP exchanges with a server on the loopback interface and checks
 * what reaches the completion handlers. The fixture registers the routes and owns the delegate
 * queue; a test creates a task, resumes it, then blocks on a recorder until the handler has
 * reported from that queue. Handlers and assertions run on different threads, so tests that count
 * calls or look for leftover files first pass an empty block through the queue. Tests that need a
 * transfer to hang park the server's handler at a gate in a server of their own.
 */
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include "Platform/Foundation/Testing/LoopbackServer.hpp"
#include "Platform/Foundation/Tests/URLSessionTestRecorder.hpp"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Foundation::Data;
using Foundation::URL;
using Foundation::URLError;
using Foundation::URLRequest;
using Foundation::URLSession;
using Foundation::URLSessionConfiguration;
using Foundation::URLSessionTask;
using Code = URLError::Code;
using Foundation::Testing::LoopbackServer;

// The parse result is dereferenced unchecked, so the path has to form a valid URL together with
// the server's address.
URL at(const LoopbackServer& server, std::string_view path) { return *URL::fromString(server.url(path)); }

// One mebibyte, 1,048,576 bytes. The /bytes route and the test that downloads it both use this
// constant, so the expected length and contents follow if it changes.
constexpr std::size_t downloadSize = 1 << 20;

// A gzip body that unpacks to `size` zero bytes (size > 0): a few kilobytes per megabyte.
std::string gzipOfZeros(std::size_t size) {
    httplib::detail::gzip_compressor compressor;
    const std::string chunk(std::size_t{1} << 20, '\0');
    std::string compressed;
    // Returning true tells the compressor to carry on; the output grows across calls because it
    // may be handed over in several pieces.
    auto append = [&](const char* bytes, std::size_t length) {
        compressed.append(bytes, length);
        return true;
    };
    // The length is subtracted before the compress call because its third argument marks the last
    // piece, and the gzip stream is finished only then. For 16 << 20 bytes the loop runs 16 times
    // and passes true on the 16th. A size of zero would skip the loop and return an empty string,
    // which is no gzip stream.
    while (size > 0) {
        const std::size_t length = std::min(size, chunk.size());
        size -= length;
        compressor.compress(chunk.data(), length, size == 0, append);
    }
    return compressed;
}

// Deterministic bytes, so the server and the expectation can compute the same body independently.
// The i / 251 term keeps the sequence from repeating every 256 bytes, which makes a lost or
// misplaced block show up: byte 0 is 0, byte 1 is 7, and byte 251 is (1757 + 1) & 0xff = 222.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// The leftover download files of this process in the temporary directory.
std::size_t downloadFilesLeft() {
    // The process id keeps downloads of other test processes out of the count, and the dash after
    // it stops process 12 from matching files of process 123.
    std::string prefix = "tessel-download-" + std::to_string(::getpid()) + "-";
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().starts_with(prefix)) ++count;
    return count;
}

// GoogleTest builds a new fixture for each test, so the server's request log starts empty and
// counts such as receivedCount() == 0 hold for the test alone. Routes that one test needs are
// added in its body through server.routes().
class URLSessionTest : public ::testing::Test {
protected:
    URLSessionTest() {
        auto& routes = server.routes();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            // The response headers are a multimap, so the second call adds another line instead of
            // replacing the first. The client is expected to join the two as "one, two".
            response.set_header("X-Repeated", "one");
            response.set_header("X-Repeated", "two");
            response.set_content("hello", "text/plain; charset=UTF-8");
        });
        // The response is the same for each method; what the client sent is read from the server's
        // log, not from this reply.
        auto echo = [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "application/octet-stream");
        };
        // HEAD needs no registration of its own, because httplib answers it with the GET handler
        // and leaves out the body.
        routes.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Patch("/echo", echo).Delete("/echo", echo);
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "application/octet-stream");
        });
        routes.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        routes.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp://127.0.0.1/file");
        });
        // Redirects to itself, so the chain ends when the client gives up.
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop");
        });
        routes.Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(pattern(downloadSize), "application/octet-stream");
        });
        // 2000 lines of 28 bytes, 56,000 in all. The text/plain type matters: httplib compresses
        // by content type, and application/octet-stream would be sent as it is.
        routes.Get("/text", [](const httplib::Request&, httplib::Response& response) {
            std::string text;
            for (int i = 0; i < 2000; ++i) text += "a compressible line of text\n";
            response.set_content(text, "text/plain");
        });
        routes.Get("/partial", [](const httplib::Request&, httplib::Response& response) {
            // Announces 1000 bytes but delivers 100. The provider is called again with offset 100
            // and returns false, so the client sees the connection end 900 bytes short of the
            // declared length.
            response.set_content_provider(1000, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;  // closes the connection
                                              return sink.write(std::string(100, 'x').data(), 100);
                                          });
        });
    }

    // Sessions made here share the fixture's queue. Recorders have to be built with that same
    // queue, or their onDelegateQueue check compares against the wrong one.
    std::shared_ptr<URLSession> makeSession(URLSessionConfiguration configuration = {}) {
        return std::make_shared<URLSession>(std::move(configuration), queue);
    }

    // Turns the asynchronous task into a blocking call. The recorder lives on this stack frame
    // while the handler reports to it, so the function must wait in first() before returning. The
    // overloads below add a default session and a request for a fixture path.
    URLSessionTestResult load(const std::shared_ptr<URLSession>& session, URLRequest request) {
        URLSessionTestRecorder recorder(queue);
        session->dataTask(std::move(request), recorder.dataHandler())->resume();
        return recorder.first();
    }
    URLSessionTestResult load(URLRequest request) { return load(makeSession(), std::move(request)); }
    URLSessionTestResult load(std::string_view path) { return load(URLRequest(at(server, path))); }

    LoopbackServer server;
    Dispatch::DispatchQueue queue{"URLSessionTest.delegate"};
};

TEST_F(URLSessionTest, DataTaskDeliversStatusHeadersAndBodyOnTheDelegateQueue) {
    auto result = load("/hello");

    ASSERT_EQ(result.error, nullptr);
    ASSERT_NE(result.http(), nullptr);
    EXPECT_EQ(result.body(), "hello");
    EXPECT_TRUE(result.onDelegateQueue);
    const auto& response = *result.http();
    EXPECT_EQ(response.statusCode(), 200);
    EXPECT_EQ(response.url(), at(server, "/hello"));
    // The field is looked up in lower case while the server wrote Content-Type. The raw value
    // keeps its spelling; textEncodingName() below gives the charset in lower case.
    EXPECT_EQ(response.value("content-type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(response.value("CONTENT-TYPE"), response.value("Content-Type"));
    EXPECT_EQ(response.mimeType(), "text/plain");
    EXPECT_EQ(response.textEncodingName(), "utf-8");
    EXPECT_EQ(response.value("x-repeated"), "one, two");
    EXPECT_EQ(response.value("X-Absent"), std::nullopt);
}

TEST_F(URLSessionTest, MethodBodyAndHeaderFieldsReachTheServer) {
    URLSessionConfiguration configuration;
    // Both sources set X-Both, in different case. The request's value has to win and the field has
    // to go out once, so the names must be merged without regard to case before sending.
    configuration.httpAdditionalHeaders = {{"X-Session", "from session"}, {"X-Both", "from session"}};
    URLRequest request(at(server, "/echo"));
    request.httpMethod = "POST";
    request.httpBody = Data::fromString("payload");
    request.setValue("application/json", "Content-Type");
    request.setValue("from request", "x-both");
    // A tab is the one control character a header value may hold, and it has to arrive unchanged.
    request.setValue("a\tb", "X-Tab");

    auto result = load(makeSession(configuration), request);

    ASSERT_EQ(result.error, nullptr);
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const auto& sent = received[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "payload");
    EXPECT_EQ(sent.headers.count("X-Both"), 1u);
    EXPECT_EQ(sent.headers.find("X-Both")->second, "from request");
    EXPECT_EQ(sent.headers.find("X-Session")->second, "from session");
    EXPECT_EQ(sent.headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(sent.headers.find("X-Tab")->second, "a\tb");
    // libcurl can add an Expect header to uploads on its own; none may reach the server.
    EXPECT_EQ(sent.headers.count("Expect"), 0u);
}

// The response body differs for HEAD alone, where a 200 arrives with nothing after the headers.
// PUT and PATCH carry a body, and DELETE is tried with and without one, so a body must not be tied
// to POST.
TEST_F(URLSessionTest, EachMethodIsSentAsWritten) {
    struct Case {
        const char* method;
        std::optional<std::string> body;
        std::string expectedBody;  // of the response
    };
    const Case cases[] = {
        {"GET", std::nullopt, "ok"},        {"HEAD", std::nullopt, ""},       {"POST", std::nullopt, "ok"},
        {"PUT", std::string("put"), "ok"},  {"PATCH", std::string("patch"), "ok"},
        {"DELETE", std::nullopt, "ok"},     {"DELETE", std::string("gone"), "ok"},
    };
    auto session = makeSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The session and server are shared by all rows, so the log keeps growing. Comparing with
        // the count before the load shows that exactly one request was sent for this row.
        std::size_t before = server.receivedCount();
        URLRequest request(at(server, "/echo"));
        request.httpMethod = c.method;
        if (c.body) request.httpBody = Data::fromString(*c.body);

        auto result = load(session, request);

        ASSERT_EQ(result.error, nullptr);
        EXPECT_EQ(result.http()->statusCode(), 200);
        EXPECT_EQ(result.body(), c.expectedBody);
        auto received = server.received();
        ASSERT_EQ(received.size(), before + 1);
        EXPECT_EQ(received.back().method, c.method);
        // A request without a body is logged with an empty string, hence the fallback for the
        // absent optional.
        EXPECT_EQ(received.back().body, c.body.value_or(""));
    }
}

TEST_F(URLSessionTest, AnErrorStatusIsAResponseWithItsBody) {
    auto result = load("/missing");

    EXPECT_EQ(result.error, nullptr);
    ASSERT_NE(result.http(), nullptr);
    EXPECT_EQ(result.http()->statusCode(), 404);
    EXPECT_EQ(result.body(), "not here");
    // The length of "not here", taken from the response's Content-Length.
    EXPECT_EQ(result.http()->expectedContentLength(), 8);
}

TEST_F(URLSessionTest, RedirectsAreFollowedToHttpOnly) {
    auto followed = load("/redirect");
    ASSERT_EQ(followed.error, nullptr);
    EXPECT_EQ(followed.http()->statusCode(), 200);
    // The response carries the address that finally answered, not the one requested.
    EXPECT_EQ(followed.http()->url(), at(server, "/hello"));
    EXPECT_EQ(followed.body(), "hello");

    // A redirect to another scheme ends with the same code as requesting that scheme directly, and
    // the endless loop ends with an error of its own instead of a response.
    EXPECT_EQ(load("/redirect-ftp").errorCode(), Code::unsupportedURL);
    EXPECT_EQ(load("/loop").errorCode(), Code::httpTooManyRedirects);
}

TEST_F(URLSessionTest, CompressedBodiesAreDecoded) {
    auto result = load("/text");

    ASSERT_EQ(result.error, nullptr);
    // The server compresses text when the request accepts it; the session asks for it and decodes.
    EXPECT_TRUE(result.http()->value("Content-Encoding").has_value());
    // Content-Encoding stays visible in the response although the body has been decoded, so a
    // caller must not decode it a second time.
    std::string expected;
    for (int i = 0; i < 2000; ++i) expected += "a compressible line of text\n";
    EXPECT_EQ(result.body(), expected);
}

// The limit counts the bytes after decoding, so a small compressed body cannot grow past it; the
// limit of the task's kind applies, and a longer body fails the task and leaves no file behind.
TEST_F(URLSessionTest, BodiesLongerThanTheSessionLimitFailTheTask) {
    constexpr std::int64_t limit = 1 << 20;
    const std::string bomb = gzipOfZeros(16 << 20);
    // Makes sure the compressed form fits within the limit. Otherwise counting the bytes received,
    // without decoding them, would also fail the task and the test would prove nothing about
    // decoded size.
    ASSERT_LT(bomb.size(), std::size_t{limit});
    auto& routes = server.routes();
    // Together with /over this pins the boundary: 1,048,576 bytes pass and 1,048,577 fail, so the
    // limit itself is still allowed.
    routes.Get("/exact", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(pattern(limit), "application/octet-stream");
    });
    routes.Get("/over", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(pattern(limit + 1), "application/octet-stream");
    });
    routes.Get("/bomb", [&](const httplib::Request&, httplib::Response& response) {
        // The body is already gzip, so the header is set by hand. The octet-stream type keeps
        // httplib from compressing it again.
        response.set_header("Content-Encoding", "gzip");
        response.set_content(bomb, "application/octet-stream");
    });
    struct Case {
        const char* path;
        bool download;
        std::int64_t limit;
        std::optional<std::size_t> length;  // of the body delivered; absent: the task fails
    };
    // The last two rows set limits of 0 and -1 and expect all 16,777,216 decoded bytes, so a limit
    // of zero or less means no limit.
    const Case cases[] = {
        {"/exact", false, limit, std::size_t{limit}}, {"/over", false, limit, std::nullopt},
        {"/bomb", false, limit, std::nullopt},        {"/exact", true, limit, std::size_t{limit}},
        {"/over", true, limit, std::nullopt},         {"/bomb", true, limit, std::nullopt},
        {"/bomb", false, 0, std::size_t{16 << 20}},   {"/bomb", true, -1, std::size_t{16 << 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.download ? " download, limit " : " data, limit ") +
                     std::to_string(c.limit));
        URLSessionConfiguration configuration;
        // The other kind's limit is tiny: only the task's own applies.
        configuration.maximumDataLength = c.download ? 1 : c.limit;
        configuration.maximumDownloadLength = c.download ? c.limit : 1;
        URLSessionTestRecorder recorder(queue);
        if (c.download) {
            makeSession(configuration)->downloadTask(at(server, c.path), recorder.downloadHandler())->resume();
        } else {
            // The session and the task are temporaries here and are gone after this statement; the
            // transfer has to complete without the caller holding either one.
            makeSession(configuration)->dataTask(at(server, c.path), recorder.dataHandler())->resume();
        }
        auto result = recorder.first();
        // first() can return while the handler is still finishing on the queue. The empty block
        // runs after it, so the file check at the end of the loop does not race with the removal
        // of the download.
        queue.sync([] {});

        if (c.length) {
            ASSERT_EQ(result.error, nullptr);
            if (c.download) {
                ASSERT_TRUE(result.fileContents.has_value());
                EXPECT_EQ(result.fileContents->size(), *c.length);
            } else {
                ASSERT_TRUE(result.data.has_value());
                EXPECT_EQ(result.data->count(), *c.length);
            }
        } else {
            EXPECT_EQ(result.errorCode(), Code::dataLengthExceedsMaximum);
            // Errors travel as a pointer to a base type, so the cast is needed to reach
            // failingURL(), and a null result means the error was of another type.
            auto* error = dynamic_cast<const URLError*>(result.error.get());
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->failingURL(), at(server, c.path));
            EXPECT_FALSE(result.data.has_value());
            EXPECT_FALSE(result.location.has_value());
        }
        EXPECT_EQ(downloadFilesLeft(), 0u);
    }
}

TEST_F(URLSessionTest, TheDefaultLimitsHoldAgainstACompressedBomb) {
    const URLSessionConfiguration defaults;
    EXPECT_EQ(defaults.maximumDataLength, std::int64_t{64} << 20);
    EXPECT_EQ(defaults.maximumDownloadLength, std::int64_t{1} << 30);
    // One mebibyte above the 64 MiB default for data tasks, while the bytes on the wire amount to
    // a small fraction of that.
    const std::string bomb = gzipOfZeros(65 << 20);
    server.routes().Get("/bomb", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content(bomb, "application/octet-stream");
    });

    EXPECT_EQ(load("/bomb").errorCode(), Code::dataLengthExceedsMaximum);
}

TEST_F(URLSessionTest, DownloadWritesTheBodyToATemporaryFileRemovedAfterTheHandler) {
    URLSessionTestRecorder recorder(queue);
    makeSession()->downloadTask(at(server, "/bytes"), recorder.downloadHandler())->resume();
    auto result = recorder.first();

    ASSERT_EQ(result.error, nullptr);
    ASSERT_TRUE(result.location.has_value());
    EXPECT_TRUE(result.location->isFileURL());
    // Compares the directories by identity on disk rather than by text, so a symbolic link or a
    // trailing slash in the temporary path makes no difference.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(result.location->path()).parent_path(),
                                            std::filesystem::temp_directory_path()));
    // The recorder notes existence and contents while the handler runs, because the file is
    // removed once the handler returns and can't be inspected from here.
    EXPECT_TRUE(result.locationExisted);
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two bodies of a megabyte each.
    EXPECT_TRUE(result.fileContents == pattern(downloadSize));
    EXPECT_EQ(result.http()->statusCode(), 200);
    EXPECT_EQ(result.http()->expectedContentLength(), static_cast<std::int64_t>(downloadSize));
    EXPECT_TRUE(result.onDelegateQueue);
    queue.sync([] {});  // the handler has returned
    EXPECT_FALSE(std::filesystem::exists(result.location->path()));
}

TEST_F(URLSessionTest, AFileMovedByTheHandlerIsKept) {
    // The destination lies in the temporary directory, like the download itself, because rename
    // fails across file systems. The process id keeps parallel runs apart.
    auto destination =
        std::filesystem::temp_directory_path() / ("URLSessionTest-" + std::to_string(::getpid()) + ".bin");
    URLSessionTestRecorder recorder(queue);
    // Runs inside the completion handler, the last moment at which the file is still at its
    // original location.
    auto handler = recorder.downloadHandler([&](const URL& location) {
        std::filesystem::rename(location.path(), destination);
    });
    makeSession()->downloadTask(at(server, "/hello"), handler)->resume();
    auto result = recorder.first();

    ASSERT_EQ(result.error, nullptr);
    EXPECT_EQ(URLSessionTestRecorder::readFile(destination), "hello");
    // A moved file is no longer the session's to delete, so the test removes it.
    std::filesystem::remove(destination);
}

TEST_F(URLSessionTest, CancellingARunningTaskCompletesItOnceWithCancelled) {
    struct Case {
        const char* path;
        bool download;
    };
    // Waiting for the response, and halfway through the body of a download.
    for (const Case& c : {Case{"/block", false}, Case{"/block", true}, Case{"/stall", true}}) {
        SCOPED_TRACE(std::string(c.path) + (c.download ? " download" : " data"));
        // A fresh server for each row starts with nothing at its gate, so waitForGated(1) can't be
        // satisfied by a handler parked in an earlier row.
        LoopbackServer local;
        local.routes().Get("/block", [&](const httplib::Request&, httplib::Response& response) {
            local.gate();
            response.set_content("late", "text/plain");
        });
        local.routes().Get("/stall", [&](const httplib::Request&, httplib::Response& response) {
            // Sends 100 of 1000 bytes, then parks on the second call at offset 100. The download
            // is then cancelled with headers received and the body unfinished.
            response.set_content_provider(1000, "application/octet-stream",
                                          [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) {
                                                  local.gate();
                                                  return false;
                                              }
                                              return sink.write(std::string(100, 'x').data(), 100);
                                          });
        });
        auto session = makeSession();
        URLSessionTestRecorder recorder(queue);
        std::shared_ptr<URLSessionTask> task;
        if (c.download) {
            task = session->downloadTask(at(local, c.path), recorder.downloadHandler());
        } else {
            task = session->dataTask(at(local, c.path), recorder.dataHandler());
        }
        task->resume();
        // Cancelling earlier could hit a task that has not yet reached the server. Waiting for the
        // parked handler guarantees that the transfer is under way.
        ASSERT_TRUE(local.waitForGated(1));

        task->cancel();
        // The second call must have no effect; the result count below would expose another
        // completion.
        task->cancel();
        ASSERT_TRUE(recorder.waitFor(1));
        // A later load on the same worker: by its end the cancelled transfer is gone.
        auto probe = load(session, URLRequest(at(server, "/hello")));
        // Lets a wrongly queued second handler call run before the results are counted, so it
        // can't slip in after the check.
        queue.sync([] {});

        auto results = recorder.results();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].errorCode(), Code::cancelled);
        auto* error = dynamic_cast<const URLError*>(results[0].error.get());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->failingURL(), at(local, c.path));
        // Even for /stall, where the headers were sent before the cancel, a cancelled task hands
        // over no response.
        EXPECT_EQ(results[0].response, nullptr);
        EXPECT_FALSE(results[0].location.has_value());
        EXPECT_FALSE(results[0].data.has_value());
        EXPECT_EQ(task->state(), URLSessionTask::State::completed);
        EXPECT_EQ(probe.error, nullptr);
        EXPECT_EQ(downloadFilesLeft(), 0u);
    }
}

TEST_F(URLSessionTest, CancelBeforeResumeCompletesOnceAndSendsNothing) {
    URLSessionTestRecorder recorder(queue);
    auto task = makeSession()->downloadTask(at(server, "/hello"), recorder.downloadHandler());
    EXPECT_EQ(task->state(), URLSessionTask::State::suspended);

    task->cancel();
    EXPECT_NE(task->state(), URLSessionTask::State::suspended);  // canceling, or completed already
    // Resuming after the cancel must not start the transfer. The empty server log at the end shows
    // this, and the single result shows that none of the three calls completed the task again.
    task->resume();
    task->cancel();
    ASSERT_TRUE(recorder.waitFor(1));
    queue.sync([] {});

    auto results = recorder.results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].errorCode(), Code::cancelled);
    EXPECT_EQ(task->state(), URLSessionTask::State::completed);
    EXPECT_EQ(server.receivedCount(), 0u);
}

// Two threads work through the same tasks from opposite ends, so cancels land before the resume,
// during the transfer and after completion. Which tasks end in which way is left open; what must
// hold is one handler call per task.
TEST_F(URLSessionTest, CancelRacingCompletionDeliversExactlyOnce) {
    constexpr std::size_t count = 48;
    auto session = makeSession();
    URLSessionTestRecorder recorder(queue);
    std::vector<std::shared_ptr<URLSessionTask>> tasks;
    std::vector<std::shared_ptr<std::atomic<int>>> calls;
    for (std::size_t i = 0; i < count; ++i) {
        // One counter per task, because a total would hide one task reporting twice while another
        // stays silent. It is shared with the handler, which may be copied and may run on another
        // thread, hence the atomic.
        auto counter = std::make_shared<std::atomic<int>>(0);
        calls.push_back(counter);
        auto record = recorder.dataHandler();
        auto handler = [counter, record](auto data, auto response, auto error) {
            ++*counter;
            record(std::move(data), std::move(response), std::move(error));
        };
        tasks.push_back(session->dataTask(at(server, "/hello"), handler));
    }
    // Starts at tasks[47] while the loop below resumes from tasks[0]. The vector is complete
    // before the thread starts and isn't changed afterwards, so both threads can read it without a
    // lock.
    std::thread canceller([&] {
        for (std::size_t i = count; i-- > 0;) tasks[i]->cancel();
    });
    for (auto& task : tasks) task->resume();
    canceller.join();

    ASSERT_TRUE(recorder.waitFor(count));
    queue.sync([] {});
    for (const auto& counter : calls) EXPECT_EQ(counter->load(), 1);
    // A cancel that comes too late leaves a normal result, so both outcomes are accepted, but an
    // error other than cancelled or an incomplete body is not.
    for (const auto& result : recorder.results()) {
        if (result.error) {
            EXPECT_EQ(result.errorCode(), Code::cancelled);
        } else {
            EXPECT_EQ(result.body(), "hello");
        }
    }
}

TEST_F(URLSessionTest, OnlyHttpAndHttpsAreLoaded) {
    struct Case {
        std::optional<std::string> url;
        Code code;
    };
    // The last row has an accepted scheme but no host and therefore gets badURL. The others fail
    // on the scheme, including the relative path and the request without a URL, which have none.
    const Case cases[] = {
        {"ftp://127.0.0.1/file", Code::unsupportedURL},   {"file:///etc/hostname", Code::unsupportedURL},
        {"data:text/plain,hello", Code::unsupportedURL},  {"mailto:someone@example.org", Code::unsupportedURL},
        {"relative/path", Code::unsupportedURL},          {std::nullopt, Code::unsupportedURL},
        {"http:///no-host", Code::badURL},
    };
    auto session = makeSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("(no URL)"));
        URLRequest request;
        if (c.url) {
            auto url = URL::fromString(*c.url);
            // Each string parses as a URL, so the refusal comes from the session and not from
            // URL::fromString.
            ASSERT_TRUE(url.has_value());
            request.url = *url;
        }
        auto result = load(session, request);
        EXPECT_EQ(result.errorCode(), c.code);
        // A task refused without network access still reports through the queue, so callers need
        // no special case for early failures.
        EXPECT_TRUE(result.onDelegateQueue);
    }
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(URLSessionTest, InvalidMethodsAndHeaderFieldsAreRefusedBeforeSending) {
    struct Case {
        const char* label;
        std::string method;
        std::string name;
        std::string value;
        bool fromSession;
    };
    // Each row breaks one part and keeps the rest valid, so an expected badURL can be traced to
    // that part. The NUL row passes its length explicitly, since a string built from the bare
    // literal would stop after "a".
    const Case cases[] = {
        {"line break in a value", "GET", "X-Value", "a\r\nX-Injected: 1", false},
        {"line feed in a value", "GET", "X-Value", "a\nb", false},
        {"carriage return in a value", "GET", "X-Value", "a\rb", false},
        {"NUL in a value", "GET", "X-Value", std::string("a\0b", 3), false},
        {"DEL in a value", "GET", "X-Value", "a\x7f", false},
        {"line break in a session field", "GET", "X-Value", "a\r\nb", true},
        {"space in a name", "GET", "Bad Name", "v", false},
        {"colon in a name", "GET", "X:Y", "v", false},
        {"empty name", "GET", "", "v", false},
        {"line break in the method", "GET / HTTP/1.1\r\nX: y", "X-Value", "v", false},
        {"empty method", "", "X-Value", "v", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        URLSessionConfiguration configuration;
        // /echo would answer a request that got through, so the empty server log at the end shows
        // that the refusal came before sending.
        URLRequest request(at(server, "/echo"));
        request.httpMethod = c.method;
        if (c.fromSession) {
            // The arguments are name then value here, but value then name in setValue below.
            // Session fields go through the same checks as request fields.
            configuration.httpAdditionalHeaders.set(c.name, c.value);
        } else {
            request.setValue(c.value, c.name);
        }
        auto result = load(makeSession(configuration), request);
        EXPECT_EQ(result.errorCode(), Code::badURL);
    }
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(URLSessionTest, NoProgressWithinTheTimeLimitFailsWithTimedOut) {
    struct Case {
        const char* label;
        double sessionRequestLimit;
        double sessionResourceLimit;
        double requestLimit;
    };
    // In the first two rows one side allows 60 seconds and the other 0.3, so the shorter one has
    // to apply whichever side sets it. In the last row the resource limit is the only nonzero one.
    const Case cases[] = {
        {"session request limit", 0.3, 0, 60},
        {"request's own limit", 60, 0, 0.3},
        {"session resource limit, no request limit", 0, 0.3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LoopbackServer local;
        local.routes().Get("/block", [&](const httplib::Request&, httplib::Response& response) {
            local.gate();
            response.set_content("late", "text/plain");
        });
        URLSessionConfiguration configuration;
        configuration.timeoutIntervalForRequest = c.sessionRequestLimit;
        configuration.timeoutIntervalForResource = c.sessionResourceLimit;
        URLRequest request(at(local, "/block"), c.requestLimit);

        auto started = std::chrono::steady_clock::now();
        auto result = load(makeSession(configuration), request);

        EXPECT_EQ(result.errorCode(), Code::timedOut);
        // Five seconds leaves a slow machine ample room over 0.3 but is far below 60, so a task
        // that obeyed the wrong limit fails here. The steady clock is unaffected by changes to the
        // system time.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
}

TEST_F(URLSessionTest, ARefusedConnectionIsCannotConnectToHost) {
    // A bound socket that does not listen refuses connections to its port.
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    // Zero initialization leaves the port at 0, which asks the system for a free one; getsockname
    // then reads back which port was chosen.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    auto url = *URL::fromString("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");

    // The socket stays open during the load so that no other process can take the port and start
    // answering on it.
    auto result = load(URLRequest(url));
    ::close(socket);

    EXPECT_EQ(result.errorCode(), Code::cannotConnectToHost);
    auto* error = dynamic_cast<const URLError*>(result.error.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->failingURL(), url);
}

TEST_F(URLSessionTest, AConnectionClosedMidBodyIsNetworkConnectionLost) {
    // Receiving 100 of 1000 bytes must be an error, not a short success. The download below is
    // checked as well because it has already created a file that must not remain.
    EXPECT_EQ(load("/partial").errorCode(), Code::networkConnectionLost);

    URLSessionTestRecorder recorder(queue);
    makeSession()->downloadTask(at(server, "/partial"), recorder.downloadHandler())->resume();
    auto result = recorder.first();
    EXPECT_EQ(result.errorCode(), Code::networkConnectionLost);
    EXPECT_FALSE(result.location.has_value());
    EXPECT_EQ(downloadFilesLeft(), 0u);
}

TEST_F(URLSessionTest, TheSharedSessionIsOneAndDeliversOnItsOwnQueue) {
    const auto& shared = URLSession::shared();
    EXPECT_EQ(shared, URLSession::shared());
    EXPECT_EQ(shared->configuration().timeoutIntervalForRequest, 60.0);

    // The shared session doesn't use the fixture's queue, so the recorder is built with the
    // session's own.
    URLSessionTestRecorder recorder(shared->delegateQueue());
    shared->downloadTask(at(server, "/hello"), recorder.downloadHandler())->resume();
    auto result = recorder.first();

    ASSERT_EQ(result.error, nullptr);
    EXPECT_EQ(result.fileContents, "hello");
    EXPECT_TRUE(result.onDelegateQueue);
}

} // namespace
