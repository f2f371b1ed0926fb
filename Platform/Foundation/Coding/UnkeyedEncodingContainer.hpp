/*
 * Lets hand-written code write a list one element at a time. The container holds no output itself,
 * only a backend pointer, the level and id that identify the list to that backend, and a link
 * chain for error paths. encode() wraps the backend in a VirtualWriter and hands it to
 * encodeValue(), the same route that single values take.
 */
#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/VirtualWriter.hpp"
#include "Platform/Foundation/Coding/EncodingFunctions.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Foundation {

// The declaration is enough to name the return type of nestedContainer(); calling it needs the
// complete type.
class KeyedEncodingContainer;

// The list a hand-written encode function writes, in order.
class UnkeyedEncodingContainer {
public:
    // Made by Encoder and by the other containers; path is the container's own path.
    UnkeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                             const detail::PathLink* path, int depth)
        : backend_(&backend), level_(level), id_(id), path_(path), depth_(depth) {}
    // Here parent is the enclosing container's link; the list's own link is made from it and the
    // key.
    UnkeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                             const detail::PathLink* parent, std::string key, int depth);
    UnkeyedEncodingContainer(detail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                             const detail::PathLink* parent, std::size_t index, int depth);
    // A copy's path_ could point into the source object, and the two would count elements
    // separately.
    UnkeyedEncodingContainer(const UnkeyedEncodingContainer&) = delete;
    UnkeyedEncodingContainer& operator=(const UnkeyedEncodingContainer&) = delete;

    CodingPath codingPath() const;
    // The elements written so far.
    std::size_t count() const { return count_; }

    template <class T>
    void encode(const T& value) {
        static_assert(Encodable<T>, "UnkeyedEncodingContainer::encode needs an encodable type");
        backend_->guarded(path_, [&] {
            backend_->resume(level_, id_, path_);
            // count_ does not include the element being written yet, so the first one is reported
            // as index 0.
            detail::PathLink link = detail::indexLink(path_, count_);
            detail::VirtualWriter writer(*backend_);
            detail::encodeValue(value, writer, &link, depth_);
        });
        // Reached only when guarded() returns normally, so an exception that leaves it does not
        // use up an index.
        ++count_;
    }

    void encodeNil();

    KeyedEncodingContainer nestedContainer();
    UnkeyedEncodingContainer nestedUnkeyedContainer();

private:
    detail::EncodingBackend* backend_;
    // Passed to resume() before a write; a nested container gets level_ + 1 and the id returned by
    // open().
    std::size_t level_;
    std::uint32_t id_;
    std::size_t count_ = 0;
    // Owns the text that ownLink_ views, so it must stay declared before it. It is empty unless
    // the list was made with a key.
    std::string ownKey_;
    detail::PathLink ownLink_;
    // Points at ownLink_, or at a link owned by the maker when a finished path was given; that
    // link must then outlive the container.
    const detail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/GenericEncoding.hpp"
