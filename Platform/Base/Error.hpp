#pragma once

#include "Platform/Base/TypeName.hpp"

#include <atomic>
#include <exception>
#include <memory>
#include <string>

namespace Base {

// The root of every error type. Thrown by value; carried as a value through
// std::shared_ptr<const Error>, whose dynamic type is recovered with dynamic_cast.
class Error : public std::exception {
public:
    Error() = default;
    Error(const Error&) noexcept : std::exception() {}
    Error& operator=(const Error&) noexcept { return *this; }
    ~Error() override;

    // What a developer reads in logs; by default the error's type name.
    virtual std::string debugDescription() const;
    virtual std::unique_ptr<Error> clone() const = 0;

    // The debug description, computed once per object.
    const char* what() const noexcept override;

private:
    mutable std::atomic<const std::string*> what_{nullptr};
};

// Supplies clone() for a concrete error type.
template <class Derived>
class ErrorBase : public Error {
public:
    std::unique_ptr<Error> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

using AnyError = std::shared_ptr<const Error>;

// A shared copy of an error value, for carrying it as `any Error`.
template <class E>
AnyError makeAnyError(E&& error) {
    return std::make_shared<std::decay_t<E>>(std::forward<E>(error));
}

inline AnyError makeAnyError(const Error& error) {
    return AnyError(error.clone());
}

} // namespace Base
