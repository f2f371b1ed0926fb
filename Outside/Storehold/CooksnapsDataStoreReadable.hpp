#pragma once

#include "Outside/Storehold/CooksnapsDataStoreChange.hpp"
#include "Outside/Storehold/HandlerToken.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace Storehold {

// The reading side of the cooksnap store.
class CooksnapsDataStoreReadable {
public:
    // The changes of one write, by cooksnap id.
    using Changes = std::unordered_map<std::int64_t, CooksnapsDataStoreChange>;
    using ChangeHandler = std::function<void(const Changes&)>;

    virtual ~CooksnapsDataStoreReadable() = default;

    // Reports each write's changes, on the main queue, never inside this call.
    virtual std::shared_ptr<HandlerToken> observeCooksnaps(ChangeHandler handler) = 0;
};

} // namespace Storehold
