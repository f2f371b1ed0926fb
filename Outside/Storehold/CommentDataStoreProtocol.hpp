#pragma once

#include "Outside/Storehold/CommentDataStoreReadable.hpp"
#include "Outside/Storehold/CommentDataStoreWritable.hpp"

namespace Storehold {

// The comment store, both sides.
class CommentDataStoreProtocol : public CommentDataStoreReadable, public CommentDataStoreWritable {};

} // namespace Storehold
