#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// Writers of property-list XML value fragments. Each appends to one output text, so that a
// nested value is written in a single buffer.
namespace Keystash::detail {

// "&", "<" and ">" replaced by their entities; nothing else is touched.
void appendEscaped(std::string& out, std::string_view text);

void appendBoolean(std::string& out, bool value);
void appendInteger(std::string& out, std::int64_t value);
void appendInteger(std::string& out, std::uint64_t value);
// Both precisions are written from the exact double value.
void appendReal(std::string& out, double value);
void appendString(std::string& out, std::string_view text);
void appendData(std::string& out, const Foundation::Data& data);
void appendDate(std::string& out, Foundation::Date date);

// Any property-list object in the same forms, for values kept type-erased.
void appendPropertyListValue(std::string& out, const Foundation::PropertyListValue& value);

} // namespace Keystash::detail
