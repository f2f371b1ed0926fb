/*
 * Runs real uploads against an HTTP server on the loopback interface and checks both ends: what
 * the server received and what the completion was given. The fixture's server answers with a
 * canned reply and records the request, while a test starts an upload and keeps the main queue
 * turning until the completion has run. The record is written on the server's side and read by the
 * test, so both take the same mutex. Tests of failures use servers of their own, or one that is
 * already gone.
 */
#include "Outside/MediaCloud/Client.hpp"
#include "Outside/MediaCloud/UploadError.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/LoopbackServer.hpp"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace {

using Foundation::Testing::LoopbackServer;
using MediaCloud::Client;
using MediaCloud::Configuration;
using MediaCloud::ResourceType;
using MediaCloud::UploadError;
using MediaCloud::UploadParameters;
using MediaCloud::UploadResult;

// What one completion delivered, copied out so that a test can examine it after the main queue has
// stopped turning.
struct Upload {
    bool done = false;
    bool onMainThread = false;
    std::optional<UploadResult> result;
    Base::AnyError error;
};

// What the server saw of one multipart upload.
struct Seen {
    std::string path;
    std::map<std::string, std::string> fields;
    std::string fileName;
    std::string fileType;
};

class UploaderTest : public ::testing::Test {
protected:
    // Must be called before the upload starts, since it installs the route that replies. The
    // pattern takes any path under /v1_1/, so a wrong cloud name or resource type shows up in the
    // recorded path and not as a missing route.
    void answer(int status, std::string body) {
        server.routes().Post(R"(/v1_1/.*)", [this, status, body](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            // A fresh record for each request, so that fields of an earlier one cannot linger.
            seen.emplace();
            seen->path = request.path;
            for (const auto& [name, part] : request.files) {
                seen->fields[name] = part.content;
                if (name == "file") {
                    seen->fileName = part.filename;
                    seen->fileType = part.content_type;
                }
            }
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    // Makes an asynchronous upload look synchronous. The uploader is a temporary that is gone
    // before the wait begins, which is fine because the upload does not depend on it.
    Upload run(const Client& client, const UploadParameters& parameters, std::string bytes) {
        Upload upload;
        client.createUploader()->signedUpload(Foundation::Data::fromString(bytes), parameters,
                                              [&upload](std::optional<UploadResult> result, Base::AnyError error) {
                                                  upload.done = true;
                                                  // Has to be asked inside the completion, as the
                                                  // answer concerns the thread that runs it.
                                                  upload.onMainThread = Dispatch::isMainThread();
                                                  upload.result = std::move(result);
                                                  upload.error = std::move(error);
                                              });
        // The completion is posted to the main queue, so the wait has to run that queue; merely
        // blocking this thread would keep the completion from ever running.
        EXPECT_TRUE(Dispatch::MainQueue::runUntil([&] { return upload.done; }, 10));
        return upload;
    }

    Configuration configuration(std::string cloud = "demo") {
        // The secure flag has no effect on uploads: their scheme comes from the prefix, here the
        // loopback server's origin.
        return Configuration{.cloudName = std::move(cloud), .apiKey = "key-123", .secure = true,
                             .uploadPrefix = server.origin()};
    }

    static UploadParameters videoParameters() {
        return UploadParameters{.resourceType = ResourceType::video,
                                .signature = MediaCloud::Signature{"sig-abc", 1700000000},
                                .uploadPreset = "server_preset",
                                .folder = "server/folder"};
    }

    // Guards the record below, which the route's handler fills while the test runs on another
    // thread.
    std::mutex mutex;
    std::optional<Seen> seen;
    // Last, so that it stops before the state its handler uses goes.
    LoopbackServer server;
};

TEST_F(UploaderTest, SendsASignedMultipartUploadAndReportsTheResultOnTheMainQueue) {
    answer(200, R"({"public_id":"server/folder/abc","secure_url":"https://cdn.example/abc.mp4","bytes":9})");
    const Client client(configuration());
    // Bytes that are not text, with a NUL and CR LF inside, arrive unchanged.
    const std::string bytes("\x00\x01video\r\n--\xff", 11);

    const Upload upload = run(client, videoParameters(), bytes);

    ASSERT_TRUE(upload.result) << (upload.error ? upload.error->debugDescription() : "");
    EXPECT_EQ(upload.result->publicId, "server/folder/abc");
    EXPECT_EQ(upload.result->secureUrl, "https://cdn.example/abc.mp4");
    EXPECT_EQ(upload.error, nullptr);
    EXPECT_TRUE(upload.onMainThread);

    std::lock_guard lock(mutex);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->path, "/v1_1/demo/video/upload");
    const std::map<std::string, std::string> expected{
        {"api_key", "key-123"},       {"timestamp", "1700000000"}, {"signature", "sig-abc"},
        {"upload_preset", "server_preset"}, {"folder", "server/folder"}, {"file", bytes},
    };
    // Comparing the whole map also catches a field too many. The file holds CR LF followed by two
    // dashes, which looks like the start of a boundary line and must not end the part early.
    EXPECT_EQ(seen->fields, expected);
    EXPECT_EQ(seen->fileType, "application/octet-stream");
}

TEST_F(UploaderTest, LeavesOutTheParametersThatAreAbsent) {
    answer(200, R"({"public_id":"p"})");
    const Client client(configuration());

    // Default parameters have no signature, preset or folder and mean an image, hence the path and
    // the two remaining fields below.
    const Upload upload = run(client, UploadParameters{}, "x");

    ASSERT_TRUE(upload.result);
    // An answer without an address for the asset still counts as a success.
    EXPECT_EQ(upload.result->secureUrl, std::nullopt);
    std::lock_guard lock(mutex);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->path, "/v1_1/demo/image/upload");
    EXPECT_EQ(seen->fields, (std::map<std::string, std::string>{{"api_key", "key-123"}, {"file", "x"}}));
}

TEST_F(UploaderTest, FailuresArriveAsUploadErrorsWithoutAResult) {
    struct Case {
        int status;
        std::string body;
        UploadError::Kind kind;
        std::string message;
    };
    // The status is judged before the body: the 500 with HTML is a refusal with an empty message,
    // not an unreadable response. The last row is valid JSON but a list, so it cannot become a
    // result.
    const Case cases[] = {
        {400, R"({"error":{"message":"Invalid Signature"}})", UploadError::Kind::rejected, "Invalid Signature"},
        {500, "<html>down</html>", UploadError::Kind::rejected, ""},
        {200, "not json", UploadError::Kind::invalidResponse, ""},
        {200, R"(["a list"])", UploadError::Kind::invalidResponse, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A new server for each row, because the reply is fixed when the route is installed. The
        // handler may refer to the row, as the table outlives the server.
        LoopbackServer local;
        local.routes().Post(R"(/v1_1/.*)", [&c](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            response.set_content(c.body, "application/json");
        });
        auto config = configuration();
        config.uploadPrefix = local.origin();
        const Client client(config);

        const Upload upload = run(client, videoParameters(), "bytes");

        EXPECT_FALSE(upload.result);
        // Completions carry a general error, so the cast also checks that the uploader wrapped the
        // failure in its own type.
        auto* error = dynamic_cast<const UploadError*>(upload.error.get());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind(), c.kind);
        EXPECT_EQ(error->statusCode(), c.status);
        EXPECT_EQ(error->message(), c.message);
    }
}

TEST_F(UploaderTest, AnUnreachableHostIsATransportError) {
    std::string origin;
    {
        // Borrowing the origin of a server that is then destroyed gives a well-formed address at
        // which nothing should be listening.
        LoopbackServer closed;
        origin = closed.origin();
    }
    auto config = configuration();
    config.uploadPrefix = origin;
    const Client client(config);

    const Upload upload = run(client, videoParameters(), "bytes");

    auto* error = dynamic_cast<const UploadError*>(upload.error.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), UploadError::Kind::transport);
    // The session's own error must survive the wrapping, so that the cause can still be found.
    EXPECT_NE(error->underlying(), nullptr);
}

TEST_F(UploaderTest, AnUploadGoesOnWhenItsClientAndUploaderAreReleased) {
    answer(200, R"({"public_id":"kept"})");
    Upload upload;
    {
        const Client client(configuration());
        // The returned handle is dropped at once, and the client goes at the end of the block, so
        // nothing the test holds keeps the upload alive.
        client.createUploader()->signedUpload(Foundation::Data::fromString("x"), videoParameters(),
                                              [&upload](std::optional<UploadResult> result, Base::AnyError) {
                                                  upload.result = std::move(result);
                                                  upload.done = true;
                                              });
    }
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return upload.done; }, 10));
    ASSERT_TRUE(upload.result);
    EXPECT_EQ(upload.result->publicId, "kept");
}

} // namespace
