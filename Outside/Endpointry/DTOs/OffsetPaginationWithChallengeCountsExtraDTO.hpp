#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>

namespace Endpointry {

// The extra of the challenge list: the offset extra, plus how many challenges the whole list has
// in each contest state. The pagination sits beside the counts on the wire, so it is decoded by
// hand.
struct OffsetPaginationWithChallengeCountsExtraDTO {
    struct Counts {
        std::int64_t open = 0;
        std::int64_t comingSoon = 0;
        std::int64_t completed = 0;
        std::int64_t finished = 0;

        friend bool operator==(const Counts&, const Counts&) = default;

        static constexpr auto codingKeys = Foundation::codingKeys(
            Foundation::key("open", &Counts::open), Foundation::key("coming_soon", &Counts::comingSoon),
            Foundation::key("completed", &Counts::completed), Foundation::key("finished", &Counts::finished));
    };

    OffsetPaginationExtraDTO pagination{};
    Counts counts{};

    friend bool operator==(const OffsetPaginationWithChallengeCountsExtraDTO&,
                           const OffsetPaginationWithChallengeCountsExtraDTO&) = default;

    // Keys "total_count", "links" and "counts", all required.
    static OffsetPaginationWithChallengeCountsExtraDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
