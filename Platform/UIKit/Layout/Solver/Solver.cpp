/*
 * Forwards each public call to the SolverEngine that the solver owns, so code including Solver.hpp
 * does not depend on the engine's definition. No solving happens here, and whatever the engine
 * throws passes through unchanged. Moving a solver hands its engine over and leaves the source
 * with a null pointer, so a moved-from solver may only be destroyed or assigned to.
 */
#include "Platform/UIKit/Layout/Solver/Solver.hpp"

#include "Platform/UIKit/Layout/Solver/Detail/SolverEngine.hpp"

namespace UIKit::Layout {

Solver::Solver() : engine_(std::make_unique<detail::SolverEngine>()) {}
// Defaulted here because unique_ptr can delete the engine only where SolverEngine is a complete
// type.
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

void Solver::addConstraint(const Constraint& constraint) { engine_->addConstraint(constraint); }
void Solver::removeConstraint(const Constraint& constraint) { engine_->removeConstraint(constraint); }
bool Solver::hasConstraint(const Constraint& constraint) const { return engine_->hasConstraint(constraint); }
void Solver::updateConstant(const Constraint& constraint, double constant) {
    engine_->updateConstant(constraint, constant);
}
void Solver::addEditVariable(const Variable& variable, Strength strength) {
    engine_->addEditVariable(variable, strength);
}
void Solver::removeEditVariable(const Variable& variable) { engine_->removeEditVariable(variable); }
bool Solver::hasEditVariable(const Variable& variable) const { return engine_->hasEditVariable(variable); }
void Solver::suggestValue(const Variable& variable, double value) { engine_->suggestValue(variable, value); }
void Solver::updateVariables() { engine_->updateVariables(); }
double Solver::valueOf(const Variable& variable) const { return engine_->valueOf(variable); }
void Solver::reset() { engine_->reset(); }

} // namespace UIKit::Layout
