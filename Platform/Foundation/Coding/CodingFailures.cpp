/*
 * Turns a coding failure into a thrown error. Each thrower converts the caller's chain of
 * PathLinks into a coding path with makeCodingPath and pairs it with a message. Failures while
 * reading leave as DecodingError and failures while writing as EncodingError, and both sides share
 * one wording for the depth limit.
 */
#include "Platform/Foundation/Coding/CodingFailures.hpp"

#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"

#include <cmath>

namespace Foundation::detail {

namespace {
std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

std::string depthMessage() {
    return "Containers are nested deeper than " + std::to_string(maximumDepth) + " levels.";
}
} // namespace

// Null takes precedence: when foundNil is set, found is not looked at. For an Int32 the two
// messages read "Expected Int32 value but found null instead." and "Expected to decode Int32 but
// found ... instead."
void throwMismatch(const PathLink* path, std::string_view expectedType, ValueKind found, bool foundNil) {
    if (foundNil)
        throw DecodingError::valueNotFound(makeCodingPath(path), std::string(expectedType),
                                           "Expected " + std::string(expectedType) + " value but found null instead.");
    throw DecodingError::typeMismatch(makeCodingPath(path), std::string(expectedType),
                                      "Expected to decode " + std::string(expectedType) + " but found " +
                                          std::string(describe(found)) + " instead.");
}

void throwKeyNotFound(const PathLink* container, std::string_view key) {
    // The extra step exists only in this frame, so the full path is built from it before the throw
    // leaves. A missing "id" in items[2] is reported at items[2].id.
    PathLink link = keyLink(container, key);
    throw DecodingError::keyNotFound(makeCodingPath(&link), "No value associated with key " + quoted(key) + ".");
}

void throwDataCorrupted(const PathLink* path, std::string message) {
    throw DecodingError::dataCorrupted(makeCodingPath(path), std::move(message));
}

void throwTooDeep(const PathLink* path) {
    throw DecodingError::dataCorrupted(makeCodingPath(path), depthMessage());
}

void throwNumberDoesNotFit(const PathLink* path, const NumberValue& number, std::string_view typeName) {
    throw DecodingError::dataCorrupted(makeCodingPath(path), "Number " + number.description() + " does not fit in " +
                                                                 std::string(typeName) + ".");
}

void throwInvalidRawValue(const PathLink* path, std::string_view typeName, std::string rawDescription) {
    throw DecodingError::dataCorrupted(makeCodingPath(path), "Cannot initialize " + std::string(typeName) +
                                                                 " from invalid raw value " + rawDescription + ".");
}

void throwInvalidData(const PathLink* path, std::string_view typeName) {
    // "Data" must stay the same text that codingTypeName gives for Data, or the Base64 message
    // gives way to the general one.
    std::string message = typeName == "Data" ? "Encountered Data is not valid Base64."
                                             : "The value is not a valid " + std::string(typeName) + ".";
    throw DecodingError::dataCorrupted(makeCodingPath(path), std::move(message));
}

void throwAtEnd(const PathLink* path, std::string_view expectedType) {
    // The message does not name the type that was wanted; it travels in the error's own field.
    throw DecodingError::valueNotFound(makeCodingPath(path), std::string(expectedType), "Unkeyed container is at end.");
}

void throwEncodingInvalid(const PathLink* path, std::string message) {
    throw EncodingError::invalidValue(makeCodingPath(path), std::move(message));
}

void throwEncodingTooDeep(const PathLink* path) {
    throw EncodingError::invalidValue(makeCodingPath(path), depthMessage());
}

void throwNonConforming(const PathLink* path, double value, std::string_view typeName, std::string_view format) {
    // NaN is tested first because it compares false with 0 and would otherwise be named
    // "-infinity". Callers must pass a value that is not finite: 1.5 would be reported as
    // "infinity".
    std::string name = std::isnan(value) ? "nan" : value > 0 ? "infinity" : "-infinity";
    throw EncodingError::invalidValue(makeCodingPath(path), "Unable to encode " + std::string(typeName) + "." + name +
                                                                " directly in " + std::string(format) + ".");
}

void throwInvalidText(const PathLink* path) {
    throw EncodingError::invalidValue(makeCodingPath(path), "Text is not valid UTF-8.");
}

} // namespace Foundation::detail
