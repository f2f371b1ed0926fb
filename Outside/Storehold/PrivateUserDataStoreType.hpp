#pragma once

#include "Outside/Storehold/PrivateUserDataReadable.hpp"
#include "Outside/Storehold/PrivateUserDataStoreWritable.hpp"
#include "Outside/Storehold/PrivateUserDataStoreable.hpp"

namespace Storehold {

// The whole private-user store, readable, writable and storeable in one interface: what a holder
// of the one store object keeps.
class PrivateUserDataStoreType : public PrivateUserDataReadable,
                                 public PrivateUserDataStoreWritable,
                                 public PrivateUserDataStoreable {};

} // namespace Storehold
