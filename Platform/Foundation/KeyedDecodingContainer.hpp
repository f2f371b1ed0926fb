#pragma once

#include "Platform/Foundation/Coding/DecodingBackend.hpp"
#include "Platform/Foundation/Coding/DecodingFunctions.hpp"
#include "Platform/Foundation/Coding/MemberEntry.hpp"
#include "Platform/Foundation/CodingKey.hpp"
#include "Platform/Foundation/DecodingError.hpp"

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
    KeyedDecodingContainer(const codingDetail::DecodingBackend& backend, codingDetail::NodeRef node,
                           const codingDetail::PathLink* path, int depth)
        : backend_(&backend), node_(node), path_(path), depth_(depth) {
        collect();
    }
    // A nested container under key, or at index, of its parent's path.
    KeyedDecodingContainer(const codingDetail::DecodingBackend& backend, codingDetail::NodeRef node,
                           const codingDetail::PathLink* parent, std::string key, int depth);
    KeyedDecodingContainer(const codingDetail::DecodingBackend& backend, codingDetail::NodeRef node,
                           const codingDetail::PathLink* parent, std::size_t index, int depth);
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
        const codingDetail::MemberEntry* member = find(key);
        if (!member) throwKeyNotFound(key);
        codingDetail::PathLink link = codingDetail::keyLink(path_, key);
        return codingDetail::decodeAt<T>(*backend_, member->value, &link, depth_);
    }

    // Absent for a missing key or null; a value of another kind is still an error.
    template <class T>
    std::optional<T> decodeIfPresent(std::string_view key) const {
        const codingDetail::MemberEntry* member = find(key);
        if (!member) return std::nullopt;
        codingDetail::PathLink link = codingDetail::keyLink(path_, key);
        return codingDetail::decodeAt<std::optional<T>>(*backend_, member->value, &link, depth_);
    }

    KeyedDecodingContainer nestedContainer(std::string_view key) const;
    UnkeyedDecodingContainer nestedUnkeyedContainer(std::string_view key) const;

    // For a hand-written check that fails: dataCorrupted at the key.
    DecodingError dataCorruptedError(std::string_view key, std::string message) const;

private:
    // Records have a few dozen keys at most; larger keyed values keep their members on the heap.
    static constexpr std::size_t inlineCapacity = 24;

    void collect();
    const codingDetail::MemberEntry* find(std::string_view key) const;
    [[noreturn]] void throwKeyNotFound(std::string_view key) const;
    codingDetail::NodeRef requireMember(std::string_view key) const;

    const codingDetail::DecodingBackend* backend_;
    codingDetail::NodeRef node_;
    std::string ownKey_;
    codingDetail::PathLink ownLink_;
    const codingDetail::PathLink* path_;
    int depth_;
    std::size_t count_ = 0;
    mutable std::size_t next_ = 0;
    bool repeatedKeys_ = false;
    codingDetail::MemberEntry* members_ = nullptr;
    std::unique_ptr<codingDetail::MemberEntry[]> heapMembers_;
    // Left uninitialised: the entries are written as the members are collected.
    alignas(codingDetail::MemberEntry) unsigned char inlineMembers_[inlineCapacity * sizeof(codingDetail::MemberEntry)];
};

} // namespace Foundation

#include "Platform/Foundation/Coding/DirectDecoding.hpp"
