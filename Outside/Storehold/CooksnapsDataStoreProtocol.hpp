#pragma once

#include "Outside/Storehold/CooksnapsDataStoreReadable.hpp"
#include "Outside/Storehold/CooksnapsDataStoreWritable.hpp"

namespace Storehold {

// The cooksnap store, both sides.
class CooksnapsDataStoreProtocol : public CooksnapsDataStoreReadable, public CooksnapsDataStoreWritable {};

} // namespace Storehold
