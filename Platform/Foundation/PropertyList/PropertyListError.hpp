#pragma once

#include "Platform/Base/Error.hpp"

#include <string>

namespace Foundation {

// A property list (bytes or an XML fragment) that could not be read or written; the message says
// what was wrong.
class PropertyListError : public Base::ErrorBase<PropertyListError> {
public:
    explicit PropertyListError(std::string message) : message_(std::move(message)) {}

    const std::string& message() const { return message_; }
    std::string debugDescription() const override { return "PropertyListError: " + message_; }

private:
    std::string message_;
};

} // namespace Foundation
