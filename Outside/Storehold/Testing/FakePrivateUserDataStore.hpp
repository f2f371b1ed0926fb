#pragma once

#include "Outside/Storehold/PrivateUserDataStoreType.hpp"

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace Storehold::Testing {

// An in-memory private-user store for tests of the code that uses one. privateUsers() answers a
// fixed collection that the test sets, and storePrivateUser() puts the user first in it (replacing
// the element of the same id), as the real store orders its records. Observers hear only what the
// test reports, synchronously; the fake reports nothing by itself.
class FakePrivateUserDataStore final : public PrivateUserDataStoreType {
public:
    using Element = ResultsCollection<Entityset::PrivateUser>::Element;
    using Change = ResultsCollectionChange<Entityset::PrivateUser>;

    FakePrivateUserDataStore() = default;

    void setElements(std::vector<Element> elements);
    std::vector<Element> elements() const;

    ResultsCollection<Entityset::PrivateUser> privateUsers() override;
    std::shared_ptr<HandlerToken> observePrivateUsers(Handler handler) override;

    // Records the user and, unless a failure is set, stores it; with a failure set, throws it.
    void storePrivateUser(const Entityset::PrivateUser& user) override;
    void setStoreFailure(std::exception_ptr failure);
    // Every user handed to storePrivateUser, failed calls included, in order.
    std::vector<Entityset::PrivateUser> storeCalls() const;

    void userDidSaveRecipe() override;
    void userDidRemoveSavedRecipe() override;
    int savedRecipeNotices() const;
    int removedRecipeNotices() const;

    // Calls every observer whose token is still valid, in registration order, on this thread.
    void report(const Change& change);
    std::size_t observerCount() const;

private:
    struct Observer {
        Handler handler;
        bool active = true;
    };
    // Shared with the tokens, which may outlive the fake.
    struct Observers {
        std::mutex mutex;
        std::vector<std::shared_ptr<Observer>> list;
    };

    mutable std::mutex mutex_;
    std::vector<Element> elements_;
    const std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
    std::vector<Entityset::PrivateUser> storeCalls_;
    std::exception_ptr storeFailure_;
    int savedNotices_ = 0;
    int removedNotices_ = 0;
};

} // namespace Storehold::Testing
