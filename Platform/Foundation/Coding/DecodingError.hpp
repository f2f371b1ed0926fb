#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// Why a coded value could not be decoded, and where: the coding path names the key (or list
// position) whose value was wrong, down from the top level.
class DecodingError : public Base::ErrorBase<DecodingError>, public LocalizedError {
public:
    enum class Kind {
        typeMismatch,   // the value has another kind (a boolean where text was expected)
        valueNotFound,  // null where a value was required
        keyNotFound,    // a required key is missing; the path ends with that key
        dataCorrupted,  // malformed input, an unknown raw value, a number that does not fit
    };

    DecodingError(Kind kind, CodingPath codingPath, std::string message, std::string expectedType = {});

    static DecodingError typeMismatch(CodingPath path, std::string expectedType, std::string message);
    static DecodingError valueNotFound(CodingPath path, std::string expectedType, std::string message);
    static DecodingError keyNotFound(CodingPath path, std::string message);
    static DecodingError dataCorrupted(CodingPath path, std::string message);

    Kind kind() const { return kind_; }
    const CodingPath& codingPath() const { return codingPath_; }
    // "comment.cursor"; "" for the top level.
    std::string codingPathDescription() const;
    // What was wrong, for developers ("No value associated with key \"cursor\".").
    const std::string& message() const { return message_; }
    // The type that was asked for (typeMismatch and valueNotFound); empty otherwise.
    const std::string& expectedType() const { return expectedType_; }

    static std::string_view kindName(Kind kind);

    // "DecodingError.keyNotFound at comment.cursor: No value associated with key \"cursor\"."
    std::string debugDescription() const override;
    // The platform's text for people: the data is missing (keyNotFound, valueNotFound) or is not
    // in the correct format (typeMismatch, dataCorrupted).
    std::optional<std::string> errorDescription() const override;

private:
    Kind kind_;
    CodingPath codingPath_;
    std::string message_;
    std::string expectedType_;
};

} // namespace Foundation
