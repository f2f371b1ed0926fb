#pragma once

#include "Outside/Entityset/InboxItem.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"

#include <optional>
#include <vector>

namespace Entityset {

// One page of the user's inbox.
struct PagedInboxItems {
    std::vector<InboxItem> values{};
    std::optional<PagableByOffsetExtra> extra{};

    friend bool operator==(const PagedInboxItems&, const PagedInboxItems&) = default;
};

} // namespace Entityset
