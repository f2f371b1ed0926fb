#include "Platform/Foundation/Notifications/NotificationCenter.hpp"

#include <algorithm>
#include <atomic>

namespace Foundation {

namespace detail {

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
    // Deliveries of this registration running now, on any thread.
    std::atomic<std::uint32_t> running{0};

    bool isExpired() const { return isWeak && lifetime.expired(); }
};

// A delivery on a thread's stack; each links to the one it runs inside of.
struct NotificationDelivery {
    const NotificationRegistration* registration;
    const NotificationDelivery* outer;
};

// A thread waiting in a removal: the deliveries on its stack and the registration it waits for.
struct NotificationRemovalWait {
    const NotificationDelivery* deliveries;
    const NotificationRegistration* target;
};

} // namespace detail

using detail::NotificationDelivery;
using detail::NotificationRegistration;
using detail::NotificationRemovalWait;

namespace {

thread_local const NotificationDelivery* innermostDelivery = nullptr;

// The removals waiting while deliveries are on their thread's stack. Process-wide: a block may
// remove an observer of another centre.
struct RemovalWaits {
    std::mutex mutex;
    std::vector<const NotificationRemovalWait*> waiting;
};

RemovalWaits& removalWaits() {
    static RemovalWaits waits;
    return waits;
}

std::uint32_t deliveriesOf(const NotificationRegistration* registration, const NotificationDelivery* chain) {
    std::uint32_t count = 0;
    for (; chain != nullptr; chain = chain->outer) count += chain->registration == registration ? 1 : 0;
    return count;
}

void runDelivery(NotificationRegistration& registration, const Notification& notification) {
    // Counted before the removed flag is read, and a removal sets the flag before it reads the
    // count: either this delivery sees the removal or the removal sees this delivery.
    registration.running.fetch_add(1);
    struct Finish {
        NotificationRegistration& registration;
        NotificationDelivery delivery;
        ~Finish() {
            innermostDelivery = delivery.outer;
            registration.running.fetch_sub(1);
            if (registration.removed.load()) registration.running.notify_all();
        }
    } finish{registration, {&registration, innermostDelivery}};
    if (registration.removed.load()) return;
    innermostDelivery = &finish.delivery;
    registration.block(notification);
}

void awaitRunning(const NotificationRegistration& registration, std::uint32_t allowed) {
    for (std::uint32_t now = registration.running.load(); now > allowed; now = registration.running.load())
        registration.running.wait(now);
}

// Returns once no delivery of the (removed) registration runs but those that may not be waited
// for: the calling thread's own, and those of threads waiting, directly or through other
// waiting threads, for a delivery on the calling thread.
void waitForDeliveries(const NotificationRegistration& registration) {
    const NotificationDelivery* mine = innermostDelivery;
    std::uint32_t allowed = deliveriesOf(&registration, mine);
    if (registration.running.load() <= allowed) return;
    if (mine == nullptr) {
        // Nobody can be waiting for this thread.
        awaitRunning(registration, allowed);
        return;
    }
    RemovalWaits& waits = removalWaits();
    const NotificationRemovalWait self{mine, &registration};
    {
        std::lock_guard lock(waits.mutex);
        std::vector<const NotificationRemovalWait*> waitingForMe;
        auto waitsFor = [](const NotificationRemovalWait* waiter, const NotificationDelivery* chain) {
            return deliveriesOf(waiter->target, chain) > 0;
        };
        for (bool grew = true; grew;) {
            grew = false;
            for (const NotificationRemovalWait* waiter : waits.waiting) {
                if (std::find(waitingForMe.begin(), waitingForMe.end(), waiter) != waitingForMe.end()) continue;
                const bool found = waitsFor(waiter, mine) ||
                                   std::any_of(waitingForMe.begin(), waitingForMe.end(), [&](const NotificationRemovalWait* other) {
                                       return waitsFor(waiter, other->deliveries);
                                   });
                if (found) {
                    waitingForMe.push_back(waiter);
                    grew = true;
                }
            }
        }
        // Those threads stay where they are until this one goes on, so the number is fixed.
        for (const NotificationRemovalWait* waiter : waitingForMe) allowed += deliveriesOf(&registration, waiter->deliveries);
        waits.waiting.push_back(&self);
    }
    awaitRunning(registration, allowed);
    std::lock_guard lock(waits.mutex);
    waits.waiting.erase(std::find(waits.waiting.begin(), waits.waiting.end(), &self));
}

} // namespace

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
    registration->sequence = nextSequence_++;
    std::shared_ptr<const List>& slot = registration->name ? byName_[registration->name->rawValue] : anyName_;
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
    if (list->empty() && entry != byName_.end()) byName_.erase(entry);
    else *slot = list->empty() ? nullptr : std::move(list);
}

void NotificationCenter::removeObserver(const std::shared_ptr<NotificationObserver>& handle) {
    if (!handle) return;
    const RegistrationPointer registration = handle->registration_.lock();
    if (!registration || registration->center != this) return;
    if (!registration->removed.exchange(true)) erase(*registration);
    // Also when another thread removed it first: this call too returns only once it stopped.
    waitForDeliveries(*registration);
}

namespace {

// Drops the registrations the predicate picks, marking them removed; empty lists go away.
template <class Map, class Predicate>
void filterAll(Map& byName, std::shared_ptr<const std::vector<std::shared_ptr<NotificationRegistration>>>& anyName,
               Predicate picks, std::vector<std::shared_ptr<NotificationRegistration>>* removed = nullptr) {
    using List = std::vector<std::shared_ptr<NotificationRegistration>>;
    auto filter = [&](std::shared_ptr<const List>& slot) {
        if (!slot) return;
        bool changed = false;
        for (const auto& registration : *slot) changed = changed || picks(*registration);
        if (!changed) return;
        auto list = std::make_shared<List>();
        for (const auto& registration : *slot) {
            if (picks(*registration)) {
                registration->removed.store(true);
                if (removed != nullptr) removed->push_back(registration);
            } else {
                list->push_back(registration);
            }
        }
        slot = list->empty() ? nullptr : std::move(list);
    };
    for (auto entry = byName.begin(); entry != byName.end();) {
        filter(entry->second);
        entry = entry->second ? std::next(entry) : byName.erase(entry);
    }
    filter(anyName);
}

} // namespace

void NotificationCenter::removeObserver(ObjectIdentity observer) {
    if (!observer) return;
    std::vector<RegistrationPointer> removed;
    {
        std::lock_guard lock(mutex_);
        filterAll(
            byName_, anyName_,
            [observer](const NotificationRegistration& registration) {
                return registration.isWeak && registration.observer == observer;
            },
            &removed);
    }
    for (const RegistrationPointer& registration : removed) waitForDeliveries(*registration);
}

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
        any = anyName_;
    }
    if (!named && !any) return;

    const ObjectIdentity sender = notification.objectIdentity();
    std::shared_ptr<const Notification> queued;
    bool sawExpired = false;
    auto deliver = [&](const RegistrationPointer& registration) {
        if (registration->removed.load(std::memory_order_acquire)) return;
        if (registration->object && registration->object != sender) return;
        if (registration->isExpired()) {
            sawExpired = true;
            return;
        }
        if (!registration->queue) {
            runDelivery(*registration, notification);
            return;
        }
        // One copy of the notification for all queued deliveries of this post.
        if (!queued) queued = std::make_shared<const Notification>(notification);
        registration->queue->async([registration, queued] { runDelivery(*registration, *queued); });
    };

    // Both lists are in registration order; merge them so observers run in that order overall.
    static const List none;
    const List& first = named ? *named : none;
    const List& second = any ? *any : none;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < first.size() || j < second.size()) {
        if (j >= second.size() || (i < first.size() && first[i]->sequence < second[j]->sequence)) deliver(first[i++]);
        else deliver(second[j++]);
    }
    if (sawExpired) eraseExpired();
}

} // namespace Foundation
