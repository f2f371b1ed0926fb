/*
 * Declares the container through which an encode function writes key and value pairs. Values go
 * through encode, which sends the key first and then hands the value to encodeValue over a
 * VirtualWriter; the nested calls return further containers on the same backend, one level and one
 * depth deeper. No record is kept of the keys already written.
 */
#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/VirtualWriter.hpp"
#include "Platform/Foundation/Coding/EncodingFunctions.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

class UnkeyedEncodingContainer;

// The keyed value a hand-written encode function writes. Keys are written in the order of the
// calls.
class KeyedEncodingContainer {
public:
    // Made by Encoder and by the other containers; path is the container's own path.
    KeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                           const detail::PathLink* path, int depth)
        : backend_(&backend), level_(level), id_(id), path_(path), depth_(depth) {}
    KeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                           const detail::PathLink* parent, std::string key, int depth);
    KeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                           const detail::PathLink* parent, std::size_t index, int depth);
    // path_ may point at this object's own ownLink_, which a copy would leave pointing into the
    // source. Nested containers are still returned by value, as they are constructed directly in
    // the caller's object.
    KeyedEncodingContainer(const KeyedEncodingContainer&) = delete;
    KeyedEncodingContainer& operator=(const KeyedEncodingContainer&) = delete;

    CodingPath codingPath() const;

    template <class T>
    void encode(std::string_view key, const T& value) {
        static_assert(Encodable<T>, "KeyedEncodingContainer::encode needs an encodable type");
        // Key and value share one guarded call. The link lives on the stack and serves only this
        // value's encoding.
        backend_->guarded(path_, [&] {
            writeKey(key);
            detail::PathLink link = detail::keyLink(path_, key);
            detail::VirtualWriter writer(*backend_);
            detail::encodeValue(value, writer, &link, depth_);
        });
    }

    // Writes nothing for an absent value.
    template <class T>
    void encodeIfPresent(std::string_view key, const std::optional<T>& value) {
        if (value) encode(key, *value);
    }

    // Writes the key with a null, where encodeIfPresent leaves the key out.
    void encodeNil(std::string_view key);

    KeyedEncodingContainer nestedContainer(std::string_view key);
    UnkeyedEncodingContainer nestedUnkeyedContainer(std::string_view key);

private:
    void writeKey(std::string_view key);

    detail::EncodingBackend* backend_;
    std::size_t level_;
    std::uint32_t id_;
    // Stays empty when the path was passed in or ends in an index. Must stay declared before
    // ownLink_, which is built from it.
    std::string ownKey_;
    detail::PathLink ownLink_;
    const detail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/GenericEncoding.hpp"
