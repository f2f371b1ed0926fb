#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace Foundation {

// The identity of an object, for matching a notification's sender or an observer: the address of
// the whole object, so a pointer to any of its bases names the same object. Null is "no object".
class ObjectIdentity {
public:
    constexpr ObjectIdentity() = default;
    constexpr ObjectIdentity(std::nullptr_t) {}
    template <class T>
    ObjectIdentity(const T* object) : pointer_(wholeObject(object)) {}
    template <class T>
    ObjectIdentity(const std::shared_ptr<T>& object) : ObjectIdentity(object.get()) {}

    const void* pointer() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    friend bool operator==(const ObjectIdentity&, const ObjectIdentity&) = default;

    template <class T>
    static const void* wholeObject(const T* object) {
        if (object == nullptr) return nullptr;
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
        else return static_cast<const void*>(object);
    }

private:
    const void* pointer_ = nullptr;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::ObjectIdentity> {
    std::size_t operator()(const Foundation::ObjectIdentity& identity) const noexcept {
        return std::hash<const void*>{}(identity.pointer());
    }
};
