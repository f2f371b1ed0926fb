/*
 * Serves uploads from one background thread: it accepts a connection, reads a full request,
 * records its path and form fields, and sends the answer the test has set. The test's thread and
 * the server's share the uploads, the answer and the hold flag under one mutex. One condition
 * variable works both ways, telling the test that an upload arrived and the server that a hold has
 * ended. Connections are handled one at a time, so a held upload also delays those behind it.
 */
#pragma once

// A media-cloud upload endpoint on 127.0.0.1 for the video upload tests: plain POSIX sockets,
// one HTTP/1.1 request per connection, bodies with Content-Length, multipart form fields read
// back by name. (This test executable does not link the HTTP server library the other
// loopback tests use.)

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class MediaCloudStandIn {
public:
    struct Upload {
        std::string path;
        // Keyed by form name; a repeated name keeps its last value.
        std::map<std::string, std::string> fields;
    };

    MediaCloudStandIn() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back for origin().
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
            throw std::runtime_error("bind");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known, since serve() uses the
        // listener at once.
        thread_ = std::thread([this] { serve(); });
    }

    ~MediaCloudStandIn() {
        // A held upload would keep the thread waiting, and join() would then hang. The listener is
        // closed after the join because the thread still polls it.
        release();
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Applies to each later response until changed. The values are read after a hold ends, so they
    // can still be set during one.
    void answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // Uploads wait before answering until release().
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    // Whether an upload arrived within ten seconds.
    bool waitForUploads(std::size_t count) {
        // The count is the total since construction, not the number of new arrivals.
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return uploads_.size() >= count; });
    }
    std::vector<Upload> uploads() const {
        std::lock_guard lock(mutex_);
        return uploads_;
    }

private:
    void serve() {
        while (!stopping_) {
            pollfd ready{listener_, POLLIN, 0};
            // The 20 ms limit brings the loop back to check stopping_ even when nobody connects.
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            handle(connection);
            ::close(connection);
        }
    }

    // Finds a header in a lowercase copy, so the name must be given in lowercase. The value is cut
    // from the original text, because a multipart boundary is case-sensitive. A missing header
    // gives an empty string.
    static std::string header(const std::string& head, const std::string& name) {
        std::string lower = head;
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto at = lower.find("\r\n" + name + ":");
        if (at == std::string::npos) return {};
        auto begin = at + name.size() + 3;
        while (begin < head.size() && head[begin] == ' ') ++begin;
        return head.substr(begin, head.find("\r\n", begin) - begin);
    }

    static std::map<std::string, std::string> formFields(const std::string& contentType, const std::string& body) {
        std::map<std::string, std::string> fields;
        const auto marker = contentType.find("boundary=");
        if (marker == std::string::npos) return fields;
        // With "boundary=abc", skipping the 9 characters of "boundary=" leaves abc, and the
        // delimiter is "--abc".
        const std::string delimiter = "--" + contentType.substr(marker + 9);
        std::size_t at = body.find(delimiter);
        // Each delimiter is followed by CR LF and a part, or by "--" at the end.
        while (at != std::string::npos && body.compare(at + delimiter.size(), 2, "--") != 0) {
            const std::size_t partBegin = at + delimiter.size() + 2;
            // The line break before a delimiter belongs to the delimiter, so it is left out of the
            // field's value.
            const std::size_t next = body.find("\r\n" + delimiter, partBegin);
            if (next == std::string::npos) break;
            const std::string part = body.substr(partBegin, next - partBegin);
            const auto headEnd = part.find("\r\n\r\n");
            const auto name = part.find("name=\"");
            // The name has to come before the blank line, so matching text inside file data is not
            // taken for a name.
            if (headEnd != std::string::npos && name != std::string::npos && name < headEnd) {
                const auto nameEnd = part.find('"', name + 6);
                fields[part.substr(name + 6, nameEnd - name - 6)] = part.substr(headEnd + 4);
            }
            at = next + 2;
        }
        return fields;
    }

    void handle(int connection) {
        std::string received;
        char buffer[16384];
        std::size_t headEnd = std::string::npos;
        std::size_t wanted = 0;
        while (true) {
            if (headEnd == std::string::npos) {
                headEnd = received.find("\r\n\r\n");
                // The prefixed zero makes a missing length parse as 0, while "42" becomes "042"
                // and still reads as 42. The head keeps its last CR LF so that header() can find
                // the end of the line.
                if (headEnd != std::string::npos)
                    wanted = headEnd + 4 + std::stoul("0" + header(received.substr(0, headEnd + 2), "content-length"));
            }
            // Stops by length, since the client keeps the connection open while it waits for the
            // answer.
            if (headEnd != std::string::npos && received.size() >= wanted) break;
            const auto count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) return;
            received.append(buffer, static_cast<std::size_t>(count));
        }
        const std::string head = received.substr(0, headEnd + 2);
        // In "POST /a HTTP/1.1" the first space is at 4, so the path runs from 5 to the next
        // space.
        const auto pathBegin = head.find(' ') + 1;
        Upload upload{head.substr(pathBegin, head.find(' ', pathBegin) - pathBegin),
                      formFields(header(head, "content-type"), received.substr(headEnd + 4))};

        std::string response;
        {
            std::unique_lock lock(mutex_);
            uploads_.push_back(std::move(upload));
            changed_.notify_all();
            // Waiting gives up the mutex, which lets release() and waitForUploads() take it.
            changed_.wait(lock, [&] { return !held_; });
            response = "HTTP/1.1 " + std::to_string(status_) + " Answer\r\nContent-Type: application/json\r\n"
                       "Connection: close\r\nContent-Length: " + std::to_string(body_.size()) + "\r\n\r\n" + body_;
        }
        std::size_t sent = 0;
        while (sent < response.size()) {
            // One call may send just a part, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error instead of a signal that would end the process.
            const auto count = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) return;
            sent += static_cast<std::size_t>(count);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the loop reads it without the mutex.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    // Guards uploads_, status_, body_ and held_.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Upload> uploads_;
    int status_ = 200;
    std::string body_;
    bool held_ = false;
};
