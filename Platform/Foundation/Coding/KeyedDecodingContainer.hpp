#pragma once

#include "Platform/Foundation/Coding/DecodingBackend.hpp"
#include "Platform/Foundation/Coding/DecodingFunctions.hpp"
#include "Platform/Foundation/Coding/MemberEntry.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class UnkeyedDecodingContainer;

// The keyed value a hand-written decode function reads from. Its members are walked once, when it
// is made; reads look the key up among them, trying the member after the last one read first.
// When a key is repeated in the input, a read gets its first value.
class KeyedDecodingContainer {
public:
    // Made by Decoder and by the other containers, over a keyed value; path is the container's
    // own path.
    KeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                           const detail::PathLink* path, int depth)
        : backend_(&backend), node_(node), path_(path), depth_(depth) {
        collect();
    }
    // A nested container under key, or at index, of its parent's path.
    KeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                           const detail::PathLink* parent, std::string key, int depth);
    KeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                           const detail::PathLink* parent, std::size_t index, int depth);
    KeyedDecodingContainer(const KeyedDecodingContainer&) = delete;
    KeyedDecodingContainer& operator=(const KeyedDecodingContainer&) = delete;

    CodingPath codingPath() const;
    // The keys in the input's order.
    std::vector<std::string> allKeys() const;
    bool contains(std::string_view key) const;

    // Whether the value under key is null; keyNotFound when the key is missing.
    bool decodeNil(std::string_view key) const;

    // keyNotFound when the key is missing, valueNotFound for null, typeMismatch for another kind.
    template <class T>
    T decode(std::string_view key) const {
        const detail::MemberEntry* member = find(key);
        if (!member) throwKeyNotFound(key);
        detail::PathLink link = detail::keyLink(path_, key);
        return detail::decodeAt<T>(*backend_, member->value, &link, depth_);
    }

    // Absent for a missing key or null; a value of another kind is still an error.
    template <class T>
    std::optional<T> decodeIfPresent(std::string_view key) const {
        const detail::MemberEntry* member = find(key);
        if (!member) return std::nullopt;
        detail::PathLink link = detail::keyLink(path_, key);
        return detail::decodeAt<std::optional<T>>(*backend_, member->value, &link, depth_);
    }

    KeyedDecodingContainer nestedContainer(std::string_view key) const;
    UnkeyedDecodingContainer nestedUnkeyedContainer(std::string_view key) const;

    // For a hand-written check that fails: dataCorrupted at the key.
    DecodingError dataCorruptedError(std::string_view key, std::string message) const;

private:
    // Records have a few dozen keys at most; larger keyed values keep their members on the heap.
    static constexpr std::size_t inlineCapacity = 24;

    void collect();
    const detail::MemberEntry* find(std::string_view key) const;
    [[noreturn]] void throwKeyNotFound(std::string_view key) const;
    detail::NodeRef requireMember(std::string_view key) const;

    const detail::DecodingBackend* backend_;
    detail::NodeRef node_;
    std::string ownKey_;
    detail::PathLink ownLink_;
    const detail::PathLink* path_;
    int depth_;
    std::size_t count_ = 0;
    mutable std::size_t next_ = 0;
    bool repeatedKeys_ = false;
    detail::MemberEntry* members_ = nullptr;
    std::unique_ptr<detail::MemberEntry[]> heapMembers_;
    // Left uninitialised: the entries are written as the members are collected.
    alignas(detail::MemberEntry) unsigned char inlineMembers_[inlineCapacity * sizeof(detail::MemberEntry)];
};

} // namespace Foundation

#include "Platform/Foundation/Coding/DirectDecoding.hpp"
