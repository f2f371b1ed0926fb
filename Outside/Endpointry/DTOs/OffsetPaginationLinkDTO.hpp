#pragma once

#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>

namespace Endpointry {

// A link of an offset-paged list: the page's address and number, both required. A URL has no
// empty value, so the value is decoded by hand.
struct OffsetPaginationLinkDTO {
    Foundation::URL href;
    std::int64_t page = 0;

    friend bool operator==(const OffsetPaginationLinkDTO&, const OffsetPaginationLinkDTO&) = default;

    // Keys "href" and "page"; either missing, or an invalid URL, is a decoding error.
    static OffsetPaginationLinkDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
