/*
 * Turns a value into writer calls: encodeValue picks a branch from the value's type at compile
 * time and calls itself again for list elements, map values, record members, optionals and raw
 * values. Two things travel down with each call: the path, a chain of links that starts as null at
 * the top level, and depth, the number of containers already open around the value. A container
 * checks its depth first, then opens, writes its contents and closes. A throw skips the closing
 * calls, so the writer's output is unfinished after an error and must be dropped.
 */
#pragma once

// The encoding templates, shared by every format. A Writer streams one value at a time:
//
//   std::string_view formatName();
//   void writeNil(); void writeBool(bool); void writeInt64(std::int64_t); void writeUInt64(std::uint64_t);
//   bool writeFloat(float); bool writeDouble(double); bool writeText(std::string_view);
//   void writeData(const Data&); bool writeDate(Date);
//   void beginObject(); bool writeKey(std::string_view); void endObject(); void beginArray(); void endArray();
//
// The bool writers return false for a value the format cannot hold; the templates then throw
// with the path. Keyed types are written here directly; only hand-written encode functions go
// through the virtual Encoder.

#include "Platform/Foundation/Coding/CodingFailures.hpp"
#include "Platform/Foundation/Coding/CodingTraits.hpp"
#include "Platform/Foundation/Coding/EncodingBackendFor.hpp"
#include "Platform/Foundation/Coding/VirtualWriter.hpp"
#include "Platform/Foundation/Coding/EncodingFunctions.hpp"
#include "Platform/Foundation/Coding/Encoder.hpp"

#include <utility>

namespace Foundation::detail {

// Called before a container opens, with the count of those already open. With a limit of 64, depth
// 63 passes and opens the 64th level, while depth 64 throws.
inline void enterEncodedContainer(int depth, const PathLink* path) {
    if (depth + 1 > maximumDepth) throwEncodingTooDeep(path);
}

template <class Writer>
inline void writeKeyChecked(Writer& writer, std::string_view key, const PathLink* path) {
    // The link for the key is built on failure, so that the error names the refused key and not
    // just its parent.
    if (!writer.writeKey(key)) {
        PathLink link = keyLink(path, key);
        throwInvalidText(&link);
    }
}

template <class T, std::size_t I, class Writer>
inline void encodeMember(const T& value, Writer& writer, const PathLink* path, int depth) {
    constexpr const auto& entry = std::get<I>(T::codingKeys.members);
    const auto& member = value.*(entry.member);
    using Value = std::remove_cvref_t<decltype(member)>;
    if constexpr (isOptional<Value>) {
        // Must return before the key is written, or the object would hold a key without a value.
        if (!member) return;  // absent optionals are left out
    }
    writeKeyChecked(writer, entry.name, path);
    // The link lives on this stack frame, so it is valid just while the nested call runs.
    PathLink link = keyLink(path, entry.name);
    encodeValue(member, writer, &link, depth + 1);
}

// The fold over the comma operator runs left to right, so members are written in the order
// codingKeys lists them.
template <class T, class Writer, std::size_t... I>
void encodeRecord(const T& value, Writer& writer, const PathLink* path, int depth, std::index_sequence<I...>) {
    enterEncodedContainer(depth, path);
    writer.beginObject();
    (encodeMember<T, I>(value, writer, path, depth), ...);
    writer.endObject();
}

// Runs the type's own encode function through an Encoder. Depth is passed on unchanged because no
// container has been opened here.
template <class T, class Writer>
void encodeHandWritten(const T& value, Writer& writer, const PathLink* path, int depth) {
    // A VirtualWriter already stands on a backend, so that one is used again instead of being
    // wrapped in a second layer.
    if constexpr (std::same_as<Writer, VirtualWriter>) {
        Encoder encoder(writer.backend(), path, depth);
        value.encode(encoder);
        // Comes after encode has returned; an exception from encode skips it.
        encoder.finish();
    } else {
        EncodingBackendFor<Writer> backend(writer);
        Encoder encoder(backend, path, depth);
        value.encode(encoder);
        encoder.finish();
    }
}

// The first matching branch wins, so the order of the tests is part of the behaviour: a type with
// both an encode function and codingKeys uses its encode function.
template <class T, class Writer>
void encodeValue(const T& value, Writer& writer, const PathLink* path, int depth) {
    static_assert(encodable<T>(),
                  "not encodable: give the type codingKeys, an encode(Foundation::Encoder&) const, or raw values "
                  "with codesAsRawValue");
    if constexpr (std::is_array_v<T>) {
        // The view is made from a pointer to the first character, so the array must end in a zero
        // character and the text stops at the first one.
        encodeValue(std::string_view(value), writer, path, depth);
    } else if constexpr (std::same_as<T, bool>) {
        writer.writeBool(value);
    } else if constexpr (CodingInteger<T>) {
        if constexpr (std::is_signed_v<T>) writer.writeInt64(static_cast<std::int64_t>(value));
        else writer.writeUInt64(static_cast<std::uint64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        // Float has its own call so the writer sees the unwidened value: 0.1f turned into a double
        // would read 0.10000000149011612.
        if (!writer.writeFloat(value)) throwNonConforming(path, value, "Float", writer.formatName());
    } else if constexpr (std::floating_point<T>) {
        if (!writer.writeDouble(static_cast<double>(value)))
            throwNonConforming(path, static_cast<double>(value), "Double", writer.formatName());
    } else if constexpr (TextLike<T>) {
        if (!writer.writeText(std::string_view(value))) throwInvalidText(path);
    } else if constexpr (std::same_as<T, Data>) {
        writer.writeData(value);
    } else if constexpr (std::same_as<T, Date>) {
        if (!writer.writeDate(value))
            throwNonConforming(path, value.timeIntervalSinceReferenceDate, "Date", writer.formatName());
    } else if constexpr (std::same_as<T, URL>) {
        if (!writer.writeText(value.absoluteString())) throwInvalidText(path);
    } else if constexpr (isOptional<T>) {
        // An optional adds neither a path link nor a level, so its content is reported and counted
        // as if it stood there directly.
        if (value) encodeValue(*value, writer, path, depth);
        else writer.writeNil();
    } else if constexpr (isVector<T>) {
        using Value = typename T::value_type;
        enterEncodedContainer(depth, path);
        writer.beginArray();
        std::size_t index = 0;
        for (const auto& element : value) {
            PathLink link = indexLink(path, index++);
            // Naming Value turns a proxy element, such as std::vector<bool> may hand out, into the
            // real element type.
            encodeValue<Value>(element, writer, &link, depth + 1);
        }
        writer.endArray();
    } else if constexpr (isTextMap<T>) {
        enterEncodedContainer(depth, path);
        writer.beginObject();
        // Keys come in the map's own iteration order. Unlike a record member, an empty optional
        // here keeps its key and is written as nil.
        for (const auto& [key, element] : value) {
            writeKeyChecked(writer, key, path);
            PathLink link = keyLink(path, key);
            encodeValue(element, writer, &link, depth + 1);
        }
        writer.endObject();
    } else if constexpr (HandEncodable<T>) {
        encodeHandWritten(value, writer, path, depth);
    } else if constexpr (KeyedCodable<T>) {
        using Keys = std::remove_cvref_t<decltype(T::codingKeys)>;
        encodeRecord(value, writer, path, depth, std::make_index_sequence<Keys::size>{});
    } else if constexpr (RawValueCodable<T>) {
        // The raw value takes the place of the whole value, at the same path and depth.
        encodeValue(value.rawValue(), writer, path, depth);
    }
}

} // namespace Foundation::detail
