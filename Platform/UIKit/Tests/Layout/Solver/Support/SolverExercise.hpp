#pragma once

#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/Layout/Solver/Variable.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/LinearSystem.hpp"

#include <string>
#include <vector>

namespace UIKitTests {

// Runs a system's steps on a Solver and checks every result against LexicographicOracle: no call
// throws where nothing is wrong, a refused required change is one that cannot hold and leaves every
// value as it was, the required rows hold after each step, and at the end each level's summed
// violation is the oracle's optimum, for the incremental solver and for one built from scratch.
class SolverExercise {
public:
    explicit SolverExercise(LinearSystem system) : system_(std::move(system)) {}

    // The faults found, each a line that says where; empty when the solver is right.
    std::vector<std::string> run();

private:
    LinearSystem system_;
};

// The row as a solver constraint over `variables` (by index), with `constant` for the row's own.
UIKit::Layout::Constraint constraintFor(const LinearSystem::Row& row, double constant,
                                        const std::vector<UIKit::Layout::Variable>& variables);

} // namespace UIKitTests
