/*
 * Carries HTTP exchanges over libcurl on one background thread. Callers on other threads only put
 * exchanges on the start or cancel list under a mutex; the worker thread takes the lists, turns
 * each started exchange into a Transfer on the multi handle, and drives all transfers in one loop.
 * Callbacks from libcurl collect the body and note activity, from which the loop works out time
 * limits. A transfer leaves by completion, time-out or cancellation, and its resources are
 * released before the exchange is answered. The thread ends when nothing is left and a later
 * request starts a new one.
 */
#include "Platform/Foundation/URLSession/URLSessionCurlTransport.hpp"

#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/URLSession/URLSessionExchange.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Foundation {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Code = URLError::Code;

// A hint only: a bigger announced length is not trusted for the first allocation.
constexpr curl_off_t largestReservation = 16 * 1024 * 1024;
constexpr long maximumRedirects = 16;
// Further transfers to the same host wait inside libcurl, with their time limits already running.
constexpr long maximumConnectionsPerHost = 6;

// Fractions are kept down to the clock's tick: 0.5 becomes 500 ms.
Clock::duration seconds(double value) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
}

// One exchange on the multi handle; touched only by the worker thread.
struct Transfer {
    // Not owned; needed to take easy off the multi handle again.
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // True once the multi handle has accepted easy; only then must the destructor remove it.
    bool added = false;
    // Keeps the request body alive, which libcurl reads in place, and the address that serves as
    // the key in active_.
    std::shared_ptr<URLSessionExchange> exchange;
    curl_slist* headers = nullptr;
    Data body;
    std::FILE* file = nullptr;
    // Non-empty while this transfer owns the file on disk; the destructor deletes whatever it
    // names.
    fs::path filePath;
    Clock::time_point lastActivity;
    Clock::time_point resourceDeadline = Clock::time_point::max();
    // Zero means no idle limit.
    Clock::duration idleLimit = Clock::duration::zero();
    // Sum of bytes received and sent at the last progress report, kept to notice a change.
    curl_off_t progress = 0;
    // Body bytes taken so far (decoded), and the exchange's limit on them (0: none).
    std::uint64_t received = 0;
    std::uint64_t bodyLimit = 0;
    // Set when receiveBody() refuses bytes over the limit, so that done() can tell this from a
    // failed write.
    bool tooLong = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    // Not copyable: libcurl holds pointers to this object and to its error buffer, and a copy
    // would release the same handles twice.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The order matters. An easy handle must leave the multi handle before its cleanup, the header
    // list must outlive the easy handle that refers to it, and the file is closed before it is
    // deleted.
    ~Transfer() {
        if (easy) {
            if (added) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        if (headers) curl_slist_free_all(headers);
        if (file) std::fclose(file);
        if (!filePath.empty()) {
            // A destructor has no one to report to, so a failed removal is ignored instead of
            // thrown.
            std::error_code ignored;
            fs::remove(filePath, ignored);
        }
    }

    // The earlier of the two limits. With the last activity at 10 s, an idle limit of 60 s and a
    // resource deadline at 50 s, the result is 50 s; with the deadline at 500 s it is 70 s. Each
    // activity moves the idle part forward, never the resource part.
    Clock::time_point deadline() const {
        if (idleLimit == Clock::duration::zero()) return resourceDeadline;
        return std::min(resourceDeadline, lastActivity + idleLimit);
    }
};

// Takes one piece of the body into the file or into memory. Returning fewer bytes than were
// offered makes libcurl end the transfer with CURLE_WRITE_ERROR.
std::size_t receiveBody(char* bytes, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    std::size_t length = size * count;
    transfer.lastActivity = Clock::now();
    // Counted after decoding: refusing here stops a small compressed body from growing without end.
    if (transfer.bodyLimit > 0 && length > transfer.bodyLimit - transfer.received) {
        transfer.tooLong = true;
        return 0;
    }
    transfer.received += length;
    if (transfer.file) return std::fwrite(bytes, 1, length, transfer.file) == length ? length : 0;
    auto& storage = transfer.body.mutableBytes();
    // Only before the first bytes are stored. An announced 100 MiB reserves 16 MiB, or less if the
    // body limit is lower; beyond that the storage grows as bytes arrive.
    if (storage.capacity() == 0) {
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0) {
            curl_off_t reservation = std::min(announced, largestReservation);
            if (transfer.bodyLimit > 0) reservation = std::min(reservation, static_cast<curl_off_t>(transfer.bodyLimit));
            storage.reserve(static_cast<std::size_t>(reservation));
        }
    }
    storage.insert(storage.end(), bytes, bytes + length);
    return length;
}

// Only marks activity; makeResponse() reads the fields from the handle at the end.
std::size_t receiveHeader(char*, std::size_t size, std::size_t count, void* context) {
    static_cast<Transfer*>(context)->lastActivity = Clock::now();
    return size * count;
}

int reportProgress(void* context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<Transfer*>(context);
    // libcurl also calls this when nothing has moved, so only a changed sum counts as activity.
    // This covers uploads, which receiveBody() does not see.
    if (received + sent != transfer.progress) {
        transfer.progress = received + sent;
        transfer.lastActivity = Clock::now();
    }
    return 0;
}

// Needs the easy handle, so it must run before the transfer is destroyed.
std::shared_ptr<const HTTPURLResponse> makeResponse(const Transfer& transfer) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    HTTPHeaderFields fields;
    // The fields of the last response, after redirects; repeated fields are joined.
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(transfer.easy, CURLH_HEADER, -1, header)))
        fields.add(header->name, header->value);
    URL url = transfer.exchange->url();
    long redirects = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_COUNT, &redirects);
    // Without a redirect the exchange's own URL is kept. It also stays if the final address is
    // absent or does not parse.
    if (redirects > 0) {
        char* effective = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effective);
        if (effective)
            if (auto parsed = URL::fromString(effective)) url = *std::move(parsed);
    }
    return std::make_shared<const HTTPURLResponse>(std::move(url), status, std::move(fields));
}

bool appendHeader(curl_slist*& list, const std::string& line) {
    // On failure libcurl returns null and leaves the old list intact, so list is overwritten only
    // on success and can still be freed.
    curl_slist* appended = curl_slist_append(list, line.c_str());
    if (!appended) return false;
    list = appended;
    return true;
}

} // namespace

// Owns the multi handle and the thread that drives it. At most one thread runs run() at a time,
// which is what lets active_ and the transfers go without a lock.
class URLSessionCurlTransport::Worker {
public:
    Worker() {
        // Before any other libcurl call in the process; thread-safe in this libcurl.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // As many connections to one host as the platform opens by default.
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, maximumConnectionsPerHost);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void start(const std::shared_ptr<URLSessionExchange>& exchange) { enqueue(starts_, exchange); }
    void cancel(const std::shared_ptr<URLSessionExchange>& exchange) { enqueue(cancels_, exchange); }

private:
    using Exchanges = std::vector<std::shared_ptr<URLSessionExchange>>;

    // Adds the exchange and claims running_ under one lock. As run() gives running_ up under the
    // same lock, and only with both lists empty, an exchange is either seen by the current thread
    // or starts a new one.
    void enqueue(Exchanges& list, const std::shared_ptr<URLSessionExchange>& exchange) {
        bool spawn = false;
        {
            std::lock_guard lock(mutex_);
            list.push_back(exchange);
            spawn = !running_;
            running_ = true;
        }
        if (!spawn) {
            // Makes curl_multi_poll() return early. A wake-up sent before the poll begins is not
            // lost: the next poll returns at once.
            curl_multi_wakeup(multi_);
            return;
        }
        try {
            // Detached: the worker is never destroyed, and the thread ends by itself when idle.
            std::thread([this] { run(); }).detach();
        } catch (const std::system_error& error) {
            // Other callers may have seen running_ as true and queued exchanges meanwhile, so the
            // whole start list is failed, not just this exchange. The lists are emptied under the
            // lock, but fail() is called outside it, as the mutex is not recursive.
            Exchanges starts;
            {
                std::lock_guard lock(mutex_);
                running_ = false;
                starts.swap(starts_);
                cancels_.clear();
            }
            for (auto& waiting : starts)
                waiting->fail(
                    URLError(Code::unknown, waiting->url(), std::string("no worker thread: ") + error.what()));
        }
    }

    // Each round takes the queued work, lets libcurl act, hands out results, applies the time
    // limits and then sleeps in poll().
    void run() {
        Exchanges starts;
        Exchanges cancels;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                // The local lists are empty here, so the swap takes the queued exchanges and
                // leaves empty lists behind. The lock is held only briefly and not during
                // transfers.
                starts.swap(starts_);
                cancels.swap(cancels_);
                if (starts.empty() && cancels.empty() && active_.empty()) {
                    running_ = false;
                    return;
                }
            }
            for (auto& exchange : starts)
                if (!exchange->isFinished()) add(exchange);
            starts.clear();
            // Cancels come after starts, so an exchange found in both lists is added and then
            // removed, not left running. Erasing destroys the Transfer, which stops it and deletes
            // a partial file; no answer is sent from here. An exchange that is no longer active is
            // simply not found.
            for (auto& exchange : cancels) active_.erase(exchange.get());
            cancels.clear();

            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left))
                if (message->msg == CURLMSG_DONE) done(message->easy_handle, message->data.result);
            // Comes after the finished transfers are handed out, so one that completed in this
            // round is not reported as timed out.
            expire(Clock::now());
            // Goes back to the check at the top, which ends the thread if nothing new is queued,
            // instead of sleeping first.
            if (active_.empty()) continue;

            poll();
        }
    }

    // Sleeps until there is network activity, a wake-up or the nearest time limit, at most one
    // second. If libcurl asks for 250 ms and a deadline is 400 ms away, the wait is 250 ms.
    void poll() {
        long wait = 1000;
        long curlTimeout = -1;
        curl_multi_timeout(multi_, &curlTimeout);
        if (curlTimeout >= 0) wait = std::min(wait, curlTimeout);
        Clock::time_point now = Clock::now();
        for (const auto& [key, transfer] : active_) {
            // Rounded up: with 0.4 ms left, rounding down would give a wait of 0 and spin until
            // the deadline passed. A deadline already behind gives 0.
            auto until = std::chrono::ceil<std::chrono::milliseconds>(transfer->deadline() - now).count();
            wait = std::min<long>(wait, std::max<long>(0, until));
        }
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait), nullptr);
    }

    // Builds a Transfer step by step. Until it is stored in active_ the local pointer owns it, so
    // a refusal at any step releases exactly what exists by then.
    void add(const std::shared_ptr<URLSessionExchange>& exchange) {
        auto transfer = std::make_unique<Transfer>();
        // What was made is undone before the answer goes out.
        auto refuse = [&](Code code, std::string reason) {
            transfer.reset();
            exchange->fail(URLError(code, exchange->url(), std::move(reason)));
        };
        transfer->multi = multi_;
        transfer->exchange = exchange;
        transfer->bodyLimit = static_cast<std::uint64_t>(exchange->maximumBodyLength());
        transfer->easy = curl_easy_init();
        if (!transfer->easy) return refuse(Code::unknown, "libcurl could not make a transfer");
        if (exchange->kind() == URLSessionTask::Kind::download) {
            transfer->file = URLSessionExchange::createDownloadFile(transfer->filePath);
            // The error text is made before refuse() runs, so the cleanup cannot change errno
            // first.
            if (!transfer->file) return refuse(Code::cannotCreateFile, std::strerror(errno));
        }
        if (!configure(*transfer)) return refuse(Code::unknown, "libcurl refused the request");
        // Both limits count from here, when the worker takes up the exchange, not from when it was
        // queued.
        Clock::time_point now = Clock::now();
        transfer->lastActivity = now;
        if (exchange->requestTimeout() > 0) transfer->idleLimit = seconds(exchange->requestTimeout());
        if (exchange->resourceTimeout() > 0) transfer->resourceDeadline = now + seconds(exchange->resourceTimeout());
        if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK)
            return refuse(Code::unknown, "libcurl could not start the transfer");
        transfer->added = true;
        active_.emplace(exchange.get(), std::move(transfer));
    }

    // Copies the request into libcurl options. Returns false if the URL, a protocol restriction or
    // a header line could not be set; results of the other options are not checked.
    static bool configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        const URLSessionExchange& exchange = *transfer.exchange;
        const URLRequest& request = exchange.request();
        const HTTPHeaderFields& fields = exchange.headerFields();

        bool ok = curl_easy_setopt(easy, CURLOPT_URL, exchange.url().absoluteString().c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        // Redirects have a protocol list of their own; without it a server's redirect would be
        // held to libcurl's default list instead.
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        // Lets done() get from the easy handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        // Keeps libcurl from using signals, which would affect the whole process and not just this
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maximumRedirects);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
        // Progress reports are off by default, and reportProgress() would not be called.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        // A caller who sets this field gets the body as sent, without decoding, and the body limit
        // then counts those bytes.
        if (!fields.contains("Accept-Encoding")) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

        const std::string& method = request.httpMethod;
        if (request.httpBody) {
            const Data& body = *request.httpBody;
            // The size is given explicitly because the body may contain zero bytes, at which
            // libcurl would otherwise stop.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.count()));
            const char* bytes = body.isEmpty() ? "" : reinterpret_cast<const char*>(body.data());
            // Not copied by libcurl: the bytes stay in the request, which the transfer's exchange
            // keeps alive. This option also selects POST, so another method, such as PUT, has to
            // replace the word in the request line.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bytes);
            if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        } else if (method == "HEAD") {
            // Tells libcurl to expect no body. Changing only the method word would leave it
            // waiting for the bytes that Content-Length announces.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0});
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        } else if (method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        }

        for (const auto& field : fields) {
            // "Name;" is libcurl's way to send a field with an empty value.
            std::string line = field.name;
            if (field.value.empty()) {
                line += ';';
            } else {
                line += ": ";
                line += field.value;
            }
            ok = ok && appendHeader(transfer.headers, line);
        }
        // No "Expect: 100-continue" round trip before a body.
        if (!fields.contains("Expect")) ok = ok && appendHeader(transfer.headers, "Expect:");
        // The list is not copied either; it belongs to the transfer and is freed after the easy
        // handle.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        return ok;
    }

    // The transfer is torn down (a partial file removed) before the answer goes out.
    void done(CURL* easy, CURLcode result) {
        Transfer* found = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &found);
        if (!found) return;
        // Taking the entry out first means that active_ no longer holds the exchange when its
        // answer goes out.
        auto node = active_.extract(found->exchange.get());
        if (node.empty()) return;
        std::unique_ptr<Transfer> transfer = std::move(node.mapped());
        // A reference of its own, since transfer.reset() drops the one in the transfer.
        std::shared_ptr<URLSessionExchange> exchange = transfer->exchange;
        // Checked before the result, because a refused body arrives as CURLE_WRITE_ERROR and would
        // be reported as cannotWriteToFile.
        if (transfer->tooLong) {
            // What was read (memory or a partial file) goes with the transfer.
            transfer.reset();
            exchange->fail(exchange->bodyTooLong());
            return;
        }
        if (result != CURLE_OK) {
            long systemError = 0;
            curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &systemError);
            // Copied before the reset, as the error buffer is part of the transfer. libcurl's
            // general text serves when the buffer is empty.
            std::string reason = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
            transfer.reset();
            exchange->fail(URLError(errorCode(result, systemError), exchange->url(), std::move(reason)));
            return;
        }
        auto response = makeResponse(*transfer);
        if (!transfer->file) {
            Data body = std::move(transfer->body);
            transfer.reset();
            exchange->respond(std::move(response), std::move(body));
            return;
        }
        // Cleared in the transfer so that its destructor does not close the file a second time.
        std::FILE* file = std::exchange(transfer->file, nullptr);
        // Closing writes out what is still buffered, so a full disk may show only here. filePath
        // is still set, and the reset deletes the incomplete file.
        if (std::fclose(file) != 0) {
            // Saved at once, as the cleanup may change errno.
            int error = errno;
            transfer.reset();
            exchange->fail(URLError(Code::cannotWriteToFile, exchange->url(), std::strerror(error)));
            return;
        }
        fs::path path = std::move(transfer->filePath);
        // A moved-from path need not be empty. Clearing it makes sure the destructor does not
        // delete the file that is being handed over.
        transfer->filePath.clear();
        transfer.reset();
        exchange->respondWithFile(std::move(response), std::move(path));
    }

    // Fails every transfer whose deadline has been reached. A start or cancel made in response
    // only reaches the queued lists, so active_ does not change under the loop.
    void expire(Clock::time_point now) {
        for (auto it = active_.begin(); it != active_.end();) {
            if (it->second->deadline() > now) {
                ++it;
                continue;
            }
            std::unique_ptr<Transfer> transfer = std::move(it->second);
            it = active_.erase(it);
            // If the resource deadline is still ahead, the idle limit must have run out. When both
            // have passed, the resource limit is the one reported.
            bool idle = transfer->resourceDeadline > now;
            std::shared_ptr<URLSessionExchange> exchange = transfer->exchange;
            transfer.reset();
            exchange->fail(URLError(Code::timedOut, exchange->url(),
                                    idle ? "no progress within the request's time limit"
                                         : "the transfer took longer than the session's time limit"));
        }
    }

    // Other threads may only use it for curl_multi_wakeup(); the remaining calls belong to the
    // worker thread.
    CURLM* multi_ = nullptr;
    // Guards running_, starts_ and cancels_.
    std::mutex mutex_;
    bool running_ = false;  // a thread runs run()
    Exchanges starts_;
    Exchanges cancels_;
    // Only the thread running run() touches these.
    std::unordered_map<const URLSessionExchange*, std::unique_ptr<Transfer>> active_;
};

const std::shared_ptr<URLSessionCurlTransport>& URLSessionCurlTransport::shared() {
    // Never destroyed: its worker thread may outlive every other object.
    static const auto* transport = new std::shared_ptr<URLSessionCurlTransport>(new URLSessionCurlTransport());
    return *transport;
}

// The worker is never deleted, because its detached thread keeps using it.
URLSessionCurlTransport::URLSessionCurlTransport() : worker_(*new Worker()) {}

// Returns without waiting for the transfer; the answer reaches the exchange later, normally from
// the worker thread.
void URLSessionCurlTransport::start(const std::shared_ptr<URLSessionExchange>& exchange) { worker_.start(exchange); }

void URLSessionCurlTransport::cancel(const std::shared_ptr<URLSessionExchange>& exchange) { worker_.cancel(exchange); }

// Maps a libcurl result to the URL error code; results without a case become unknown. systemError
// matters only for a failed connection.
URLError::Code URLSessionCurlTransport::errorCode(int curlCode, long systemError) {
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK: return Code::unknown;
    case CURLE_UNSUPPORTED_PROTOCOL: return Code::unsupportedURL;
    case CURLE_URL_MALFORMAT: return Code::badURL;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST: return Code::cannotFindHost;
    case CURLE_COULDNT_CONNECT:
        // ENETUNREACH, for instance, gives notConnectedToInternet, while ECONNREFUSED gives
        // cannotConnectToHost.
        return systemError == ENETUNREACH || systemError == ENETDOWN ? Code::notConnectedToInternet
                                                                      : Code::cannotConnectToHost;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP3: return Code::badServerResponse;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_HTTP2_STREAM: return Code::networkConnectionLost;
    // Reached when the download file did not take all the bytes; a body over the limit is handled
    // earlier, in done().
    case CURLE_WRITE_ERROR: return Code::cannotWriteToFile;
    case CURLE_OPERATION_TIMEDOUT: return Code::timedOut;
    case CURLE_TOO_MANY_REDIRECTS: return Code::httpTooManyRedirects;
    case CURLE_BAD_CONTENT_ENCODING: return Code::cannotDecodeContentData;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return Code::serverCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED: return Code::secureConnectionFailed;
    case CURLE_SSL_CLIENTCERT: return Code::clientCertificateRejected;
    case CURLE_ABORTED_BY_CALLBACK: return Code::cancelled;
    default: return Code::unknown;
    }
}

} // namespace Foundation
