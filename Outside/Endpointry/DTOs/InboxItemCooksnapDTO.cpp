/*
 * Fills the cooksnap base from the whole object, then reads "type" from the same decoder into the
 * derived part.
 */
#include "Outside/Endpointry/DTOs/InboxItemCooksnapDTO.hpp"

namespace Endpointry {

InboxItemCooksnapDTO InboxItemCooksnapDTO::decode(Foundation::Decoder& decoder) {
    InboxItemCooksnapDTO dto;
    static_cast<CooksnapDTO&>(dto) = decoder.singleValueContainer().decode<CooksnapDTO>();
    dto.type = decoder.container().decodeIfPresent<std::string>("type");
    return dto;
}

} // namespace Endpointry
