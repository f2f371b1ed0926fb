#pragma once

#include "Outside/Entityset/CommentAttachment.hpp"
#include "Outside/Entityset/FeedUser.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Entityset {

// The short form in which a recipe carries its cooksnaps.
struct CooksnapPreview {
    std::int64_t id = 0;
    std::string body{};
    std::vector<CommentAttachment> attachments{};
    Foundation::Date createdAt{};
    FeedUser user{};

    friend bool operator==(const CooksnapPreview&, const CooksnapPreview&) = default;
};

} // namespace Entityset
