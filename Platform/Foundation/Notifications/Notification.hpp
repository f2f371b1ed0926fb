#pragma once

#include "Platform/Foundation/Values/AnyValue.hpp"
#include "Platform/Foundation/Notifications/NotificationName.hpp"
#include "Platform/Foundation/Values/ObjectIdentity.hpp"

#include <memory>
#include <optional>
#include <typeinfo>

namespace Foundation {

// What a notification centre delivers: a name, an optional sender object and an optional
// user-info dictionary.
class Notification {
public:
    explicit Notification(NotificationName name, std::optional<AnyValue::Dictionary> userInfo = std::nullopt)
        : name_(std::move(name)), userInfo_(std::move(userInfo)) {}

    template <class T>
    Notification(NotificationName name, const std::shared_ptr<T>& object,
                 std::optional<AnyValue::Dictionary> userInfo = std::nullopt)
        : name_(std::move(name)), userInfo_(std::move(userInfo)) {
        if (object) {
            // Kept as the whole object, so its identity matches a pointer to any of its bases.
            object_ = std::shared_ptr<void>(
                object, const_cast<void*>(ObjectIdentity::wholeObject(static_cast<const T*>(object.get()))));
            if constexpr (std::is_polymorphic_v<T>) objectType_ = &typeid(*object);
            else objectType_ = &typeid(T);
        }
    }

    const NotificationName& name() const { return name_; }
    // The sender (whole object), or null.
    const std::shared_ptr<void>& object() const { return object_; }
    ObjectIdentity objectIdentity() const { return ObjectIdentity(static_cast<const void*>(object_.get())); }
    // The sender when its whole object is exactly a T, else null.
    template <class T>
    std::shared_ptr<T> objectAs() const {
        if (!object_ || *objectType_ != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }

    const std::optional<AnyValue::Dictionary>& userInfo() const { return userInfo_; }
    // The user-info value under key, or null (also when there is no user info).
    const AnyValue* userInfoValue(const AnyHashable& key) const { return userInfo_ ? userInfo_->find(key) : nullptr; }
    const AnyValue* userInfoValue(std::string_view key) const { return userInfo_ ? userInfo_->find(key) : nullptr; }
    const AnyValue* userInfoValue(const char* key) const { return userInfoValue(std::string_view(key)); }

private:
    NotificationName name_;
    std::shared_ptr<void> object_;
    const std::type_info* objectType_ = nullptr;
    std::optional<AnyValue::Dictionary> userInfo_;
};

} // namespace Foundation
