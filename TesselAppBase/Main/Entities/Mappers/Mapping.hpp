#pragma once

#include <concepts>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

// The mappers' list and optional forms, so that each mapper says only what it maps. Lists keep
// their order; the first throw fails the whole list and leaves unchanged. Extra arguments (a
// page's side-loaded data) go to the mapper after each element.
namespace TesselAppBase::detail {

template <class Mapper, class DTO, class... Context>
concept MapsWith = requires(const DTO& dto, Context&... context) { Mapper::toEntity(dto, context...); };

template <class Mapper, class DTO, class... Context>
using MappedBy = std::decay_t<decltype(Mapper::toEntity(std::declval<const DTO&>(), std::declval<Context&>()...))>;

// Every element through Mapper::toEntity.
template <class Mapper, std::ranges::sized_range Range, class... Context>
    requires MapsWith<Mapper, std::ranges::range_value_t<Range>, Context...>
auto mapList(const Range& dtos, Context&&... context) {
    std::vector<MappedBy<Mapper, std::ranges::range_value_t<Range>, Context...>> models;
    models.reserve(std::ranges::size(dtos));
    for (const auto& dto : dtos) models.push_back(Mapper::toEntity(dto, context...));
    return models;
}

// Every element through a function.
template <std::ranges::sized_range Range, class Map>
    requires std::invocable<Map&, const std::ranges::range_value_t<Range>&>
auto mapList(const Range& dtos, Map map) {
    std::vector<std::decay_t<std::invoke_result_t<Map&, const std::ranges::range_value_t<Range>&>>> models;
    models.reserve(std::ranges::size(dtos));
    for (const auto& dto : dtos) models.push_back(map(dto));
    return models;
}

// Every element through a Mapper::toEntity that answers an optional; the absent answers are
// dropped (a throw still fails the list).
template <class Mapper, std::ranges::sized_range Range, class... Context>
    requires MapsWith<Mapper, std::ranges::range_value_t<Range>, Context...>
auto compactMapList(const Range& dtos, Context&&... context) {
    using Answer = MappedBy<Mapper, std::ranges::range_value_t<Range>, Context...>;
    std::vector<typename Answer::value_type> models;
    models.reserve(std::ranges::size(dtos));
    for (const auto& dto : dtos) {
        if (auto model = Mapper::toEntity(dto, context...)) models.push_back(std::move(*model));
    }
    return models;
}

// A present value through Mapper::toEntity; absent stays absent.
template <class Mapper, class DTO, class... Context>
    requires MapsWith<Mapper, DTO, Context...>
std::optional<MappedBy<Mapper, DTO, Context...>> mapOptional(const std::optional<DTO>& dto, Context&&... context) {
    if (!dto) return std::nullopt;
    return Mapper::toEntity(*dto, context...);
}

// A present value through a function; absent stays absent.
template <class DTO, class Map>
    requires std::invocable<Map&, const DTO&>
std::optional<std::decay_t<std::invoke_result_t<Map&, const DTO&>>> mapOptional(const std::optional<DTO>& dto, Map map) {
    if (!dto) return std::nullopt;
    return map(*dto);
}

} // namespace TesselAppBase::detail
