#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

namespace UIKit::Layout {

// The variable has no edit in the solver.
class UnknownEditVariable : public Base::ErrorBase<UnknownEditVariable> {
public:
    explicit UnknownEditVariable(Variable variable) : variable_(std::move(variable)) {}

    const Variable& variable() const { return variable_; }
    std::string debugDescription() const override;

private:
    Variable variable_;
};

} // namespace UIKit::Layout
