#pragma once

#include "Platform/Foundation/Coding/NumberValue.hpp"
#include "Platform/Foundation/Coding/PathLink.hpp"
#include "Platform/Foundation/Coding/ValueKind.hpp"

#include <string>
#include <string_view>

// Out of line and cold: the decoding templates call these only when a value is wrong, so the
// path is built and the message written only then.
namespace Foundation::detail {

// valueNotFound when the value is null, typeMismatch otherwise.
[[noreturn]] void throwMismatch(const PathLink* path, std::string_view expectedType, ValueKind found, bool foundNil);
// The path is the container's; the key is added to it.
[[noreturn]] void throwKeyNotFound(const PathLink* container, std::string_view key);
[[noreturn]] void throwDataCorrupted(const PathLink* path, std::string message);
[[noreturn]] void throwTooDeep(const PathLink* path);
[[noreturn]] void throwNumberDoesNotFit(const PathLink* path, const NumberValue& number, std::string_view typeName);
[[noreturn]] void throwInvalidRawValue(const PathLink* path, std::string_view typeName, std::string rawDescription);
[[noreturn]] void throwInvalidData(const PathLink* path, std::string_view typeName);
[[noreturn]] void throwAtEnd(const PathLink* path, std::string_view expectedType);

[[noreturn]] void throwEncodingInvalid(const PathLink* path, std::string message);
[[noreturn]] void throwEncodingTooDeep(const PathLink* path);
[[noreturn]] void throwNonConforming(const PathLink* path, double value, std::string_view typeName,
                                     std::string_view format);
[[noreturn]] void throwInvalidText(const PathLink* path);

} // namespace Foundation::detail
