// tessel-notification-service [--timeout SECONDS] [REQUEST.json | -]
//
// Plays the operating system: reads one notification request as JSON (from the file, or from
// standard input when it is "-" or missing), hands it to the notification service, and when no
// content has come back within the time limit (30 s by default) announces the end of the time.
// Prints the content handed back as JSON on standard output; the service's log lines go to
// standard error. Exits 0 with content, 1 when the request cannot be read or is larger than 1 MiB,
// 2 for a usage error.

#include "Platform/Foundation/System/FileContents.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "TesselNotificationServiceExtension/Main/NotificationService.hpp"
#include "TesselNotificationServiceExtension/Runner/NotificationRequestJSON.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::optional<std::string> requestPath;
    double timeoutSeconds = 30;
};

int usage() {
    std::fputs("usage: tessel-notification-service [--timeout SECONDS] [REQUEST.json | -]\n", stderr);
    return 2;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    bool seenRequest = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--timeout") {
            if (++index >= argc) return std::nullopt;
            const char* value = argv[index];
            char* end = nullptr;
            options.timeoutSeconds = std::strtod(value, &end);
            if (end == value || *end != '\0' || !(options.timeoutSeconds >= 0)) return std::nullopt;
        } else if (argument.size() > 1 && argument.front() == '-') {
            return std::nullopt;
        } else {
            // "-" (or no argument) reads standard input.
            if (seenRequest) return std::nullopt;
            seenRequest = true;
            if (argument != "-") options.requestPath = std::string(argument);
        }
    }
    return options;
}

// Push payloads are at most a few kilobytes; anything near this is not a notification request.
constexpr std::size_t maximumRequestSize = 1 << 20;

// A regular file is measured before anything is read; other inputs (pipes, terminals) are read up
// to the limit and no further.
Base::Result<Foundation::Data, Foundation::FileReadError> readRequest(const Options& options) {
    if (!options.requestPath) return Foundation::contentsOfDescriptor(STDIN_FILENO, "standard input", maximumRequestSize);
    // Opened as given, so that a named pipe is read like standard input.
    const int descriptor = ::open(options.requestPath->c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return Base::Result<Foundation::Data, Foundation::FileReadError>::failure(Foundation::FileReadError(
            Foundation::FileReadError::Reason::unreadable, *options.requestPath, errno));
    auto text = Foundation::contentsOfDescriptor(descriptor, *options.requestPath, maximumRequestSize);
    ::close(descriptor);
    return text;
}

// The one delivery, waited for by the main thread.
class Delivery {
public:
    void deliver(std::shared_ptr<const UserNotifications::UNNotificationContent> content) {
        {
            std::lock_guard lock(mutex_);
            ++count_;
            if (!content_) content_ = std::move(content);
        }
        changed_.notify_all();
    }
    bool waitFor(double seconds) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return content_ != nullptr; });
    }
    std::shared_ptr<const UserNotifications::UNNotificationContent> content() const {
        std::lock_guard lock(mutex_);
        return content_;
    }
    int count() const {
        std::lock_guard lock(mutex_);
        return count_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<const UserNotifications::UNNotificationContent> content_;
    int count_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) return usage();

    const auto text = readRequest(*options);
    if (text.isFailure()) {
        const char* source = options->requestPath ? options->requestPath->c_str() : "standard input";
        if (text.failureValue().reason() == Foundation::FileReadError::Reason::tooLarge) {
            std::fprintf(stderr, "tessel-notification-service: the request in %s is larger than %zu bytes\n", source,
                         maximumRequestSize);
        } else {
            std::fprintf(stderr, "tessel-notification-service: cannot read %s\n", source);
        }
        return 1;
    }
    std::shared_ptr<const UserNotifications::UNNotificationRequest> request;
    try {
        request = NotificationServiceRunner::NotificationRequestJSON::decode(text.successValue().stringView());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessel-notification-service: not a notification request: %s\n", error.what());
        return 1;
    }

    const auto delivery = std::make_shared<Delivery>();
    auto service = std::make_shared<TesselNotificationServiceExtension::NotificationService>();
    service->didReceive(request, [delivery](auto content) { delivery->deliver(std::move(content)); });
    if (!delivery->waitFor(options->timeoutSeconds)) service->serviceExtensionTimeWillExpire();
    // The download's completion has been handed to the session's queue by now (it delivered, or
    // the expiry cancelled it); let it finish, and its log line be written, before leaving.
    Foundation::URLSession::shared()->delegateQueue().sync([] {});
    service.reset();

    const auto content = delivery->content();
    if (!content) {
        std::fputs("tessel-notification-service: the service handed nothing back\n", stderr);
        return 1;
    }
    if (delivery->count() != 1) std::fprintf(stderr, "tessel-notification-service: %d deliveries\n", delivery->count());
    const std::string output = NotificationServiceRunner::NotificationRequestJSON::encode(*content);
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}
