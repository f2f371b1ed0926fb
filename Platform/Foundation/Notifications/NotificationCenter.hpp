#pragma once

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Notifications/Notification.hpp"
#include "Platform/Foundation/Notifications/NotificationName.hpp"
#include "Platform/Foundation/Notifications/NotificationObserver.hpp"
#include "Platform/Foundation/Values/ObjectIdentity.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Foundation {

// Delivers posted notifications to the observers registered for their name (or for every name)
// and sender (or any sender). Thread-safe: post, add and remove from any thread, also from inside
// an observer. Observers run in the order they were registered. An observer added during a post
// is not called for it. Once a removal returns, the observer's block is neither called nor still
// running on any thread (a queued delivery that waits is dropped), so what it holds may be freed;
// see removeObserver for the waits this takes.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The process's centre.
    static const std::shared_ptr<NotificationCenter>& default_();

    // A block observer. name absent: every name; object null: any sender. queue absent: the block
    // runs on the posting thread, inside post; a queue: it runs there, later. The registration
    // holds the block until removeObserver.
    std::shared_ptr<NotificationObserver> addObserver(std::optional<NotificationName> name, ObjectIdentity object,
                                                     std::optional<Dispatch::DispatchQueue> queue, Block block);

    // A "selector" observer: the member function runs on the posting thread while the observer
    // exists. The observer is held weakly: once it is destroyed it is never called, and its
    // registrations go away by themselves.
    template <class T>
    void addObserver(const std::shared_ptr<T>& observer, void (T::*selector)(const Notification&),
                     std::optional<NotificationName> name, ObjectIdentity object = {}) {
        std::weak_ptr<T> weak = observer;
        addWeakObserver(ObjectIdentity(observer), weak,
                        [weak, selector](const Notification& notification) {
                            if (std::shared_ptr<T> strong = weak.lock()) ((*strong).*selector)(notification);
                        },
                        std::move(name), object);
    }
    template <class T>
    void addObserver(const std::shared_ptr<T>& observer, void (T::*selector)(), std::optional<NotificationName> name,
                     ObjectIdentity object = {}) {
        std::weak_ptr<T> weak = observer;
        addWeakObserver(ObjectIdentity(observer), weak,
                        [weak, selector](const Notification&) {
                            if (std::shared_ptr<T> strong = weak.lock()) ((*strong).*selector)();
                        },
                        std::move(name), object);
    }

    // Ends a block observer's registration. Idempotent; a registration of another centre, or a
    // null one, is ignored. Waits for deliveries of it that are running on other threads. It never
    // waits for itself: a delivery of it further up the calling thread's stack goes on when the
    // block calling this returns. Nor does it wait for a delivery on a thread that is itself
    // waiting, directly or through others, in a removal for a delivery on the calling thread:
    // such removals would otherwise wait for each other forever.
    void removeObserver(const std::shared_ptr<NotificationObserver>& registration);
    // Ends every selector registration of that observer, waiting as above.
    void removeObserver(ObjectIdentity observer);

    void post(const Notification& notification);
    void post(NotificationName name, std::optional<AnyValue::Dictionary> userInfo = std::nullopt) {
        post(Notification(std::move(name), std::move(userInfo)));
    }
    template <class T>
    void post(NotificationName name, const std::shared_ptr<T>& object,
              std::optional<AnyValue::Dictionary> userInfo = std::nullopt) {
        post(Notification(std::move(name), object, std::move(userInfo)));
    }
    void post(NotificationName name, std::nullptr_t, std::optional<AnyValue::Dictionary> userInfo = std::nullopt) {
        post(Notification(std::move(name), std::move(userInfo)));
    }

private:
    using RegistrationPointer = std::shared_ptr<detail::NotificationRegistration>;
    using List = std::vector<RegistrationPointer>;

    void addWeakObserver(ObjectIdentity observer, std::weak_ptr<void> lifetime, Block block,
                         std::optional<NotificationName> name, ObjectIdentity object);
    void insert(const RegistrationPointer& registration);
    void erase(const detail::NotificationRegistration& registration);
    void eraseExpired();

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    mutable std::mutex mutex_;
    std::uint64_t nextSequence_ = 0;
    // Copied on change and shared with posts in progress, so a post walks its snapshot unlocked.
    std::unordered_map<std::string, std::shared_ptr<const List>, StringHash, std::equal_to<>> byName_;
    std::shared_ptr<const List> anyName_;
};

} // namespace Foundation
