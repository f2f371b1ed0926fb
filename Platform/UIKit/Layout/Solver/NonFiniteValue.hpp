#pragma once

#include "Platform/Base/Error.hpp"

#include <string>

namespace UIKit::Layout {

// A NaN or infinite number was given to the solver (a constant, coefficient, priority, suggested
// value or new constant); the solver is left as it was.
class NonFiniteValue : public Base::ErrorBase<NonFiniteValue> {
public:
    explicit NonFiniteValue(std::string what) : what_(std::move(what)) {}

    // Which number it was, for example "the constant of a constraint".
    const std::string& which() const { return what_; }
    std::string debugDescription() const override;

private:
    std::string what_;
};

} // namespace UIKit::Layout
