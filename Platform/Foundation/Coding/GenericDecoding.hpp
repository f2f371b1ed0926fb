#pragma once

// The decoding templates, shared by every format. A Node is one value of the input:
//
//   ValueKind kind(); bool isNil();
//   bool boolValue(bool&); bool numberValue(NumberValue&); bool textValue(std::string_view&);
//   ReadResult dataValue(Data&); ReadResult dateValue(Date&);
//   bool elements(ElementIterator& begin, ElementIterator& end, std::size_t& count);
//   static Node element(const ElementIterator&);
//   bool members(MemberIterator& begin, MemberIterator& end, std::size_t& count);
//   static std::string_view memberKey(const MemberIterator&); static Node memberValue(const MemberIterator&);
//   bool findMember(std::string_view key, Node& out);
//
// The readers return false for a value of another kind; the templates then throw with the path.
// Keyed types are decoded here directly from the format's values, with their key tables resolved
// at compile time; only hand-written decode functions go through the virtual Decoder.

#include "Platform/Foundation/Coding/CodingAccess.hpp"
#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/Coding/CodingTraits.hpp"
#include "Platform/Foundation/Coding/DecodingBackendFor.hpp"
#include "Platform/Foundation/Coding/DecodingFunctions.hpp"
#include "Platform/Foundation/Coding/VirtualNode.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <bitset>
#include <cstring>
#include <utility>

namespace Foundation::detail {

template <class T, class Node>
void decodeInto(T& out, const Node& node, const PathLink* path, int depth);

template <class T, class Node>
[[noreturn]] void mismatch(const Node& node, const PathLink* path) {
    throwMismatch(path, codingTypeName<T>(), node.kind(), node.isNil());
}

inline void enterContainer(int depth, const PathLink* path) {
    if (depth + 1 > maximumDepth) throwTooDeep(path);
}

// ---- keyed types

template <class T, std::size_t I>
inline constexpr std::string_view keyName = std::get<I>(T::codingKeys.members).name;

template <class T, std::size_t I>
inline bool keyIs(std::string_view name) {
    constexpr std::string_view key = keyName<T, I>;
    return name.size() == key.size() && std::memcmp(name.data(), key.data(), key.size()) == 0;
}

// The index of the coding key called name, or the key count. Inputs usually list their keys in
// the order of the table, so the key after the last match is tried first.
template <class T, std::size_t... I>
inline std::size_t matchKey(std::string_view name, std::size_t hint, std::index_sequence<I...>) {
    std::size_t found = sizeof...(I);
    (void)((hint == I && keyIs<T, I>(name) && (found = I, true)) || ...);
    if (found == sizeof...(I)) (void)((keyIs<T, I>(name) && (found = I, true)) || ...);
    return found;
}

template <class T, std::size_t I, class Node>
inline void decodeMember(T& out, const Node& value, const PathLink* path, int depth) {
    constexpr auto member = std::get<I>(T::codingKeys.members).member;
    using Owner = typename std::remove_cvref_t<decltype(std::get<I>(T::codingKeys.members))>::Owner;
    static_assert(std::is_base_of_v<Owner, T>, "a coding key names a member of another type");
    decodeInto(out.*member, value, path, depth);
}

template <class T, class Node, std::size_t... I>
inline void decodeMemberAt(std::size_t index, T& out, const Node& value, const PathLink* path, int depth,
                           std::index_sequence<I...>) {
    (void)((index == I && (decodeMember<T, I>(out, value, path, depth), true)) || ...);
}

// Missing optional members become absent (even when the type gives them a default); a missing
// required member is keyNotFound, reported for the first such key in table order.
template <class T, std::size_t N, std::size_t... I>
void finishMissing(T& out, const std::bitset<N>& seen, const PathLink* path, std::index_sequence<I...>) {
    auto one = [&]<std::size_t J>(std::integral_constant<std::size_t, J>) {
        if (seen.test(J)) return;
        constexpr auto member = std::get<J>(T::codingKeys.members).member;
        using Value = std::remove_cvref_t<decltype(out.*member)>;
        if constexpr (isOptional<Value>) (out.*member).reset();
        else throwKeyNotFound(path, keyName<T, J>);
    };
    (one(std::integral_constant<std::size_t, I>{}), ...);
}

template <class T, class Node>
void decodeRecord(T& out, const Node& node, const PathLink* path, int depth) {
    using Keys = std::remove_cvref_t<decltype(T::codingKeys)>;
    constexpr std::size_t count = Keys::size;
    if constexpr (count == 0) {
        // Nothing to read: a value without coded fields decodes from anything.
        (void)out, (void)node, (void)path, (void)depth;
    } else {
        typename Node::MemberIterator it, end;
        std::size_t memberCount = 0;
        if (!node.members(it, end, memberCount)) mismatch<T>(node, path);
        enterContainer(depth, path);
        std::bitset<count> seen;
        std::size_t hint = 0;
        for (; it != end; ++it) {
            std::string_view name = Node::memberKey(it);
            std::size_t index = matchKey<T>(name, hint, std::make_index_sequence<count>{});
            if (index == count) continue;  // keys the type does not know are ignored
            PathLink link = keyLink(path, name);
            decodeMemberAt(index, out, Node::memberValue(it), &link, depth + 1, std::make_index_sequence<count>{});
            seen.set(index);
            hint = index + 1;
        }
        if (!seen.all()) finishMissing(out, seen, path, std::make_index_sequence<count>{});
    }
}

// ---- hand-written and raw-value types

template <class T, class Node>
T decodeHandWritten(const Node& node, const PathLink* path, int depth) {
    if constexpr (std::same_as<Node, VirtualNode>) {
        Decoder decoder(*node.backend(), node.ref(), path, depth);
        return T::decode(decoder);
    } else {
        DecodingBackendFor<Node> backend;
        Decoder decoder(backend, NodeRef::of(node), path, depth);
        return T::decode(decoder);
    }
}

template <class T, class Node>
T decodeRawValue(const Node& node, const PathLink* path, int depth) {
    using Raw = RawValueOf<T>;
    if constexpr (std::same_as<Raw, std::string_view> || std::same_as<Raw, std::string>) {
        std::string_view text;
        if (!node.textValue(text)) mismatch<T>(node, path);
        std::optional<T> value = T::fromRawValue(text);
        if (!value) throwInvalidRawValue(path, codingTypeName<T>(), "\"" + std::string(text) + "\"");
        return std::move(*value);
    } else {
        Raw raw = decodeValue<Raw>(node, path, depth);
        std::optional<T> value = T::fromRawValue(raw);
        if (!value) throwInvalidRawValue(path, codingTypeName<T>(), std::to_string(raw));
        return std::move(*value);
    }
}

// ---- the dispatch

template <class T, class Node>
void decodeInto(T& out, const Node& node, const PathLink* path, int depth) {
    static_assert(decodable<T>(),
                  "not decodable: give the type codingKeys, a static decode(Foundation::Decoder&), or raw values "
                  "with codesAsRawValue");
    if constexpr (HandDecodable<T> || RawValueCodable<T> || std::same_as<T, URL>) {
        out = decodeValue<T>(node, path, depth);
    } else if constexpr (std::same_as<T, bool>) {
        if (!node.boolValue(out)) mismatch<T>(node, path);
    } else if constexpr (CodingInteger<T> || std::floating_point<T>) {
        NumberValue number;
        if (!node.numberValue(number)) mismatch<T>(node, path);
        bool fits;
        if constexpr (CodingInteger<T>) fits = convertInteger(number, out);
        else fits = convertFloating(number, out);
        if (!fits) throwNumberDoesNotFit(path, number, codingTypeName<T>());
    } else if constexpr (std::same_as<T, std::string>) {
        std::string_view text;
        if (!node.textValue(text)) mismatch<T>(node, path);
        // Past its capacity, assign grows a string to at least twice that; a new one is allocated
        // at its exact size.
        if (text.size() <= out.capacity()) out.assign(text.data(), text.size());
        else out = std::string(text.data(), text.size());
    } else if constexpr (std::same_as<T, Data>) {
        ReadResult result = node.dataValue(out);
        if (result == ReadResult::mismatch) mismatch<T>(node, path);
        if (result == ReadResult::corrupted) throwInvalidData(path, "Data");
    } else if constexpr (std::same_as<T, Date>) {
        ReadResult result = node.dateValue(out);
        if (result == ReadResult::mismatch) mismatch<T>(node, path);
        if (result == ReadResult::corrupted) throwInvalidData(path, "Date");
    } else if constexpr (isOptional<T>) {
        using Value = typename T::value_type;
        if (node.isNil()) {
            out.reset();
        } else if constexpr (decodesByValue<Value>) {
            out = decodeValue<Value>(node, path, depth);
        } else {
            if (!out) {
                if constexpr (std::is_default_constructible_v<Value>) out.emplace();
                else out.emplace(CodingAccess::make<Value>());
            }
            decodeInto(*out, node, path, depth);
        }
    } else if constexpr (isVector<T>) {
        using Value = typename T::value_type;
        typename Node::ElementIterator it, end;
        std::size_t count = 0;
        if (!node.elements(it, end, count)) mismatch<T>(node, path);
        enterContainer(depth, path);
        out.clear();
        out.reserve(count);
        for (std::size_t index = 0; it != end; ++it, ++index) {
            PathLink link = indexLink(path, index);
            if constexpr (decodesByValue<Value>) {
                out.push_back(decodeValue<Value>(Node::element(it), &link, depth + 1));
            } else {
                if constexpr (std::is_default_constructible_v<Value>) out.emplace_back();
                else out.push_back(CodingAccess::make<Value>());
                decodeInto(out.back(), Node::element(it), &link, depth + 1);
            }
        }
    } else if constexpr (isTextMap<T>) {
        using Value = typename T::mapped_type;
        typename Node::MemberIterator it, end;
        std::size_t count = 0;
        if (!node.members(it, end, count)) mismatch<T>(node, path);
        enterContainer(depth, path);
        out.clear();
        for (; it != end; ++it) {
            std::string_view key = Node::memberKey(it);
            PathLink link = keyLink(path, key);
            if constexpr (decodesByValue<Value>) {
                out.insert_or_assign(std::string(key), decodeValue<Value>(Node::memberValue(it), &link, depth + 1));
            } else {
                auto [entry, inserted] = out.try_emplace(std::string(key), CodingAccess::make<Value>());
                decodeInto(entry->second, Node::memberValue(it), &link, depth + 1);
            }
        }
    } else if constexpr (KeyedCodable<T>) {
        decodeRecord(out, node, path, depth);
    }
}

template <class T, class Node>
T decodeValue(const Node& node, const PathLink* path, int depth) {
    if constexpr (HandDecodable<T>) {
        return decodeHandWritten<T>(node, path, depth);
    } else if constexpr (RawValueCodable<T>) {
        return decodeRawValue<T>(node, path, depth);
    } else if constexpr (std::same_as<T, URL>) {
        std::string_view text;
        if (!node.textValue(text)) mismatch<T>(node, path);
        std::optional<URL> url = URL::fromString(text);
        if (!url) throwInvalidData(path, "URL");
        return std::move(*url);
    } else {
        T value = CodingAccess::make<T>();
        decodeInto(value, node, path, depth);
        return value;
    }
}

} // namespace Foundation::detail
