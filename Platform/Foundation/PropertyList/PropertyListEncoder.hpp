#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/GenericEncoding.hpp"
#include "Platform/Foundation/PropertyList/PropertyListBuilder.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/EncodingError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"

namespace Foundation {

// Encodes to a property list, binary by default. Data and dates are the property list's own
// kinds, a URL is its text, an absent optional member is left out and an absent value elsewhere
// is the text "$null". Text that is not UTF-8, nesting deeper than 64 levels and, in XML, text
// that XML cannot carry (see PropertyListSerialization) throw EncodingError.
class PropertyListEncoder {
public:
    PropertyListFormat outputFormat() const { return outputFormat_; }
    void setOutputFormat(PropertyListFormat format) { outputFormat_ = format; }

    template <class T>
    Data encode(const T& value) const {
        static_assert(Encodable<T>, "PropertyListEncoder::encode needs an encodable type");
        detail::PropertyListBuilder builder;
        detail::encodeValue(value, builder, nullptr, 0);
        return builder.data(outputFormat_);
    }

private:
    PropertyListFormat outputFormat_ = PropertyListFormat::binary;
};

} // namespace Foundation
