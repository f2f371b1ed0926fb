/*
 * Decodes a video from three required keys.
 */
#include "Outside/Endpointry/DTOs/VideoDTO.hpp"

namespace Endpointry {

VideoDTO VideoDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // Filled by position: both URLs share a type, so swapping them would still compile.
    return VideoDTO{container.decode<std::string>("id"), container.decode<Foundation::URL>("url"),
                    container.decode<Foundation::URL>("thumbnail_url")};
}

} // namespace Endpointry
