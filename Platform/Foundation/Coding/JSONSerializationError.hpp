#pragma once

#include "Platform/Base/Error.hpp"

#include <string>

namespace Foundation {

// JSON that could not be read, or a value that has no JSON form; the message says what was wrong.
class JSONSerializationError : public Base::ErrorBase<JSONSerializationError> {
public:
    explicit JSONSerializationError(std::string message) : message_(std::move(message)) {}

    const std::string& message() const { return message_; }
    std::string debugDescription() const override { return "JSONSerializationError: " + message_; }

private:
    std::string message_;
};

} // namespace Foundation
