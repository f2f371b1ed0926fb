#pragma once

#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Outside/Storehold/CooksnapsDataStoreProtocol.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

namespace Storehold::Testing {

// A recording cooksnap store for tests: every write is kept, in order, as one Call (failed ones
// included); with a failure set, writes throw it. Observers hear only what the test reports.
class FakeCooksnapsDataStore final : public CooksnapsDataStoreProtocol {
public:
    struct StoreItems {
        std::vector<CooksnapsDataStoreItem> items;
        bool operator==(const StoreItems&) const = default;
    };
    struct StoreComment {
        Entityset::Comment comment;
        bool operator==(const StoreComment&) const = default;
    };
    struct Remove {
        std::int64_t id;
        bool operator==(const Remove&) const = default;
    };
    using Call = std::variant<StoreItems, StoreComment, Remove>;

    void setWriteFailure(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        failure_ = std::move(failure);
    }
    // Runs inside each write, before it is recorded; a test uses it to see what ran before.
    void setOnWrite(std::function<void()> onWrite) {
        std::lock_guard lock(mutex_);
        onWrite_ = std::move(onWrite);
    }

    std::shared_ptr<HandlerToken> observeCooksnaps(ChangeHandler handler) override {
        std::lock_guard lock(mutex_);
        handlers_.push_back(handler);
        auto token = std::make_shared<AnyHandlerToken>([] {});
        lastToken_ = token;
        return token;
    }

    void storeCooksnaps(const std::vector<CooksnapsDataStoreItem>& items) override { record(StoreItems{items}); }
    void storeCooksnap(const Entityset::Comment& comment) override { record(StoreComment{comment}); }
    void removeCooksnap(std::int64_t id) override { record(Remove{id}); }

    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<ChangeHandler> handlers() const {
        std::lock_guard lock(mutex_);
        return handlers_;
    }
    // The token handed out last, for identity checks.
    std::shared_ptr<HandlerToken> lastToken() const {
        std::lock_guard lock(mutex_);
        return lastToken_.lock();
    }

private:
    void record(Call call) {
        std::function<void()> onWrite;
        {
            std::lock_guard lock(mutex_);
            onWrite = onWrite_;
        }
        if (onWrite) onWrite();
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        if (failure_) std::rethrow_exception(failure_);
    }

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<ChangeHandler> handlers_;
    std::weak_ptr<HandlerToken> lastToken_;
    std::exception_ptr failure_;
    std::function<void()> onWrite_;
};

} // namespace Storehold::Testing
