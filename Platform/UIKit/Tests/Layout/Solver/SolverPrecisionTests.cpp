#include "Platform/UIKit/Layout/Solver/Detail/SolverEngine.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/LexicographicOracle.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/ShapedSystemGenerator.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/SolverExercise.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace UIKit::Layout;
using UIKitTests::LexicographicOracle;
using UIKitTests::LinearSystem;
using UIKitTests::ShapedSystemGenerator;
using UIKitTests::SolverExercise;
using UIKitTests::constraintFor;

using Shape = ShapedSystemGenerator::Shape;

// Systems whose double tableau drifts beyond repair: a run of adds, removes, constant changes and
// edits over coefficients a million apart (a required constraint ended off by 0.0076), and a
// full-size dense system (one ended off by 1e5, and so it did in a precise tableau built from all
// the constraints at once before settling).
TEST(SolverPrecision, SystemsThatDriftInDoublesMatchTheOracle) {
    const LinearSystem systems[] = {
        ShapedSystemGenerator(Shape::wide, 114u * 7919u, 200, 12).incrementalRun(140),
        ShapedSystemGenerator(Shape::dense, 489, 200, 50).system(),
    };
    for (const LinearSystem& system : systems) {
        for (const std::string& fault : SolverExercise(system).run()) ADD_FAILURE() << fault;
    }
}

// A full-size system over coefficients a million apart whose rows outgrow what 113 bits resolve
// (values reach 1e15): in doubles and in Quads a required constraint ended 1.8e9 off; in exact
// rationals it matches the oracle.
TEST(SolverPrecision, ASystemWhoseRowsOutgrowQuadsMatchesTheOracleInExactRationals) {
    for (const std::string& fault : SolverExercise(ShapedSystemGenerator(Shape::wide, 3900, 200, 50).system()).run()) {
        ADD_FAILURE() << fault;
    }
}

// A small system whose optimum needs a variable defined through a coefficient of 4.9e-12 against
// the rest of its row, which doubles dropped as a residue: a level ended at 914826 where 0 can be
// reached.
TEST(SolverPrecision, ACoefficientTooSmallForDoublesIsKeptInQuads) {
    for (const std::string& fault : SolverExercise(ShapedSystemGenerator(Shape::wide, 2643, 40, 12).system()).run()) {
        ADD_FAILURE() << fault;
    }
}

// A run in which a required add that cannot hold with the others ended the artificial pass within
// what looked like rounding of rows grown to 1e12, and was taken: a required constraint then stood
// 11.7 off.
TEST(SolverPrecision, ARequiredAddThatCannotHoldIsRefusedThoughItsPassEndsWithinRounding) {
    for (const std::string& fault :
         SolverExercise(ShapedSystemGenerator(Shape::wide, 160u * 7919u, 200, 50).incrementalRun(600)).run()) {
        ADD_FAILURE() << fault;
    }
}

// A run whose rows, grown large, held a required constraint within their own rounding allowance
// (its stored equation met, with its slack or dummy) while by its own terms it stood 11.1 off
// after a remove.
TEST(SolverPrecision, ARequiredConstraintMustHoldByItsOwnTermsNotOnlyWithItsSlack) {
    for (const std::string& fault :
         SolverExercise(ShapedSystemGenerator(Shape::wide, 4u * 7919u, 200, 50).incrementalRun(600)).run()) {
        ADD_FAILURE() << fault;
    }
}

// A small system over coefficients a million apart, whose double tableau ends with rows it cannot
// bring back to its constraints; a precise tableau built from it without settling between adds
// refused one of them.
LinearSystem driftingSystem() {
    return ShapedSystemGenerator(Shape::wide, 1836, 24, 8).system();
}

TEST(SolverPrecision, ThePreciseTableauTakesOverWhereDoublesDriftAndLastsUntilReset) {
    const LinearSystem system = driftingSystem();
    std::vector<Variable> variables;
    for (const std::string& name : system.variables) variables.emplace_back(name);
    detail::SolverEngine engine;
    std::vector<const LinearSystem::Row*> required;
    for (const LinearSystem::Row& row : system.rows) {
        engine.addConstraint(constraintFor(row, row.constant, variables));
        if (row.isRequired()) required.push_back(&row);
        // Read after each add, as a layout pass reads, and every required row holds at the values.
        engine.updateVariables();
        std::vector<double> values;
        for (const Variable& variable : variables) values.push_back(variable.value());
        for (const LinearSystem::Row* held : required) {
            const double violation = LexicographicOracle::violation(*held, values);
            ASSERT_LE(violation, 1e-7 * (1 + LexicographicOracle::magnitude(*held, values))) << "after add " << required.size();
        }
    }
    for (const LinearSystem::Edit& edit : system.edits) {
        const Variable& variable = variables[static_cast<std::size_t>(edit.variable)];
        engine.addEditVariable(variable, Strength(edit.priority));
        engine.valueOf(variable);
        engine.suggestValue(variable, edit.value);
        engine.valueOf(variable);
    }
    EXPECT_TRUE(engine.precise());
    engine.updateVariables();
    std::vector<double> values;
    for (const Variable& variable : variables) values.push_back(variable.value());
    for (const LinearSystem::Row* row : required) {
        EXPECT_LE(LexicographicOracle::violation(*row, values), 1e-7 * (1 + LexicographicOracle::magnitude(*row, values)));
    }
    // (The levels against the oracle: the same system through SolverExercise, in the property test.)

    engine.reset();
    EXPECT_FALSE(engine.precise());
    const Variable x("x");
    engine.addConstraint(Constraint(Expression({Term(x)}, -5), Relation::equal));
    EXPECT_EQ(engine.valueOf(x), 5);
    EXPECT_FALSE(engine.precise());
}

} // namespace
