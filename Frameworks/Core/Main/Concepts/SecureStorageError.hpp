#pragma once

#include "Platform/Base/Error.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace Core {

// What Keychain throws.
class SecureStorageError final : public Base::ErrorBase<SecureStorageError> {
public:
    // A keychain call answered a status the operation does not handle.
    struct UnhandledError {
        std::int32_t status;
        friend bool operator==(const UnhandledError&, const UnhandledError&) = default;
    };
    // Success without an attribute dictionary, or a text to store that is not UTF-8.
    struct UnexpectedData {
        friend bool operator==(const UnexpectedData&, const UnexpectedData&) = default;
    };

    static SecureStorageError unhandledError(std::int32_t status) { return SecureStorageError(UnhandledError{status}); }
    static SecureStorageError unexpectedData() { return SecureStorageError(UnexpectedData{}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    // "unhandledError(status: -25299)", "unexpectedData".
    std::string debugDescription() const override;

    friend bool operator==(const SecureStorageError& a, const SecureStorageError& b) { return a.value_ == b.value_; }

private:
    using Value = std::variant<UnhandledError, UnexpectedData>;
    explicit SecureStorageError(Value value) : value_(value) {}

    Value value_;
};

} // namespace Core
