/*
 * Runs the notification service against a loopback HTTP server and the real shared URL session,
 * and checks what it hands back, logs and leaves on disk. A test builds a request, passes it to
 * didReceive with a handler from Deliveries, and then waits for the delivery or calls the expiry
 * itself. Counts are final only once settleSession has drained the session's queue, so a late
 * second delivery or log line would show up. The shared session and the temporary directory
 * outlive a single test, which is why tests delete delivered attachments and put the process id in
 * file names they search for.
 */
#include "TesselNotificationServiceExtension/Main/NotificationService.hpp"

#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/Testing/LoopbackServer.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "Platform/UserNotifications/UNMutableNotificationContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Foundation::Testing::LoopbackServer;
using TesselNotificationServiceExtension::NotificationService;
using UserNotifications::UNMutableNotificationContent;
using UserNotifications::UNNotificationContent;
using UserNotifications::UNNotificationRequest;

// Compared byte for byte with the start of the logged message, so the spelling here has to stay
// the same as the service's own.
constexpr std::string_view logPrefix = "Error occured during Notification Service attachment process: ";

// Reads the sample in binary mode so that the bytes can be compared with the stored attachment
// later. A file that cannot be opened gives an empty string, not an exception.
std::string sampleImage() {
    std::ifstream file(TESSEL_SOURCE_DIR "/TesselNotificationServiceExtension/Runner/Samples/images/sample/m/photo.jpg",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every content handed back, and the thread it came on.
class Deliveries {
public:
    // The returned handler holds a bare pointer to this object, so the Deliveries must outlive the
    // last call. Repeated calls append instead of overwriting, which is what makes a double
    // delivery visible in count().
    NotificationService::ContentHandler handler() {
        return [this](std::shared_ptr<const UNNotificationContent> content) {
            {
                std::lock_guard lock(mutex_);
                contents_.push_back(std::move(content));
                threads_.push_back(std::this_thread::get_id());
            }
            // Notified after the lock is released, so a woken waiter can take the mutex at once.
            // The waiter may therefore return while this call is still finishing; the
            // settleSession that follows a wait lets a handler running on the session's queue end
            // first.
            changed_.notify_all();
        };
    }
    bool waitForOne() {
        std::unique_lock lock(mutex_);
        // The predicate is checked before sleeping, so a delivery that came before the wait is not
        // missed, and a spurious wake-up does not count as one. After ten seconds without content
        // the result is false.
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return !contents_.empty(); });
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return contents_.size();
    }
    // Gives null when nothing was delivered; the fixture's destructor relies on this for tests
    // that use a Deliveries of their own.
    std::shared_ptr<const UNNotificationContent> first() const {
        std::lock_guard lock(mutex_);
        return contents_.empty() ? nullptr : contents_.front();
    }
    // Needs at least one delivery, since front() of an empty vector is undefined. The callers
    // assert the count first.
    std::thread::id firstThread() const {
        std::lock_guard lock(mutex_);
        return threads_.front();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Filled under the same lock as threads_, so entry i of both vectors belongs to the same
    // handler call.
    std::vector<std::shared_ptr<const UNNotificationContent>> contents_;
    std::vector<std::thread::id> threads_;
};

// The default thread identifier differs from the "group" values used in the tests, so an untouched
// identifier can be told from a replaced one.
std::shared_ptr<const UNNotificationRequest> request(Foundation::AnyDictionary userInfo,
                                                     std::string threadIdentifier = "incoming-thread") {
    UNMutableNotificationContent content;
    content.setTitle("A new comment");
    content.setThreadIdentifier(std::move(threadIdentifier));
    content.setUserInfo(std::move(userInfo));
    return std::make_shared<UNNotificationRequest>("request-1", content, nullptr);
}

// Lets every completion already handed to the shared session's queue run.
void settleSession() { Foundation::URLSession::shared()->delegateQueue().sync([] {}); }

using LogRecord = Foundation::Testing::RecordingLogSink::Record;

// Filters by subsystem and category, so lines logged elsewhere, for example by the session, do not
// disturb the exact counts.
std::vector<LogRecord> serviceLines(const Foundation::Testing::RecordingLogSink& sink) {
    return sink.records("com.mealmoot.ios", "notification-service");
}

void removeAttachmentFiles(const UNNotificationContent& content) {
    for (const auto& attachment : content.attachments()) {
        // The error_code overload does not throw when the file is already gone. That matters
        // because the fixture's destructor calls this function, and an exception leaving a
        // destructor ends the process.
        std::error_code ignored;
        fs::remove(attachment->url().path(), ignored);
    }
}

// The files in the temporary directory that a download or an attachment may have left.
std::set<fs::path> leftoverFiles() {
    // The process id keeps downloads of test processes running side by side out of the result.
    // Attachments carry no process id and are recognised by their "photo.jpg" ending instead.
    const std::string downloads = "tessel-download-" + std::to_string(::getpid()) + "-";
    std::set<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(downloads) || name.ends_with("photo.jpg")) found.insert(entry.path());
    }
    return found;
}

class NotificationServiceTest : public ::testing::Test {
protected:
    NotificationServiceTest() {
        server.routes().Get("/images/(.*)/m/photo.jpg", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(image, "image/jpeg");
        });
        // Holds the reply at the gate, so a test can act while the download is surely under way:
        // it waits with waitForGated, does its step, and then releases.
        server.routes().Get("/slow/m/photo.jpg", [this](const httplib::Request&, httplib::Response& response) {
            server.gate();
            response.set_content(image, "image/jpeg");
        });
    }
    ~NotificationServiceTest() override {
        // The order matters. A test that stopped early may have left a request at the gate, so
        // that is opened first; then pending completions run while the deliveries still exist;
        // only then is the delivered file removed.
        server.release();
        settleSession();
        if (auto content = deliveries.first()) removeAttachmentFiles(*content);
    }

    // Members are destroyed in reverse order: the service goes before the deliveries its handler
    // points to, and the server before the image its routes read. Keep this order when adding
    // members.
    const std::string image = sampleImage();
    Foundation::Testing::RecordingLogSink logs;
    LoopbackServer server;
    Deliveries deliveries;
    std::shared_ptr<NotificationService> service = std::make_shared<NotificationService>();
};

// Payloads that name no downloadable image: the content comes back before didReceive returns, on
// the calling thread, with the thread identifier that "group" gives, and nothing is fetched or
// logged.
TEST_F(NotificationServiceTest, PayloadWithoutUsableImageIsDeliveredAtOnce) {
    struct Case {
        const char* name;
        Foundation::AnyDictionary userInfo;
        std::string expectedThread;
    };
    // The expected thread follows "group" only when that is a string: the number 7 leaves
    // "incoming-thread" in place, while "g" is applied even though the image_url beside it is
    // unusable.
    const std::vector<Case> cases = {
        {"nothing", {}, "incoming-thread"},
        {"group only", {{"group", "conversation-7"}}, "conversation-7"},
        {"group as a number", {{"group", 7}, {"image_url", 12}}, "incoming-thread"},
        {"image_url as a number", {{"group", "g"}, {"image_url", 12}}, "g"},
        {"image_url as a list", {{"group", "g"}, {"image_url", Foundation::AnyValue::Array{"http://x/"}}}, "g"},
        {"image_url with a space", {{"group", "g"}, {"image_url", server.url("/images/a b")}}, "g"},
        {"image_url empty", {{"group", "g"}, {"image_url", ""}}, "g"},
        {"image_url of a file", {{"group", "g"}, {"image_url", "file:///etc"}}, "g"},
        {"image_url of another scheme", {{"group", "g"}, {"image_url", "ftp://127.0.0.1/images/a"}}, "g"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Deliveries local;
        auto fresh = std::make_shared<NotificationService>();
        fresh->didReceive(request(item.userInfo), local.handler());
        // There is no wait before this check: a count of one right after didReceive returns shows
        // that the delivery was synchronous.
        ASSERT_EQ(local.count(), 1u);
        EXPECT_EQ(local.firstThread(), std::this_thread::get_id());
        EXPECT_EQ(local.first()->threadIdentifier(), item.expectedThread);
        EXPECT_EQ(local.first()->title(), "A new comment");
        EXPECT_TRUE(local.first()->attachments().empty());
        // The handler has been used by now, so an expiry must not hand the content back a second
        // time.
        fresh->serviceExtensionTimeWillExpire();
        EXPECT_EQ(local.count(), 1u);
    }
    settleSession();
    EXPECT_TRUE(server.paths().empty());
    EXPECT_TRUE(serviceLines(logs).empty());
}

// A prefix with and without a trailing "/" asks for the same rendition; the download attaches
// exactly one image named by a fresh upper-case UUID directly followed by "photo.jpg", in place of
// what the incoming content carried.
TEST_F(NotificationServiceTest, DownloadAttachesOneImageFromTheMiddleRendition) {
    const fs::path incomingFile =
        fs::temp_directory_path() / ("notification-incoming-" + std::to_string(::getpid()) + ".jpg");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the attachment below is made from it.
    std::ofstream(incomingFile, std::ios::binary) << image;
    auto incoming = std::make_shared<const UserNotifications::UNNotificationAttachment>(
        "incoming", Foundation::URL::fileURLWithPath(incomingFile.string()));

    for (const std::string prefix : {"/images/abc", "/images/abc/"}) {
        SCOPED_TRACE(prefix);
        UNMutableNotificationContent content;
        content.setUserInfo({{"group", "conversation-7"}, {"image_url", server.url(prefix)}});
        // Gives the incoming content an attachment, so that the size of 1 checked below proves
        // replacement; adding to the list would give 2.
        content.setAttachments({incoming});
        Deliveries local;
        auto fresh = std::make_shared<NotificationService>();
        fresh->didReceive(std::make_shared<UNNotificationRequest>("r", content, nullptr), local.handler());
        ASSERT_TRUE(local.waitForOne());
        settleSession();

        const auto delivered = local.first();
        EXPECT_EQ(local.count(), 1u);
        EXPECT_EQ(delivered->threadIdentifier(), "conversation-7");
        ASSERT_EQ(delivered->attachments().size(), 1u);
        const auto& attachment = *delivered->attachments().front();
        // The pattern only fixes length and alphabet: 32 hex digits and 4 hyphens make 36
        // characters, but 36 hyphens would match too. Parsing the first 36 characters as a UUID on
        // the next line settles the layout.
        EXPECT_THAT(attachment.identifier(), ::testing::MatchesRegex("[0-9A-F-]{36}photo\\.jpg"));
        EXPECT_TRUE(Foundation::UUID::fromString(attachment.identifier().substr(0, 36)));
        EXPECT_EQ(attachment.url(), Foundation::FileManager::default_().temporaryDirectory().appendingPathComponent(
                                        attachment.identifier()));
        EXPECT_EQ(attachment.type(), UserNotifications::UNNotificationAttachment::jpegType);
        std::ifstream stored(attachment.url().path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), std::istreambuf_iterator<char>()), image);
        removeAttachmentFiles(*delivered);
    }
    fs::remove(incomingFile);
    // Both prefixes lead to one path: "/images/abc" gains "/m/photo.jpg", while "/images/abc/"
    // gains only "m/photo.jpg". Two entries also show one request per round.
    EXPECT_THAT(server.paths(), ::testing::ElementsAre("/images/abc/m/photo.jpg", "/images/abc/m/photo.jpg"));
    EXPECT_TRUE(serviceLines(logs).empty());
}

// Each way the attachment step can fail writes one error line and delivers once, with the
// thread identifier and without an image.
TEST_F(NotificationServiceTest, EachFailureLogsOneLineAndDeliversOnce) {
    // A 404 is still a completed transfer, so its HTML body gets as far as the attachment step and
    // is refused there for its type, not reported as a download error.
    server.routes().Get("/text/m/photo.jpg", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("<html>not here</html>", "text/html");
    });
    // The session has made the download's file before the request went out: taking it away makes
    // the move fail.
    server.routes().Get("/vanishing/m/photo.jpg", [this](const httplib::Request&, httplib::Response& response) {
        const std::string mine = "tessel-download-" + std::to_string(::getpid()) + "-";
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
            if (entry.path().filename().string().starts_with(mine)) fs::remove(entry.path());
        response.set_content(image, "image/jpeg");
    });
    std::string closedPort;
    {
        // The server lives only for this block. Its address is kept after it has gone, so
        // connecting there finds no listener and the download fails before any reply.
        LoopbackServer gone;
        closedPort = gone.url("/images/abc");
    }

    struct Case {
        const char* name;
        std::string imageUrl;
        bool expire;
        std::string expectedError;
    };
    const std::vector<Case> cases = {
        {"download error", closedPort, false,
         Foundation::URLError::description(Foundation::URLError::Code::cannotConnectToHost)},
        {"refused attachment", server.url("/text"), false, "Unrecognized attachment file type"},
        {"move failure", server.url("/vanishing"), false, "couldn\u2019t be moved to"},
        {"cancellation", server.url("/slow"), true,
         Foundation::URLError::description(Foundation::URLError::Code::cancelled)},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // The sink is shared by the rows, so it is emptied here to let the count of one below
        // refer to this row alone.
        logs.clear();
        Deliveries local;
        auto fresh = std::make_shared<NotificationService>();
        fresh->didReceive(request({{"group", "conversation-7"}, {"image_url", item.imageUrl}}), local.handler());
        if (item.expire) {
            // Waiting until the request has reached the server makes sure that the expiry cancels
            // a running download. The gate stays closed until the fixture is destroyed, so the
            // reply cannot win the race.
            ASSERT_TRUE(server.waitForGated());
            EXPECT_EQ(local.count(), 0u);
            fresh->serviceExtensionTimeWillExpire();
            // The expiry delivers itself, on its own thread.
            ASSERT_EQ(local.count(), 1u);
            EXPECT_EQ(local.firstThread(), std::this_thread::get_id());
        }
        ASSERT_TRUE(local.waitForOne());
        settleSession();
        EXPECT_EQ(local.count(), 1u);
        EXPECT_EQ(local.first()->threadIdentifier(), "conversation-7");
        EXPECT_TRUE(local.first()->attachments().empty());

        const auto lines = serviceLines(logs);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].type, Foundation::OSLogType::error);
        // The format is checked apart from the finished message: the placeholder must still be in
        // it, with the error passed as an argument.
        EXPECT_EQ(lines[0].format, "Error occured during Notification Service attachment process: %@");
        EXPECT_TRUE(lines[0].unredactedMessage.starts_with(logPrefix)) << lines[0].unredactedMessage;
        EXPECT_THAT(lines[0].unredactedMessage, ::testing::HasSubstr(item.expectedError));
        fresh->serviceExtensionTimeWillExpire();
        settleSession();
        EXPECT_EQ(local.count(), 1u);
        EXPECT_EQ(serviceLines(logs).size(), 1u);
    }
}

// A download that is not attached, because the attachment is refused or because nobody is left to
// take it, leaves nothing in the temporary directory.
TEST_F(NotificationServiceTest, DownloadsThatAreNotAttachedAreRemoved) {
    server.routes().Get("/text/m/photo.jpg", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("<html>not here</html>", "text/html");
    });
    // Starts like a JPEG, one byte over the platform's limit for images.
    std::string oversized = image;
    // Growing the sample with zero bytes keeps its JPEG start, so the type is recognised and the
    // size check is the one that refuses it. The route reads this string by reference, so its
    // requests must end before the test body does.
    oversized.resize(UserNotifications::UNNotificationAttachment::maximumImageFileSize + 1, '\0');
    server.routes().Get("/huge/m/photo.jpg", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(oversized, "image/jpeg");
    });

    struct Case {
        const char* name;
        std::string path;
        bool releaseService;
        std::optional<std::string> expectedError;
    };
    const std::vector<Case> cases = {
        {"unrecognised type", "/text", false, "Unrecognized attachment file type"},
        {"over the size limit", "/huge", false, "Invalid attachment file size"},
        {"image after the service was released", "/slow", true, std::nullopt},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        logs.clear();
        // Taken before the download starts, so that newFiles reports only what this row added and
        // files from elsewhere do not fail it.
        const std::set<fs::path> before = leftoverFiles();
        auto newFiles = [&] {
            std::set<fs::path> found;
            for (const auto& path : leftoverFiles())
                if (!before.contains(path)) found.insert(path);
            return found;
        };
        // A server for this row alone, so its gate can be opened without touching the fixture's.
        LoopbackServer held;
        held.routes().Get("/slow/m/photo.jpg", [&](const httplib::Request&, httplib::Response& response) {
            held.gate();
            response.set_content(image, "image/jpeg");
        });
        Deliveries local;
        auto fresh = std::make_shared<NotificationService>();
        const std::string imageUrl = item.releaseService ? held.url(item.path) : server.url(item.path);
        fresh->didReceive(request({{"group", "g"}, {"image_url", imageUrl}}), local.handler());
        if (item.releaseService) {
            ASSERT_TRUE(held.waitForGated());
            fresh.reset();
            held.release();
            // The session's file is taken away by the download's handler, which then runs to its end.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // With the service gone there is no delivery to wait for, so the disappearance of the
            // session's file serves as the signal. It comes from inside the handler, hence the
            // settleSession after the loop, which waits for the rest of that handler.
            auto downloading = [&] {
                for (const auto& path : newFiles())
                    if (path.filename().string().starts_with("tessel-download-")) return true;
                return false;
            };
            while (downloading() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            settleSession();
            EXPECT_EQ(local.count(), 0u);
        } else {
            ASSERT_TRUE(local.waitForOne());
            settleSession();
            ASSERT_EQ(local.count(), 1u);
            EXPECT_TRUE(local.first()->attachments().empty());
        }
        const auto lines = serviceLines(logs);
        if (item.expectedError) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_THAT(lines[0].unredactedMessage, ::testing::HasSubstr(*item.expectedError));
        } else {
            EXPECT_TRUE(lines.empty());
        }
        const std::set<fs::path> left = newFiles();
        // The streamed text is evaluated only when the expectation fails, that is when the set has
        // an element, so begin() is not dereferenced on an empty set.
        EXPECT_TRUE(left.empty()) << left.begin()->string();
    }
}

// Download first, expiry later: the expiry finds the handler used and cancels nothing that runs.
TEST_F(NotificationServiceTest, ExpiryAfterTheDownloadDeliversNothingMore) {
    service->didReceive(request({{"group", "g"}, {"image_url", server.url("/images/abc")}}), deliveries.handler());
    ASSERT_TRUE(deliveries.waitForOne());
    settleSession();
    service->serviceExtensionTimeWillExpire();
    settleSession();
    EXPECT_EQ(deliveries.count(), 1u);
    EXPECT_EQ(deliveries.first()->attachments().size(), 1u);
    EXPECT_TRUE(serviceLines(logs).empty());
}

// Expiry first: what was handed back is a snapshot, so neither the cancelled download nor a later
// expiry changes it.
TEST_F(NotificationServiceTest, ContentHandedBackAtExpiryIsASnapshot) {
    service->didReceive(request({{"group", "g"}, {"image_url", server.url("/slow")}}), deliveries.handler());
    ASSERT_TRUE(server.waitForGated());
    service->serviceExtensionTimeWillExpire();
    // Opens the gate only after the expiry has delivered, so the server's image comes too late and
    // must not reach the content already handed back.
    server.release();
    settleSession();
    service->serviceExtensionTimeWillExpire();
    settleSession();
    ASSERT_EQ(deliveries.count(), 1u);
    EXPECT_EQ(deliveries.first()->threadIdentifier(), "g");
    EXPECT_TRUE(deliveries.first()->attachments().empty());
}

// A service the system has let go of while its download runs delivers and attaches nothing; the
// download path still ends (here with a refused body, so its log line shows that it ran).
TEST_F(NotificationServiceTest, ReleasedServiceDeliversNothing) {
    server.routes().Get("/slow-text/m/photo.jpg", [this](const httplib::Request&, httplib::Response& response) {
        server.gate();
        response.set_content("not an image", "text/plain");
    });
    // Observes the service without keeping it alive. Once the test drops its own reference,
    // expired() shows that the running download holds no strong one.
    std::weak_ptr<NotificationService> weak = service;
    service->didReceive(request({{"group", "g"}, {"image_url", server.url("/slow-text")}}), deliveries.handler());
    ASSERT_TRUE(server.waitForGated());
    service.reset();
    EXPECT_TRUE(weak.expired());
    server.release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No delivery will come, so the log line is polled as the sign that the download path has
    // ended, for ten seconds at the most.
    while (serviceLines(logs).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    settleSession();
    EXPECT_EQ(serviceLines(logs).size(), 1u);
    EXPECT_EQ(deliveries.count(), 0u);
}

// Content that cannot be copied as mutable content comes back unchanged, at once.
TEST_F(NotificationServiceTest, ContentWithoutMutableCopyIsDeliveredUnchanged) {
    // Its mutableCopy gives another FixedContent, not an UNMutableNotificationContent, so the
    // service gets nothing it can edit. The private copy constructor is why copy() uses new:
    // make_shared could not reach it.
    class FixedContent final : public UNNotificationContent {
    public:
        FixedContent() = default;
        std::shared_ptr<UNNotificationContent> copy() const override {
            return std::shared_ptr<UNNotificationContent>(new FixedContent(*this));
        }
        std::shared_ptr<UNNotificationContent> mutableCopy() const override { return copy(); }

    private:
        FixedContent(const FixedContent&) = default;
    };
    auto shared = std::make_shared<UNNotificationRequest>("r", FixedContent(), nullptr);
    service->didReceive(shared, deliveries.handler());
    ASSERT_EQ(deliveries.count(), 1u);
    // Comparing shared pointers compares addresses, so this demands the request's own content
    // object and would reject an equal copy.
    EXPECT_EQ(deliveries.first(), shared->content());
    service->serviceExtensionTimeWillExpire();
    EXPECT_EQ(deliveries.count(), 1u);
}

// Download completion and expiry race from different threads in many interleavings; each request
// is handed back exactly once, and the content either has the image or has not.
TEST_F(NotificationServiceTest, ExactlyOneDeliveryWhicheverComesFirst) {
    // Expiries spread over about twice the time one download takes in this build, measured on a
    // second download, when the session is warm.
    std::chrono::microseconds once{};
    // The second pass overwrites the time of the first, so only the warm measurement is kept.
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        Deliveries local;
        auto fresh = std::make_shared<NotificationService>();
        const auto began = std::chrono::steady_clock::now();
        fresh->didReceive(request({{"group", "g"}, {"image_url", server.url("/images/race")}}), local.handler());
        ASSERT_TRUE(local.waitForOne());
        once = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
        settleSession();
        removeAttachmentFiles(*local.first());
    }
    std::mt19937 random(20261221);
    // With a measured time of 1500 microseconds the delays run from 0 to 3100, so about half fall
    // before the usual end of a download. The extra 100 keeps some spread when the measured time
    // is tiny.
    std::uniform_int_distribution<long> delayMicroseconds(0, 2 * once.count() + 100);
    int withImage = 0;
    int withoutImage = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        Deliveries local;
        auto fresh = std::make_shared<NotificationService>();
        const long delay = delayMicroseconds(random);
        std::atomic<bool> started{false};
        // The thread spins until started is set, so the cost of creating it does not eat into the
        // delay. A short delay can make the expiry overlap didReceive itself.
        std::thread system([&] {
            while (!started.load()) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            fresh->serviceExtensionTimeWillExpire();
        });
        started = true;
        fresh->didReceive(request({{"group", "g"}, {"image_url", server.url("/images/race")}}), local.handler());
        // Joined before the checks, because the thread uses this round's service, flag and delay
        // by reference.
        system.join();
        ASSERT_TRUE(local.waitForOne());
        settleSession();
        // Where the download won, this is one more expiry after the delivery; the count must stay
        // at one in either case.
        fresh->serviceExtensionTimeWillExpire();
        settleSession();
        ASSERT_EQ(local.count(), 1u);
        EXPECT_EQ(local.first()->threadIdentifier(), "g");
        EXPECT_LE(local.first()->attachments().size(), 1u);
        (local.first()->attachments().empty() ? withoutImage : withImage)++;
        removeAttachmentFiles(*local.first());
    }
    // Not asserted (timing decides), but reported so that a run shows both orders were reached.
    std::printf("deliveries with image: %d, without: %d\n", withImage, withoutImage);
}

} // namespace
