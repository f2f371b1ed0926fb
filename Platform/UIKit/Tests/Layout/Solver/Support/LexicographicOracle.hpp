#pragma once

#include "Platform/UIKit/Tests/Layout/Solver/Support/LinearSystem.hpp"

#include <map>
#include <vector>

namespace UIKitTests {

// An independent reference for the solver, on GLPK's simplex: the required rows must hold; then,
// one optional priority at a time from the highest, the level's summed violation is minimised with
// every higher level held at its optimum.
class LexicographicOracle {
public:
    struct Result {
        bool feasible = false;          // the required rows can all hold
        std::vector<double> priorities; // the optional levels, highest first
        std::vector<double> optima;     // each level's least summed violation
    };

    // `exact` re-solves each level in rational arithmetic: slow, for confirming a disagreement.
    // `reached`, a point's summed violation per priority, holds each level for the levels below at
    // no more than the larger of its optimum and what the point reached: a point that gives up
    // rounding at one level is judged at the next against what that leaves, not against an
    // optimum it could only reach by being exact above.
    static Result solve(int variableCount, const std::vector<LinearSystem::Row>& rows, bool exact = false,
                        const std::map<double, double>* reached = nullptr);

    // GLPK keeps an environment for each thread that calls it until the thread frees it: for a
    // thread's end, once no oracle call runs on it.
    static void endThread();

    // A row's violation at a point, in the row's own units; `constant` stands for the row's own.
    static double violation(const LinearSystem::Row& row, const std::vector<double>& values) {
        return violation(row, row.constant, values);
    }
    static double violation(const LinearSystem::Row& row, double constant, const std::vector<double>& values);
    // The size of the row's terms at a point: what its rounding error is relative to.
    static double magnitude(const LinearSystem::Row& row, const std::vector<double>& values) {
        return magnitude(row, row.constant, values);
    }
    static double magnitude(const LinearSystem::Row& row, double constant, const std::vector<double>& values);
};

} // namespace UIKitTests
