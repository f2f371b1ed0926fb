/*
 * Turns asynchronous completions into values a test thread can wait for and inspect. A recorder
 * makes completion handlers that pack their arguments into a result and add it to a mutex-guarded
 * list, which wakes waiting threads; the test then calls waitFor(), first() or results().
 * Downloaded files are examined inside the handler, because they may be gone once it returns.
 */
#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"
#include "Platform/Foundation/URLSession/URLSessionDownloadTask.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// What one completion handler call received.
struct URLSessionTestResult {
    std::optional<Foundation::Data> data;
    // Only the path is kept; after the handler the file behind it may no longer exist.
    std::optional<Foundation::URL> location;
    bool locationExisted = false;
    std::optional<std::string> fileContents;  // the downloaded file, read inside the handler
    std::shared_ptr<const Foundation::URLResponse> response;
    Base::AnyError error;
    // Filled in by State::add(), not by the handlers.
    bool onDelegateQueue = false;

    // Null when there is no response or when it isn't an HTTP one, so check before dereferencing
    // after a failed task.
    std::shared_ptr<const Foundation::HTTPURLResponse> http() const {
        return std::dynamic_pointer_cast<const Foundation::HTTPURLResponse>(response);
    }
    // Returns nullopt both when there was no error and when the error is of another type. To prove
    // success, look at error itself.
    std::optional<Foundation::URLError::Code> errorCode() const {
        if (auto* urlError = dynamic_cast<const Foundation::URLError*>(error.get())) return urlError->code();
        return std::nullopt;
    }
    // Missing data and data of length zero both give an empty string.
    std::string body() const { return data ? std::string(data->stringView()) : std::string(); }
};

// Collects completions (from the delegate queue) for a test thread to wait on. Handlers share its
// state, so a late one after a failed wait does no harm.
class URLSessionTestRecorder {
public:
    // Pass the delegate queue of the session under test, otherwise onDelegateQueue is false for
    // its completions.
    explicit URLSessionTestRecorder(Dispatch::DispatchQueue queue)
        : state_(std::make_shared<State>(std::move(queue))) {}

    Foundation::URLSessionDataTask::CompletionHandler dataHandler() const {
        return [state = state_](std::optional<Foundation::Data> data,
                                std::shared_ptr<const Foundation::URLResponse> response, Base::AnyError error) {
            URLSessionTestResult result;
            result.data = std::move(data);
            result.response = std::move(response);
            result.error = std::move(error);
            state->add(std::move(result));
        };
    }

    // `inside` runs in the handler, after the file was read.
    Foundation::URLSessionDownloadTask::CompletionHandler downloadHandler(
        std::function<void(const Foundation::URL&)> inside = nullptr) const {
        return [state = state_, inside](std::optional<Foundation::URL> location,
                                        std::shared_ptr<const Foundation::URLResponse> response, Base::AnyError error) {
            URLSessionTestResult result;
            if (location) {
                std::filesystem::path path = location->path();
                result.locationExisted = std::filesystem::exists(path);
                if (result.locationExisted) result.fileContents = readFile(path);
                // Runs before the result is added, so a waiting test thread can't go on until it
                // has finished.
                if (inside) inside(*location);
            }
            // Moved only now, because the file check and the callback above still use it.
            result.location = std::move(location);
            result.response = std::move(response);
            result.error = std::move(error);
            state->add(std::move(result));
        };
    }

    // Waits for at least count results. The predicate is tested first, so completions that came
    // before the call count too. Returns false on timeout and records no test failure itself.
    bool waitFor(std::size_t count, std::chrono::seconds timeout = std::chrono::seconds(10)) const {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, timeout, [&] { return state_->results.size() >= count; });
    }
    std::vector<URLSessionTestResult> results() const {
        std::lock_guard lock(state_->mutex);
        // Returns a copy made under the lock, so handlers that finish later don't change what the
        // caller holds.
        return state_->results;
    }
    // The first result, after waiting for it (an empty one when none came).
    URLSessionTestResult first() const {
        if (!waitFor(1)) {
            ADD_FAILURE() << "no completion within the time limit";
            return {};
        }
        // waitFor() has released the mutex by now, so locking again can't deadlock. Results are
        // never removed, so the front element is still there.
        std::lock_guard lock(state_->mutex);
        return state_->results.front();
    }

    // Reads in binary mode, in blocks of up to 65536 bytes. A file that can't be opened gives an
    // empty string, the same as an empty file.
    static std::string readFile(const std::filesystem::path& path) {
        std::string contents;
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            char buffer[65536];
            std::size_t read = 0;
            while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, read);
            std::fclose(file);
        }
        return contents;
    }

private:
    struct State {
        explicit State(Dispatch::DispatchQueue queue_) : queue(std::move(queue_)) {}

        void add(URLSessionTestResult result) {
            // Has to be asked here, on the thread that runs the handler; on the test thread the
            // answer would be about the wrong thread.
            result.onDelegateQueue = queue.isCurrent();
            {
                std::lock_guard lock(mutex);
                results.push_back(std::move(result));
            }
            // Notified after the lock is released, so a woken thread doesn't immediately block on
            // the mutex.
            changed.notify_all();
        }

        Dispatch::DispatchQueue queue;
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<URLSessionTestResult> results;
    };

    std::shared_ptr<State> state_;
};
