#pragma once

#include "Platform/Foundation/Coding/CodingTraits.hpp"
#include "Platform/Foundation/Coding/DecodingFunctions.hpp"
#include "Platform/Foundation/Coding/VirtualNode.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

class KeyedDecodingContainer;

// A list a hand-written decode function reads in order. Each successful read moves to the next
// element; a failed one stays.
class UnkeyedDecodingContainer {
public:
    // Made by Decoder and by the other containers, over a value known to be a list.
    UnkeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                             const detail::PathLink* path, int depth);
    UnkeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                             const detail::PathLink* parent, std::string key, int depth);
    UnkeyedDecodingContainer(const detail::DecodingBackend& backend, detail::NodeRef node,
                             const detail::PathLink* parent, std::size_t index, int depth);
    UnkeyedDecodingContainer(const UnkeyedDecodingContainer&) = delete;
    UnkeyedDecodingContainer& operator=(const UnkeyedDecodingContainer&) = delete;

    CodingPath codingPath() const;
    std::size_t count() const { return count_; }
    bool isAtEnd() const { return backend_->elementsAtEnd(cursor_); }
    std::size_t currentIndex() const { return index_; }

    // True (and moves on) when the next element is null; valueNotFound at the end.
    bool decodeNil();

    template <class T>
    T decode() {
        detail::NodeRef value = current(detail::codingTypeName<T>());
        detail::PathLink link = detail::indexLink(path_, index_);
        T result = detail::decodeAt<T>(*backend_, value, &link, depth_);
        advance();
        return result;
    }

    // Absent (and moves on) for null.
    template <class T>
    std::optional<T> decodeIfPresent() {
        if (isAtEnd()) return std::nullopt;
        if (decodeNil()) return std::nullopt;
        return decode<T>();
    }

    KeyedDecodingContainer nestedContainer();
    UnkeyedDecodingContainer nestedUnkeyedContainer();

    // For a hand-written check that fails: dataCorrupted at the current element.
    DecodingError dataCorruptedError(std::string message) const;

private:
    void begin(detail::NodeRef node);
    detail::NodeRef current(std::string_view expectedType) const;
    void advance() {
        backend_->nextElement(cursor_);
        ++index_;
    }

    const detail::DecodingBackend* backend_;
    detail::Cursor cursor_;
    std::size_t count_ = 0;
    std::size_t index_ = 0;
    std::string ownKey_;
    detail::PathLink ownLink_;
    const detail::PathLink* path_;
    int depth_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/DirectDecoding.hpp"
