#pragma once

#include "Outside/Endpointry/DTOs/CooksnapDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// The cooksnap an inbox item is about: a full cooksnap, plus the inbox object's type.
struct InboxItemCooksnapDTO : CooksnapDTO {
    std::optional<std::string> type{};

    friend bool operator==(const InboxItemCooksnapDTO&, const InboxItemCooksnapDTO&) = default;

    // The cooksnap's keys plus "type".
    static InboxItemCooksnapDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
