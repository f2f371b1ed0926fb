#pragma once

#include <cstring>
#include <type_traits>

namespace Foundation::detail {

// A backend's handle on one value or one position in a container, carried opaquely through the
// virtual decoding interface. Handles are small trivially copyable values (a tape position, a
// pointer, an iterator).
struct NodeRef {
    alignas(8) unsigned char bytes[16] = {};

    template <class T>
    static NodeRef of(const T& handle) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(bytes) && alignof(T) <= 8);
        NodeRef ref;
        std::memcpy(ref.bytes, &handle, sizeof(T));
        return ref;
    }

    template <class T>
    T as() const {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(bytes) && alignof(T) <= 8);
        T handle;
        std::memcpy(&handle, bytes, sizeof(T));
        return handle;
    }
};

// A position in a list or a keyed value, and the end of it.
struct Cursor {
    NodeRef position;
    NodeRef end;
};

} // namespace Foundation::detail
