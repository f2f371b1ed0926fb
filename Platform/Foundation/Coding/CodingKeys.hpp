#pragma once

#include "Platform/Foundation/Coding/CodedMember.hpp"

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Foundation {

// A type's keyed coded form, written once in the type:
//
//     static constexpr auto codingKeys = Foundation::codingKeys(
//         Foundation::key("isPsReadyUser", &AdminAnalyticsOverrides::isPsReadyUser),
//         Foundation::key("is2d7sUser", &AdminAnalyticsOverrides::is2d7sUser));
//
// The table comes after the members it names (a class is not complete in its own static
// initializers). Members are encoded in this order; an absent optional member is left out, and
// decodes absent from a missing key or null. Every other member is required. No keys at all: the
// value encodes as an empty keyed value and decodes from anything. Two keys with one name stop
// the compilation. The decoders default-construct the value and fill its members (see
// CodingAccess for private constructors).
template <class... Members>
struct CodingKeys {
    static constexpr std::size_t size = sizeof...(Members);
    std::tuple<Members...> members;

    template <std::size_t I>
    constexpr const auto& member() const {
        return std::get<I>(members);
    }
};

namespace detail {
template <class>
inline constexpr bool isCodedMember = false;
template <class T, class M>
inline constexpr bool isCodedMember<CodedMember<T, M>> = true;

template <class>
inline constexpr bool isCodingKeys = false;
template <class... Members>
inline constexpr bool isCodingKeys<CodingKeys<Members...>> = true;

// Not constexpr: reaching it while building a key table stops the compilation there.
void twoCodingKeysShareOneName();
} // namespace detail

template <class... Members>
consteval CodingKeys<Members...> codingKeys(Members... members) {
    static_assert((detail::isCodedMember<Members> && ...), "codingKeys takes Foundation::key(...) entries");
    const std::string_view names[sizeof...(Members) + 1] = {members.name..., std::string_view{}};
    for (std::size_t i = 0; i < sizeof...(Members); ++i)
        for (std::size_t j = i + 1; j < sizeof...(Members); ++j)
            if (names[i] == names[j]) detail::twoCodingKeysShareOneName();
    return CodingKeys<Members...>{std::tuple<Members...>{members...}};
}

} // namespace Foundation
