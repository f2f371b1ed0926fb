#include "Outside/Endpointry/DTOs/ClickActionDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<ClickActionDTO::Case, std::string_view>({
    {ClickActionDTO::showCommentable, "show_commentable"},
    {ClickActionDTO::showThread, "show_thread"},
});
static_assert(rawValues.isOneToOne());

} // namespace

ClickActionDTO::ClickActionDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<ClickActionDTO::Case> ClickActionDTO::knownCase() const { return rawValues.fromRawValue(rawValue_); }

std::span<const ClickActionDTO::Case> ClickActionDTO::knownCases() { return rawValues.allCases(); }

} // namespace Endpointry
