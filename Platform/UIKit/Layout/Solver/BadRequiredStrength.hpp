#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

namespace UIKit::Layout {

// An edit was asked for at the required strength; edits are always optional.
class BadRequiredStrength : public Base::ErrorBase<BadRequiredStrength> {
public:
    explicit BadRequiredStrength(Variable variable) : variable_(std::move(variable)) {}

    const Variable& variable() const { return variable_; }
    std::string debugDescription() const override;

private:
    Variable variable_;
};

} // namespace UIKit::Layout
