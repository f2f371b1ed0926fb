/*
 * Records what observers of the default notification centre hear, for tests to compare afterwards.
 * The constructor registers one observer per name given, a delivery appends an Entry, and the
 * destructor takes the observers away again.
 */
#pragma once

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIKitTests {

// Keeps every notification of the given names that the default centre delivers, in order, with
// whether it came on the main thread and what `probe` read at that moment.
class NotificationLog {
public:
    struct Entry {
        std::string name;
        Foundation::Notification notification;
        bool onMainThread;
        std::string probed;
    };

    explicit NotificationLog(const std::vector<Foundation::NotificationName>& names,
                             std::function<std::string()> probe = nullptr)
        : probe_(std::move(probe)) {
        // The probe is in place before the first registration, so a notification that arrives
        // during construction can already use it. A name given twice is registered twice and
        // recorded twice.
        const auto& center = Foundation::NotificationCenter::default_();
        for (const auto& name : names) {
            registrations_.push_back(center->addObserver(name, {}, std::nullopt, [this](const Foundation::Notification& n) {
                entries_.push_back({n.name().rawValue, n, Dispatch::isMainThread(), probe_ ? probe_() : std::string()});
            }));
        }
    }
    ~NotificationLog() {
        // The handlers hold a raw pointer to this log, so they must not outlive it; that is also
        // why the log cannot be copied.
        for (const auto& registration : registrations_) Foundation::NotificationCenter::default_()->removeObserver(registration);
    }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : entries_) result.push_back(entry.name);
        return result;
    }
    void clear() { entries_.clear(); }

private:
    std::function<std::string()> probe_;
    std::vector<std::shared_ptr<Foundation::NotificationObserver>> registrations_;
    std::vector<Entry> entries_;
};

} // namespace UIKitTests
