/*
 * Writes list elements in order through an encoding backend. Each encode call makes the backend
 * resume this container, identified by level and id, then writes the value with a path link for
 * its index. count_ serves both as the number of elements written and as the index of the next
 * one.
 */
#pragma once

#include "Platform/Foundation/Codable.hpp"
#include "Platform/Foundation/Coding/VirtualWriter.hpp"
#include "Platform/Foundation/Coding/EncodingFunctions.hpp"
#include "Platform/Foundation/CodingKey.hpp"
#include "Platform/Foundation/EncodingError.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Foundation {

class KeyedEncodingContainer;

// The list a hand-written encode function writes, in order.
class UnkeyedEncodingContainer {
public:
    // Made by Encoder and by the other containers; path is the container's own path.
    UnkeyedEncodingContainer(codingDetail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                             const codingDetail::PathLink* path, int depth)
        : backend_(&backend), level_(level), id_(id), path_(path), depth_(depth) {}
    UnkeyedEncodingContainer(codingDetail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                             const codingDetail::PathLink* parent, std::string key, int depth);
    UnkeyedEncodingContainer(codingDetail::EncodingBackend& backend, std::size_t level, std::uint32_t id,
                             const codingDetail::PathLink* parent, std::size_t index, int depth);
    // path_ can point into the object itself, and a copy would also count elements separately.
    // Deleting the copy operations suppresses moves too, so containers have to be returned as
    // freshly built values.
    UnkeyedEncodingContainer(const UnkeyedEncodingContainer&) = delete;
    UnkeyedEncodingContainer& operator=(const UnkeyedEncodingContainer&) = delete;

    CodingPath codingPath() const;
    // The elements written so far.
    std::size_t count() const { return count_; }

    // The link uses count_ before it is raised, so the first element gets index 0. The link and
    // the writer live only for this call.
    template <class T>
    void encode(const T& value) {
        static_assert(Encodable<T>, "UnkeyedEncodingContainer::encode needs an encodable type");
        backend_->guarded(path_, [&] {
            // Other containers write through backends too, so the place to write is set again
            // before each element.
            backend_->resume(level_, id_, path_);
            codingDetail::PathLink link = codingDetail::indexLink(path_, count_);
            codingDetail::VirtualWriter writer(*backend_);
            codingDetail::encodeValue(value, writer, &link, depth_);
        });
        // Reached only if guarded() returns normally; an exception leaves the count unchanged.
        ++count_;
    }

    void encodeNil();

    KeyedEncodingContainer nestedContainer();
    UnkeyedEncodingContainer nestedUnkeyedContainer();

private:
    // Not owned: the backend must outlive the container.
    codingDetail::EncodingBackend* backend_;
    std::size_t level_;
    std::uint32_t id_;
    std::size_t count_ = 0;
    // Storage for containers made from a parent with a key or index, whose own path link needs a
    // place to live.
    std::string ownKey_;
    codingDetail::PathLink ownLink_;
    const codingDetail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/GenericEncoding.hpp"
