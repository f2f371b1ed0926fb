/*
 * Converts a tip section's media type between its case and its text by way of one shared table.
 * The case constructor stores the text, so a value made from video equals one made from the string
 * "video".
 */
#include "Outside/Endpointry/DTOs/TipSectionDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto mediaTypeRawValues = Base::rawValueTable<TipSectionDTO::MediaType::Case, std::string_view>({
    {TipSectionDTO::MediaType::image, "image"},
    {TipSectionDTO::MediaType::video, "video"},
});
static_assert(mediaTypeRawValues.isOneToOne());

} // namespace

TipSectionDTO::MediaType::MediaType(Case value) : rawValue_(mediaTypeRawValues.rawValue(value)) {}

std::optional<TipSectionDTO::MediaType::Case> TipSectionDTO::MediaType::knownCase() const {
    return mediaTypeRawValues.fromRawValue(rawValue_);
}

std::span<const TipSectionDTO::MediaType::Case> TipSectionDTO::MediaType::knownCases() {
    return mediaTypeRawValues.allCases();
}

} // namespace Endpointry
