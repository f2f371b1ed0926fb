#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation::detail {

// Builds the PropertyListValue that the encoding templates write, then its bytes. An absent
// value is the text "$null", as the platform's coder writes it. Text must be UTF-8.
class PropertyListBuilder {
public:
    std::string_view formatName() const { return "a property list"; }

    void writeNil() { place(PropertyListValue(std::string("$null"))); }
    void writeBool(bool value) { place(PropertyListValue(value)); }
    void writeInt64(std::int64_t value) { place(PropertyListValue(value)); }
    void writeUInt64(std::uint64_t value) { place(PropertyListValue(value)); }
    bool writeFloat(float value) {
        place(PropertyListValue(value));
        return true;
    }
    bool writeDouble(double value) {
        place(PropertyListValue(value));
        return true;
    }
    bool writeText(std::string_view value);
    void writeData(const Data& value) { place(PropertyListValue(value)); }
    bool writeDate(Date value) {
        place(PropertyListValue(value));
        return true;
    }
    void beginObject() { stack_.push_back(Open{place(PropertyListValue(PropertyListValue::Dictionary{})), {}}); }
    bool writeKey(std::string_view key);
    void endObject() { stack_.pop_back(); }
    void beginArray() { stack_.push_back(Open{place(PropertyListValue(PropertyListValue::Array{})), {}}); }
    void endArray() { stack_.pop_back(); }

    // The bytes of what was written; EncodingError when the property list cannot be written.
    Data data(PropertyListFormat format) const;

private:
    struct Open {
        PropertyListValue* node;
        std::string pendingKey;
    };

    PropertyListValue* place(PropertyListValue value);

    PropertyListValue root_;
    std::vector<Open> stack_;
};

} // namespace Foundation::detail
