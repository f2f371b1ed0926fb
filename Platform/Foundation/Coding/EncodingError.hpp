#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <optional>
#include <string>

namespace Foundation {

// A value that the encoder cannot write (a non-finite number in JSON, text that is not UTF-8,
// nesting deeper than the limit, a container used out of order), and where it sits.
class EncodingError : public Base::ErrorBase<EncodingError>, public LocalizedError {
public:
    EncodingError(CodingPath codingPath, std::string message);

    static EncodingError invalidValue(CodingPath path, std::string message) {
        return EncodingError(std::move(path), std::move(message));
    }

    const CodingPath& codingPath() const { return codingPath_; }
    std::string codingPathDescription() const;
    const std::string& message() const { return message_; }

    // "EncodingError.invalidValue at ratio: Unable to encode Double.nan directly in JSON."
    std::string debugDescription() const override;
    // The platform's text for people.
    std::optional<std::string> errorDescription() const override;

private:
    CodingPath codingPath_;
    std::string message_;
};

} // namespace Foundation
