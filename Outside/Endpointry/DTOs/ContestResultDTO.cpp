/*
 * Unwraps a single contest from the required "result" key of the answer.
 */
#include "Outside/Endpointry/DTOs/ContestResultDTO.hpp"

namespace Endpointry {

ContestResultDTO ContestResultDTO::decode(Foundation::Decoder& decoder) {
    return ContestResultDTO{.result = decoder.container().decode<ContestDTO>("result")};
}

} // namespace Endpointry
