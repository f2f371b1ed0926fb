#pragma once

#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Outside/Storehold/RecentlySavedRecipesDataStoreProtocol.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

namespace Storehold::Testing {

// A recording recently-saved-recipes store for tests: every write is kept, in order, as one Call
// (failed ones included); with a failure set, writes throw it after recording. It keeps no list:
// reads give what the test set. Observers hear only what the test reports.
class FakeRecentlySavedRecipesDataStore final : public RecentlySavedRecipesDataStoreProtocol {
public:
    struct Replace {
        std::vector<Entityset::Bookmark> bookmarks;
        bool operator==(const Replace&) const = default;
    };
    struct Add {
        std::vector<Entityset::Bookmark> bookmarks;
        bool operator==(const Add&) const = default;
    };
    struct Remove {
        std::int64_t recipeId;
        bool operator==(const Remove&) const = default;
    };
    using Call = std::variant<Replace, Add, Remove>;

    void setWriteFailure(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        failure_ = std::move(failure);
    }
    // Runs inside each write, before it is recorded; a test uses it to see what ran before.
    void setOnWrite(std::function<void()> onWrite) {
        std::lock_guard lock(mutex_);
        onWrite_ = std::move(onWrite);
    }
    void setRecentlySavedRecipes(ResultsCollection<Entityset::Bookmark> bookmarks) {
        std::lock_guard lock(mutex_);
        bookmarks_ = std::move(bookmarks);
    }

    ResultsCollection<Entityset::Bookmark> recentlySavedRecipes() override {
        std::lock_guard lock(mutex_);
        return bookmarks_;
    }
    std::shared_ptr<HandlerToken> observeRecentlySavedRecipes(Handler handler) override {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
        return std::make_shared<AnyHandlerToken>([] {});
    }

    void replaceRecentlySavedRecipes(const std::vector<Entityset::Bookmark>& bookmarks) override {
        record(Replace{bookmarks});
    }
    void addRecentlySavedRecipes(const std::vector<Entityset::Bookmark>& bookmarks) override { record(Add{bookmarks}); }
    void removeRecentlySavedRecipe(std::int64_t recipeId) override { record(Remove{recipeId}); }

    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<Handler> handlers() const {
        std::lock_guard lock(mutex_);
        return handlers_;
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
    std::vector<Handler> handlers_;
    ResultsCollection<Entityset::Bookmark> bookmarks_;
    std::exception_ptr failure_;
    std::function<void()> onWrite_;
};

} // namespace Storehold::Testing
