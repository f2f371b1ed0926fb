/*
 * Keeps observer registrations in lists that are replaced rather than modified, one per
 * notification name plus one for observers of every name, and delivers posts to them. Adding and
 * removing build a new list under the mutex; post copies the list pointers under the mutex and
 * walks them unlocked, so a block may call back into the centre. The removed flag on each
 * registration lets a post that still holds an older list skip what was removed since.
 */
#include "Platform/Foundation/NotificationCenter.hpp"

#include <atomic>

namespace Foundation {

namespace detail {

// Shared by the lists, the snapshots of running posts and queued deliveries, so it can outlive its
// removal from the centre. After insert only the removed flag changes, which is why the other
// fields are read without the lock.
struct NotificationRegistration {
    const NotificationCenter* center = nullptr;
    std::uint64_t sequence = 0;
    std::optional<NotificationName> name;
    ObjectIdentity object;
    std::optional<Dispatch::DispatchQueue> queue;
    NotificationCenter::Block block;
    // Selector observers only: whose registration it is, and whether that object still lives.
    ObjectIdentity observer;
    std::weak_ptr<void> lifetime;
    bool isWeak = false;
    std::atomic<bool> removed{false};

    // The isWeak test is needed because an empty weak_ptr also reports expired, which would make
    // every block observer look dead.
    bool isExpired() const { return isWeak && lifetime.expired(); }
};

} // namespace detail

using detail::NotificationRegistration;

NotificationCenter::NotificationCenter() = default;

NotificationCenter::~NotificationCenter() = default;

const std::shared_ptr<NotificationCenter>& NotificationCenter::default_() {
    static const std::shared_ptr<NotificationCenter> center = std::make_shared<NotificationCenter>();
    return center;
}

std::shared_ptr<NotificationObserver> NotificationCenter::addObserver(std::optional<NotificationName> name,
                                                                    ObjectIdentity object,
                                                                    std::optional<Dispatch::DispatchQueue> queue,
                                                                    Block block) {
    auto registration = std::make_shared<NotificationRegistration>();
    registration->center = this;
    registration->name = std::move(name);
    registration->object = object;
    registration->queue = std::move(queue);
    registration->block = std::move(block);
    insert(registration);
    return std::make_shared<NotificationObserver>(registration);
}

void NotificationCenter::addWeakObserver(ObjectIdentity observer, std::weak_ptr<void> lifetime, Block block,
                                         std::optional<NotificationName> name, ObjectIdentity object) {
    auto registration = std::make_shared<NotificationRegistration>();
    registration->center = this;
    registration->name = std::move(name);
    registration->object = object;
    registration->block = std::move(block);
    registration->observer = observer;
    registration->lifetime = std::move(lifetime);
    registration->isWeak = true;
    insert(registration);
}

void NotificationCenter::insert(const RegistrationPointer& registration) {
    std::lock_guard lock(mutex_);
    // Numbered under the same lock that appends, so each list stays sorted by sequence, which the
    // merge in post relies on.
    registration->sequence = nextSequence_++;
    std::shared_ptr<const List>& slot = registration->name ? byName_[registration->name->rawValue] : anyName_;
    // Copied even for a single addition, because a post may be walking the old list without the
    // lock. The slot is null for a name seen for the first time.
    auto list = slot ? std::make_shared<List>(*slot) : std::make_shared<List>();
    list->push_back(registration);
    slot = std::move(list);
}

void NotificationCenter::erase(const NotificationRegistration& registration) {
    std::lock_guard lock(mutex_);
    std::shared_ptr<const List>* slot = &anyName_;
    auto entry = byName_.end();
    if (registration.name) {
        entry = byName_.find(std::string_view(registration.name->rawValue));
        if (entry == byName_.end()) return;
        slot = &entry->second;
    }
    if (!*slot) return;
    auto list = std::make_shared<List>();
    list->reserve((*slot)->size());
    for (const RegistrationPointer& other : **slot)
        if (other.get() != &registration) list->push_back(other);
    // The last observer of a name takes the map entry with it, while the any-name slot becomes
    // null, which insert and post treat as empty.
    if (list->empty() && entry != byName_.end()) byName_.erase(entry);
    else *slot = list->empty() ? nullptr : std::move(list);
}

void NotificationCenter::removeObserver(const std::shared_ptr<NotificationObserver>& handle) {
    if (!handle) return;
    const RegistrationPointer registration = handle->registration_.lock();
    if (!registration || registration->center != this) return;
    // The exchange lets just one of several concurrent calls go on to erase. The flag is set
    // before the list changes, so posts already under way skip the registration too.
    if (registration->removed.exchange(true)) return;
    erase(*registration);
}

namespace {

// Drops the registrations the predicate picks, marking them removed; empty lists go away.
template <class Map, class Predicate>
void filterAll(Map& byName, std::shared_ptr<const std::vector<std::shared_ptr<NotificationRegistration>>>& anyName,
               Predicate picks) {
    using List = std::vector<std::shared_ptr<NotificationRegistration>>;
    auto filter = [&](std::shared_ptr<const List>& slot) {
        if (!slot) return;
        bool changed = false;
        // Looks for a match before building anything, so a list without one stays as it is.
        for (const auto& registration : *slot) changed = changed || picks(*registration);
        if (!changed) return;
        auto list = std::make_shared<List>();
        for (const auto& registration : *slot) {
            // The predicate runs a second time here. An observer that expired since the first pass
            // is dropped as well, and expiry never reverts, so nothing picked earlier is kept.
            if (picks(*registration)) registration->removed.store(true);
            else list->push_back(registration);
        }
        slot = list->empty() ? nullptr : std::move(list);
    };
    for (auto entry = byName.begin(); entry != byName.end();) {
        filter(entry->second);
        // The filter leaves null in a slot it emptied; erase then returns the next entry, which
        // keeps the iteration valid.
        entry = entry->second ? std::next(entry) : byName.erase(entry);
    }
    filter(anyName);
}

} // namespace

void NotificationCenter::removeObserver(ObjectIdentity observer) {
    if (!observer) return;
    std::lock_guard lock(mutex_);
    filterAll(byName_, anyName_, [observer](const NotificationRegistration& registration) {
        // Block registrations carry no observer identity and are left alone; they end through
        // their handle.
        return registration.isWeak && registration.observer == observer;
    });
}

// Takes the mutex itself, so it must not be called with the lock held.
void NotificationCenter::eraseExpired() {
    std::lock_guard lock(mutex_);
    filterAll(byName_, anyName_, [](const NotificationRegistration& registration) { return registration.isExpired(); });
}

void NotificationCenter::post(const Notification& notification) {
    std::shared_ptr<const List> named;
    std::shared_ptr<const List> any;
    {
        std::lock_guard lock(mutex_);
        if (auto entry = byName_.find(std::string_view(notification.name().rawValue)); entry != byName_.end())
            named = entry->second;
        // From here on the post works on its snapshot: an observer added later is not in it, and
        // one removed later is caught by its flag.
        any = anyName_;
    }
    if (!named && !any) return;

    const ObjectIdentity sender = notification.objectIdentity();
    std::shared_ptr<const Notification> queued;
    bool sawExpired = false;
    auto deliver = [&](const RegistrationPointer& registration) {
        if (registration->removed.load(std::memory_order_acquire)) return;
        // A registration with a null object accepts every sender, including none.
        if (registration->object && registration->object != sender) return;
        if (registration->isExpired()) {
            sawExpired = true;
            return;
        }
        if (!registration->queue) {
            registration->block(notification);
            return;
        }
        // One copy of the notification for all queued deliveries of this post.
        if (!queued) queued = std::make_shared<const Notification>(notification);
        // The closure owns both the registration and the copy, since the poster's notification may
        // be gone when the queue gets to it. The flag is read again because the removal may come
        // while the delivery waits.
        registration->queue->async([registration, queued] {
            if (!registration->removed.load(std::memory_order_acquire)) registration->block(*queued);
        });
    };

    // Both lists are in registration order; merge them so observers run in that order overall.
    static const List none;
    const List& first = named ? *named : none;
    const List& second = any ? *any : none;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() || j < second.size()) {
        // The lower sequence goes first, and an exhausted list yields to the other: named 0, 3 and
        // any-name 1, 2 are delivered as 0, 1, 2, 3.
        if (j >= second.size() || (i < first.size() && first[i]->sequence < second[j]->sequence)) deliver(first[i++]);
        else deliver(second[j++]);
    }
    // Expired registrations are only noted during the walk and swept once at its end, so a post
    // that meets none pays no second lock.
    if (sawExpired) eraseExpired();
}

} // namespace Foundation
