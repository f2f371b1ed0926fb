/*
 * Takes a small temporary file through the whole video upload: the service asks a fake API for a
 * signature, then posts the file to a loopback HTTP server, whose answer becomes the Video. The
 * tests control both halves, answering the signature by hand and setting or holding the server's
 * answer. Since the upload crosses real sockets, its completion is awaited by running the main
 * queue, whereas refused files must complete before upload() returns. Failures of every kind
 * tested reach the caller as one nil.
 */
#include "Outside/Endpointry/Endpoints/Cloudinary/Signature.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "TesselAppBase/Main/Services/CloudinaryService/CloudinaryService.hpp"
#include "TesselAppBase/Tests/Services/CloudinaryService/MediaCloudStandIn.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Endpointry::NetworkError;
using Endpointry::Testing::FakeTesselAPI;
using Entityset::CloudinarySignature;
using Entityset::Video;
using TesselAppBase::CloudinaryService;
using TesselAppBase::CloudinaryServiceVideoPreset;
using SignatureEndpoint = Endpointry::Endpoints::Cloudinary::Signature;

// Keeps each outcome in order, so a second call would show, and notes whether the latest call came
// on the main thread. The callback points at this object, which must outlive the upload.
struct Completion {
    std::vector<std::optional<Video>> received;
    bool onMainThread = false;
    CloudinaryService::Completion callback() {
        return [this](std::optional<Video> video) {
            onMainThread = Dispatch::isMainThread();
            received.push_back(std::move(video));
        };
    }
};

class CloudinaryServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default answer is a usable result; tests that need another one replace it before the
        // upload reaches the server.
        server.answer(200, R"({"public_id":"server/folder/v1","secure_url":"https://media.example/v1.mp4"})");
        // The UUID keeps tests that run at the same time from sharing, and deleting, one file.
        videoFile = Foundation::FileManager::default_().temporaryDirectory().appendingPathComponent(
            "video-" + Foundation::UUID().uuidString() + ".mp4");
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the test body starts.
        std::ofstream(videoFile.path(), std::ios::binary) << videoBytes;
    }
    void TearDown() override { std::remove(videoFile.path().c_str()); }

    std::shared_ptr<CloudinaryService> makeService() {
        // The last argument sends uploads to the loopback server instead of the real host.
        return std::make_shared<CloudinaryService>(api, CloudinaryService::Configuration{"demo", "key-1", true},
                                                   server.origin());
    }
    // The default preset and folder differ from anything a caller passes, so a form that carries
    // them must have taken them from this answer. It answers the latest request, so upload() has
    // to come first.
    void signatureAnswer(CloudinarySignature signature = {"sig", 1700000001, "server_preset", "server/folder"}) {
        api->last()->succeed(std::move(signature));
        Dispatch::MainQueue::drain();
    }
    // Runs the main queue until the first outcome arrives and returns false if the limit passes.
    // Callers assert on it, because received[0] would not exist after a timeout.
    bool waitFor(const Completion& completion) {
        return Dispatch::MainQueue::runUntil([&] { return !completion.received.empty(); }, 10);
    }

    // The length is given because the text begins with zero bytes, which would otherwise end it: 4
    // bytes plus 14 characters make 18. The literal is split because the f of "ftyp" is a hex
    // digit and would be read as part of \x18.
    const std::string videoBytes = std::string("\x00\x00\x00\x18" "ftypmp42 video", 18);
    std::shared_ptr<FakeTesselAPI> api = std::make_shared<FakeTesselAPI>();
    // Holds the root path just until SetUp puts the real file here.
    Foundation::URL videoFile = Foundation::URL::fileURLWithPath("/");
    MediaCloudStandIn server;
};

TEST_F(CloudinaryServiceTest, UploadsWithTheServerPresetAndFolderAndBuildsTheVideo) {
    auto service = makeService();
    Completion completion;

    // The caller asks for step videos; the server's answer names another preset and a folder.
    service->upload(CloudinaryServiceVideoPreset::stepVideos, videoFile, completion.callback());
    // Checked before the signature is answered: the request carries the raw text of the caller's
    // preset.
    ASSERT_EQ(api->sentEndpoints<SignatureEndpoint>(), std::vector<SignatureEndpoint>{{"step_videos"}});
    signatureAnswer();
    ASSERT_TRUE(waitFor(completion));

    ASSERT_EQ(completion.received.size(), 1u);
    // The thumbnail is built, not received: the identifier "server/folder/v1" goes behind the
    // cloud name and so_auto, with .jpg added.
    EXPECT_EQ(completion.received[0],
              (Video{"server/folder/v1", *Foundation::URL::fromString("https://media.example/v1.mp4"),
                     *Foundation::URL::fromString("https://res.cloudinary.com/demo/video/upload/so_auto/server/folder/v1.jpg")}));
    EXPECT_TRUE(completion.onMainThread);
    const auto uploads = server.uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].path, "/v1_1/demo/video/upload");
    // The whole map is compared, so an extra or missing form field fails too. The file field must
    // match byte for byte, zero bytes included.
    EXPECT_EQ(uploads[0].fields, (std::map<std::string, std::string>{{"api_key", "key-1"},
                                                              {"timestamp", "1700000001"},
                                                              {"signature", "sig"},
                                                              {"upload_preset", "server_preset"},
                                                              {"folder", "server/folder"},
                                                              {"file", videoBytes}}));
}

TEST_F(CloudinaryServiceTest, TheSignatureRequestNamesTheChosenPreset) {
    auto service = makeService();
    service->upload(CloudinaryServiceVideoPreset::tipSectionVideos, videoFile, [](auto) {});
    EXPECT_EQ(api->sentEndpoints<SignatureEndpoint>(), std::vector<SignatureEndpoint>{{"tip_section_videos"}});
    // Answered, so that the request lets go of the service it holds.
    api->last()->fail(NetworkError::notFound());
    Dispatch::MainQueue::drain();
}

TEST_F(CloudinaryServiceTest, AFileThatCannotBeReadCompletesAtOnceAndSendsNothing) {
    auto service = makeService();
    // Three kinds of URL that yield no video bytes: a missing file, a folder and a URL that is not
    // a file.
    const Foundation::URL unreadable[] = {
        Foundation::URL::fileURLWithPath("/nonexistent/video.mp4"),
        Foundation::FileManager::default_().temporaryDirectory(),  // a folder
        *Foundation::URL::fromString("https://example.com/video.mp4"),
    };
    for (const auto& url : unreadable) {
        SCOPED_TRACE(url.absoluteString());
        Completion completion;
        service->upload(CloudinaryServiceVideoPreset::stepVideos, url, completion.callback());
        // Read without draining or waiting, so the completion must have run inside upload().
        EXPECT_EQ(completion.received, std::vector<std::optional<Video>>{std::nullopt});
    }
    EXPECT_EQ(api->sentCount(), 0u);
}

TEST_F(CloudinaryServiceTest, AFileTooLargeToHoldCompletesAtOnceAndSendsNothing) {
    auto service = makeService();
    // Sparse: the sizes cost no disk.
    for (const std::uint64_t size : {CloudinaryService::maximumVideoSize + 1, std::uint64_t{1} << 40}) {
        SCOPED_TRACE(size);
        // Stretches the file to the given length: first one byte over the limit, then 1 << 40
        // bytes, which is 1 TiB.
        ASSERT_EQ(::truncate(videoFile.path().c_str(), static_cast<off_t>(size)), 0);
        Completion completion;
        // Trying to hold such a file in memory could throw, so the size has to be refused before
        // the bytes are read.
        EXPECT_NO_THROW(service->upload(CloudinaryServiceVideoPreset::stepVideos, videoFile, completion.callback()));
        EXPECT_EQ(completion.received, std::vector<std::optional<Video>>{std::nullopt});
    }
    EXPECT_EQ(api->sentCount(), 0u);
}

TEST_F(CloudinaryServiceTest, AFailedSignatureRequestCompletesOnceWithNothingAndUploadsNothing) {
    auto service = makeService();
    Completion completion;
    service->upload(CloudinaryServiceVideoPreset::stepVideos, videoFile, completion.callback());
    api->last()->fail(NetworkError::unauthorized());
    Dispatch::MainQueue::drain();

    EXPECT_EQ(completion.received, std::vector<std::optional<Video>>{std::nullopt});
    EXPECT_TRUE(completion.onMainThread);
    EXPECT_TRUE(server.uploads().empty());
}

TEST_F(CloudinaryServiceTest, AnUploadWithoutAUsableResultCompletesWithNothing) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // In each case the signature succeeds and the upload happens; what differs is the server's
    // status or body. An empty identifier is refused even though its secure URL is usable.
    const Case cases[] = {
        {"the upload is refused", 401, R"({"error":{"message":"Invalid Signature"}})"},
        {"the answer is not JSON", 200, "<html>"},
        {"no public identifier", 200, R"({"secure_url":"https://media.example/v.mp4"})"},
        {"no secure URL", 200, R"({"public_id":"v"})"},
        {"a secure URL that is no URL", 200, R"({"public_id":"v","secure_url":"https://bad host/v.mp4"})"},
        {"no thumbnail for an empty identifier", 200, R"({"public_id":"","secure_url":"https://media.example/v.mp4"})"},
    };
    auto service = makeService();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(c.status, c.body);
        Completion completion;
        service->upload(CloudinaryServiceVideoPreset::stepVideos, videoFile, completion.callback());
        signatureAnswer();
        ASSERT_TRUE(waitFor(completion));
        EXPECT_EQ(completion.received, std::vector<std::optional<Video>>{std::nullopt});
    }
    // Six cases, six uploads: each nil came from the server's answer and not from an earlier step,
    // and nothing was sent twice.
    EXPECT_EQ(server.uploads().size(), std::size(cases));
}

TEST_F(CloudinaryServiceTest, TheSignatureRequestKeepsTheServiceButTheUploadDoesNot) {
    // Must come before the upload starts; otherwise the answer could arrive while the service is
    // still alive.
    server.hold();
    auto service = makeService();
    std::weak_ptr<CloudinaryService> weak = service;
    Completion completion;
    service->upload(CloudinaryServiceVideoPreset::stepVideos, videoFile, completion.callback());
    service.reset();
    EXPECT_FALSE(weak.expired());

    // The answer still starts the upload; from then on nothing holds the service.
    signatureAnswer();
    // The server records an upload before it waits on the hold, so at this point the request has
    // arrived but has no answer.
    ASSERT_TRUE(server.waitForUploads(1));
    EXPECT_TRUE(weak.expired());

    // The upload succeeds, but its service is gone.
    server.release();
    ASSERT_TRUE(waitFor(completion));
    EXPECT_EQ(completion.received, std::vector<std::optional<Video>>{std::nullopt});
    // Still one upload: losing the service causes no second attempt.
    EXPECT_EQ(server.uploads().size(), 1u);
}

TEST(CloudinaryServiceValues, PresetsMatchTheirRawTextExactlyAndConfigurationsCompareEveryField) {
    EXPECT_EQ(CloudinaryServiceVideoPreset::fromRawValue("step_videos"), CloudinaryServiceVideoPreset::stepVideos);
    EXPECT_EQ(CloudinaryServiceVideoPreset::fromRawValue("tip_section_videos"),
              CloudinaryServiceVideoPreset::tipSectionVideos);
    // Other letter case, empty text and a trailing space are all refused, so raw text is neither
    // folded nor trimmed.
    for (const char* other : {"Step_videos", "STEP_VIDEOS", "", "step_videos "})
        EXPECT_EQ(CloudinaryServiceVideoPreset::fromRawValue(other), std::nullopt) << other;

    const CloudinaryService::Configuration secure{"demo", "key", true};
    EXPECT_NE(secure, (CloudinaryService::Configuration{"demo", "key", false}));
    EXPECT_EQ(secure, (CloudinaryService::Configuration{"demo", "key", true}));
}

} // namespace
