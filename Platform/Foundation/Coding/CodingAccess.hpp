#pragma once

namespace Foundation {

// The decoders build a keyed value default-constructed, then fill its members. A type whose
// default constructor is private befriends this struct to allow it.
struct CodingAccess {
    template <class T>
    static T make() {
        return T();
    }
};

} // namespace Foundation
