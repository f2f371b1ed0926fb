/*
 * Turns a fetch's two callbacks into a list that a test can read later. success() and failure()
 * each hand out a closure that keeps the recorder alive and appends one Call. Readers get copies
 * made under the same mutex, so a test may poll while handlers run on another thread.
 */
#pragma once

#include "Outside/Picturebox/ImageControllerProtocol.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Records every call of one fetch's handlers, with the thread it came on.
class FetchRecorder : public std::enable_shared_from_this<FetchRecorder> {
public:
    struct Call {
        UIKit::UIImageRef image;
        bool isFinal = false;
        std::optional<Picturebox::ImageControllerError> error;
        bool onMainThread = false;
    };

    // The recorder must already be owned by a shared_ptr, or shared_from_this() throws.
    Picturebox::ImageControllerProtocol::SuccessHandler success() {
        return [self = shared_from_this()](UIKit::UIImageRef image, bool isFinal) {
            self->add(Call{std::move(image), isFinal, std::nullopt, Dispatch::isMainThread()});
        };
    }
    Picturebox::ImageControllerProtocol::FailureHandler failure() {
        return [self = shared_from_this()](Picturebox::ImageControllerError error) {
            self->add(Call{nullptr, false, std::move(error), Dispatch::isMainThread()});
        };
    }

    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return calls_.size();
    }
    // The one call; fails the test through the caller's checks when there is not exactly one.
    Call only() const {
        std::lock_guard lock(mutex_);
        // With no call or several, the result has neither image nor error, so a check that needs
        // one of them fails.
        return calls_.size() == 1 ? calls_.front() : Call{};
    }

private:
    void add(Call call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};
