/*
 * Reads a claimed perk from one keyed object in which each key is mandatory, so an expired perk
 * must still carry its voucher code, instructions and redemption link.
 */
#include "Outside/Endpointry/DTOs/ClaimedPerkDTO.hpp"

namespace Endpointry {

ClaimedPerkDTO ClaimedPerkDTO::decode(Foundation::Decoder& decoder) {
    const auto container = decoder.container();
    // Designated initialisers must keep the declaration order of the fields, and braces evaluate
    // them left to right, so the keys are read from "id" down.
    return ClaimedPerkDTO{
        .id = container.decode<std::int64_t>("id"),
        .title = container.decode<std::string>("title"),
        .partnerImage = container.decode<ImageDTO>("partner_image"),
        .partnerName = container.decode<std::string>("partner_name"),
        .expired = container.decode<bool>("expired"),
        .instructions = container.decode<std::string>("instructions"),
        .termsAndConditions = container.decode<std::string>("terms_and_conditions"),
        .voucherCode = container.decode<std::string>("voucher_code"),
        .redemptionLink = container.decode<Foundation::URL>("redemption_link"),
        .scarcityLabel = container.decode<ScarcityLabelDTO>("scarcity_label"),
        .availableOnFreeTrial = container.decode<bool>("available_on_free_trial"),
    };
}

} // namespace Endpointry
