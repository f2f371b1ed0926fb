#pragma once

#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

namespace Endpointry {

// One page a feed link leads to. Its address is required and a URL has no empty value, so the
// value is decoded by hand.
struct FeedLinkPageDTO {
    Foundation::URL href;

    friend bool operator==(const FeedLinkPageDTO&, const FeedLinkPageDTO&) = default;

    // Key "href"; a missing or invalid URL is a decoding error.
    static FeedLinkPageDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
