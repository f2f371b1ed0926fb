// tessel-widget-sample-server [--port N] [--picture-delay-ms N]
//
// Serves the sample guest feed and its pictures on 127.0.0.1 until interrupted; prints the
// server's URL on the first line of standard output.

#include "TesselWidgetCore/Runner/SampleServer.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int usage() {
    std::fputs("usage: tessel-widget-sample-server [--port N] [--picture-delay-ms N]\n", stderr);
    return 2;
}

bool parseNumber(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

} // namespace

int main(int argc, char** argv) {
    WidgetRunner::SampleServer::Options options;
    for (int index = 1; index < argc; index += 2) {
        const std::string_view argument = argv[index];
        long value = 0;
        if (index + 1 >= argc || !parseNumber(argv[index + 1], value)) return usage();
        if (argument == "--port" && value <= 65535) {
            options.port = static_cast<int>(value);
        } else if (argument == "--picture-delay-ms") {
            options.pictureDelay = std::chrono::milliseconds(value);
        } else {
            return usage();
        }
    }

    // Blocked before the server's threads start, so that only sigwait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    WidgetRunner::SampleServer server(options);
    if (!server.isListening()) {
        std::fprintf(stderr, "tessel-widget-sample-server: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf("%s\n", server.url().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
