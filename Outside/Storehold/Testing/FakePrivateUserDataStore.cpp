/*
 * Holds a list of elements in memory, a log of the users handed in and two counters for the recipe
 * notices. mutex_ guards this data, while the observer list and its active flags have a mutex of
 * their own, shared with the tokens; no method here takes both at once. Storing a user changes the
 * list but calls no observer.
 */
#include "Outside/Storehold/Testing/FakePrivateUserDataStore.hpp"

#include "Outside/Storehold/AnyHandlerToken.hpp"

#include <algorithm>

namespace Storehold::Testing {

void FakePrivateUserDataStore::setElements(std::vector<Element> elements) {
    std::lock_guard lock(mutex_);
    elements_ = std::move(elements);
}

std::vector<FakePrivateUserDataStore::Element> FakePrivateUserDataStore::elements() const {
    std::lock_guard lock(mutex_);
    return elements_;
}

ResultsCollection<Entityset::PrivateUser> FakePrivateUserDataStore::privateUsers() {
    // elements() returns a copy made under the lock, so later stores do not change a collection
    // already handed out.
    return ResultsCollection<Entityset::PrivateUser>(elements());
}

std::shared_ptr<HandlerToken> FakePrivateUserDataStore::observePrivateUsers(Handler handler) {
    auto observer = std::make_shared<Observer>(Observer{std::move(handler)});
    {
        std::lock_guard lock(observers_->mutex);
        observers_->list.push_back(observer);
    }
    return std::make_shared<AnyHandlerToken>(
        [weakObservers = std::weak_ptr<Observers>(observers_), weakObserver = std::weak_ptr<Observer>(observer)] {
            auto observers = weakObservers.lock();
            auto registered = weakObserver.lock();
            // Nothing is left to do when the fake is gone or the observer was already removed and
            // released.
            if (!observers || !registered) return;
            std::lock_guard lock(observers->mutex);
            // Erasing alone would not silence the observer in a report() under way, which walks
            // its own copy of the list.
            registered->active = false;
            std::erase(observers->list, registered);
        });
}

void FakePrivateUserDataStore::storePrivateUser(const Entityset::PrivateUser& user) {
    std::lock_guard lock(mutex_);
    storeCalls_.push_back(user);
    if (storeFailure_) std::rethrow_exception(storeFailure_);
    // Failure elements hold no user, so they are kept: storing user 7 into [5, failure, 7] gives
    // [7, 5, failure].
    std::erase_if(elements_, [&](const Element& element) {
        return element.isSuccess() && element.successValue().id == user.id;
    });
    elements_.insert(elements_.begin(), Element::success(user));
}

void FakePrivateUserDataStore::setStoreFailure(std::exception_ptr failure) {
    std::lock_guard lock(mutex_);
    storeFailure_ = std::move(failure);
}

std::vector<Entityset::PrivateUser> FakePrivateUserDataStore::storeCalls() const {
    std::lock_guard lock(mutex_);
    return storeCalls_;
}

void FakePrivateUserDataStore::userDidSaveRecipe() {
    std::lock_guard lock(mutex_);
    ++savedNotices_;
}

void FakePrivateUserDataStore::userDidRemoveSavedRecipe() {
    std::lock_guard lock(mutex_);
    ++removedNotices_;
}

int FakePrivateUserDataStore::savedRecipeNotices() const {
    std::lock_guard lock(mutex_);
    return savedNotices_;
}

int FakePrivateUserDataStore::removedRecipeNotices() const {
    std::lock_guard lock(mutex_);
    return removedNotices_;
}

void FakePrivateUserDataStore::report(const Change& change) {
    std::vector<std::shared_ptr<Observer>> observers;
    {
        std::lock_guard lock(observers_->mutex);
        observers = observers_->list;
    }
    // The flag is read anew before each call, so a handler can end a later observer within the
    // same round. Handlers run unlocked and may register observers, which are first called by the
    // next report.
    for (const auto& observer : observers) {
        bool active = false;
        {
            std::lock_guard lock(observers_->mutex);
            active = observer->active;
        }
        if (active) observer->handler(change);
    }
}

std::size_t FakePrivateUserDataStore::observerCount() const {
    std::lock_guard lock(observers_->mutex);
    return observers_->list.size();
}

} // namespace Storehold::Testing
