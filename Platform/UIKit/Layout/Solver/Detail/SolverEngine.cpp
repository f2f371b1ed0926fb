#include "Platform/UIKit/Layout/Solver/Detail/SolverEngine.hpp"

#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"

namespace UIKit::Layout::detail {

// A refusal by a near miss is decided again in the precise tableau, which is kept only when it
// takes the change; otherwise the refusal stands and the double tableau is as it was.
template <typename Change>
void SolverEngine::change(const Change& apply) {
    if (precise_) {
        apply(*precise_);
        return;
    }
    try {
        apply(fast_);
    } catch (const UnsatisfiableConstraint&) {
        if (!fast_.refusedNearly()) throw;
        auto precise = std::make_unique<Tableau<Quad>>();
        if (!fast_.copyInto(*precise)) throw;
        apply(*precise);
        precise_ = std::move(precise);
        fast_.reset();
    }
}

bool SolverEngine::takeOver() {
    auto precise = std::make_unique<Tableau<Quad>>();
    if (!fast_.copyInto(*precise)) return false;
    precise_ = std::move(precise);
    fast_.reset();
    return true;
}

void SolverEngine::addConstraint(const Constraint& constraint) {
    change([&](auto& tableau) { tableau.addConstraint(constraint); });
}

void SolverEngine::removeConstraint(const Constraint& constraint) {
    if (precise_) {
        precise_->removeConstraint(constraint);
    } else {
        fast_.removeConstraint(constraint);
    }
}

bool SolverEngine::hasConstraint(const Constraint& constraint) const {
    return precise_ ? precise_->hasConstraint(constraint) : fast_.hasConstraint(constraint);
}

void SolverEngine::updateConstant(const Constraint& constraint, double constant) {
    change([&](auto& tableau) { tableau.updateConstant(constraint, constant); });
}

void SolverEngine::addEditVariable(const Variable& variable, Strength strength) {
    if (precise_) {
        precise_->addEditVariable(variable, strength);
    } else {
        fast_.addEditVariable(variable, strength);
    }
}

void SolverEngine::removeEditVariable(const Variable& variable) {
    if (precise_) {
        precise_->removeEditVariable(variable);
    } else {
        fast_.removeEditVariable(variable);
    }
}

bool SolverEngine::hasEditVariable(const Variable& variable) const {
    return precise_ ? precise_->hasEditVariable(variable) : fast_.hasEditVariable(variable);
}

void SolverEngine::suggestValue(const Variable& variable, double value) {
    if (precise_) {
        precise_->suggestValue(variable, value);
    } else {
        fast_.suggestValue(variable, value);
    }
}

void SolverEngine::updateVariables() {
    if (!precise_) {
        fast_.updateVariables();
        if (!fast_.unsound() || !takeOver()) return;
    }
    precise_->updateVariables();
}

double SolverEngine::valueOf(const Variable& variable) {
    if (!precise_) {
        const double value = fast_.valueOf(variable);
        if (!fast_.unsound() || !takeOver()) return value;
    }
    return precise_->valueOf(variable);
}

void SolverEngine::reset() {
    precise_.reset();
    fast_.reset();
}

} // namespace UIKit::Layout::detail
