/*
 * Keeps comments in a map by id and logs the write calls beside it, so a test can both feed the
 * code it exercises and check what that code wrote. Lookups answer from the map, which setStored()
 * replaces and saveComments() adds to. Writes and observers are not connected: a handler runs only
 * when the test calls report().
 */
#pragma once

#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Outside/Storehold/CommentDataStoreProtocol.hpp"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Storehold::Testing {

// An in-memory comment store for tests. It records every save and mark (failed ones included);
// with a failure set, those calls throw it and change nothing. Observers hear only what the test
// reports, synchronously.
class FakeCommentDataStore final : public CommentDataStoreProtocol {
public:
    void setStored(std::vector<Entityset::Comment> comments) {
        std::lock_guard lock(mutex_);
        stored_.clear();
        // Of several comments with the same id, the last one stays.
        for (auto& comment : comments) stored_.insert_or_assign(comment.id, std::move(comment));
    }
    void setWriteFailure(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        failure_ = std::move(failure);
    }

    std::optional<Entityset::Comment> comment(std::int64_t id) override {
        std::lock_guard lock(mutex_);
        const auto found = stored_.find(id);
        if (found == stored_.end()) return std::nullopt;
        return found->second;
    }

    std::shared_ptr<HandlerToken> observeChanges(ChangeHandler handler) override {
        auto observer = std::make_shared<ChangeHandler>(std::move(handler));
        std::lock_guard lock(mutex_);
        observers_->push_back(observer);
        // The token holds the list and the observer weakly: it keeps no handler alive, and once
        // the store is gone it finds no list and does nothing.
        return std::make_shared<AnyHandlerToken>(
            [observers = std::weak_ptr(observers_), weakObserver = std::weak_ptr(observer)] {
                if (auto list = observers.lock()) std::erase(*list, weakObserver.lock());
            });
    }

    void saveComments(const std::vector<Entityset::Comment>& comments) override {
        std::lock_guard lock(mutex_);
        saveCalls_.push_back(comments);
        if (failure_) std::rethrow_exception(failure_);
        // A save merges: with ids 1 and 2 stored, saving 2 and 3 leaves 1, the new 2 and 3.
        for (const auto& comment : comments) stored_.insert_or_assign(comment.id, comment);
    }

    void markCommentAsDeleted(std::int64_t id) override {
        std::lock_guard lock(mutex_);
        // Only the id is logged. The stored comment stays as it was, so comment(id) still returns
        // it, and an unknown id is accepted too.
        deletedMarks_.push_back(id);
        if (failure_) std::rethrow_exception(failure_);
    }

    // Calls every live observer, in registration order, on this thread.
    void report(const Changes& changes) {
        std::vector<std::shared_ptr<ChangeHandler>> observers;
        {
            std::lock_guard lock(mutex_);
            // The handlers run on a copy, after the lock is released, so they may call back into
            // the store without blocking on mutex_. An observer removed during the round is still
            // called in it.
            observers = *observers_;
        }
        for (const auto& observer : observers) (*observer)(changes);
    }

    std::vector<std::vector<Entityset::Comment>> saveCalls() const {
        std::lock_guard lock(mutex_);
        return saveCalls_;
    }
    std::vector<std::int64_t> deletedMarks() const {
        std::lock_guard lock(mutex_);
        return deletedMarks_;
    }
    std::size_t observerCount() const {
        std::lock_guard lock(mutex_);
        return observers_->size();
    }

private:
    mutable std::mutex mutex_;
    std::map<std::int64_t, Entityset::Comment> stored_;
    std::vector<std::vector<Entityset::Comment>> saveCalls_;
    std::vector<std::int64_t> deletedMarks_;
    std::exception_ptr failure_;
    std::shared_ptr<std::vector<std::shared_ptr<ChangeHandler>>> observers_ =
        std::make_shared<std::vector<std::shared_ptr<ChangeHandler>>>();
};

} // namespace Storehold::Testing
