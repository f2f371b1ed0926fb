#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace Base {

template <class E, class R>
struct RawEntry {
    E value;
    R raw;
};

// One constexpr table per raw-value enumeration: each case is written once with its raw value,
// and rawValue, fromRawValue and allCases all read it. Cases keep the table's order.
template <class E, class R, std::size_t N>
class RawValueTable {
public:
    constexpr explicit RawValueTable(const RawEntry<E, R> (&entries)[N])
        : RawValueTable(entries, std::make_index_sequence<N>{}) {}

    // The raw value of a case. Every case is in the table (checked by the table's own test).
    constexpr R rawValue(E value) const {
        for (const auto& entry : entries_)
            if (entry.value == value) return entry.raw;
        return R{};
    }

    constexpr std::optional<E> fromRawValue(const R& raw) const {
        for (const auto& entry : entries_)
            if (entry.raw == raw) return entry.value;
        return std::nullopt;
    }

    constexpr std::span<const E> allCases() const { return cases_; }
    constexpr std::span<const RawEntry<E, R>> entries() const { return entries_; }
    static constexpr std::size_t size() { return N; }

    // True when no two entries share a case or a raw value.
    constexpr bool isOneToOne() const {
        for (std::size_t i = 0; i < N; ++i)
            for (std::size_t j = i + 1; j < N; ++j)
                if (entries_[i].value == entries_[j].value || entries_[i].raw == entries_[j].raw) return false;
        return true;
    }

private:
    // The cases need not be default-constructible, so both arrays are built element by element.
    template <std::size_t... I>
    constexpr RawValueTable(const RawEntry<E, R> (&entries)[N], std::index_sequence<I...>)
        : entries_{entries[I]...}, cases_{entries[I].value...} {}

    std::array<RawEntry<E, R>, N> entries_;
    std::array<E, N> cases_;
};

// constexpr auto table = Base::rawValueTable<LaunchArgument, std::string_view>({
//     {LaunchArgument::logJsonResponses, "KTVA_LOG_JSON_RESPONSES"},
//     {LaunchArgument::isUITesting, "UI-Testing"},
// });
template <class E, class R, std::size_t N>
constexpr RawValueTable<E, R, N> rawValueTable(const RawEntry<E, R> (&entries)[N]) {
    return RawValueTable<E, R, N>(entries);
}

} // namespace Base
