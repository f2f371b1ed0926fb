#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/VirtualWriter.hpp"
#include "Platform/Foundation/Coding/EncodingFunctions.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/Encoder.hpp"

namespace Foundation {

// The encoder's value written as one value (a raw text, a number, or any encodable type). One
// value per encoder: a second is an EncodingError.
class SingleValueEncodingContainer {
public:
    // Made by Encoder.
    explicit SingleValueEncodingContainer(Encoder& encoder) : encoder_(&encoder) {}
    SingleValueEncodingContainer(const SingleValueEncodingContainer&) = delete;
    SingleValueEncodingContainer& operator=(const SingleValueEncodingContainer&) = delete;

    CodingPath codingPath() const { return encoder_->codingPath(); }

    template <class T>
    void encode(const T& value) {
        static_assert(Encodable<T>, "SingleValueEncodingContainer::encode needs an encodable type");
        encoder_->backend_->guarded(encoder_->path_, [&] {
            begin();
            detail::VirtualWriter writer(*encoder_->backend_);
            detail::encodeValue(value, writer, encoder_->path_, encoder_->depth_);
        });
    }

    void encodeNil();

private:
    void begin();

    Encoder* encoder_;
};

} // namespace Foundation

#include "Platform/Foundation/Coding/GenericEncoding.hpp"
