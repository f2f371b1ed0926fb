/*
 * Checks the constraint solver on random systems, with every test run once per seed. A generator
 * draws constraints around a hidden assignment, so a set of required ones is known to be
 * satisfiable without solving it. Two tests add constraints and then evaluate them at the solver's
 * values. The third mixes additions, removals, constant changes and edits, then compares the
 * outcome with a second solver that is given just what survived. Tests and generator draw from one
 * random stream, so a seed fixes the whole run and one extra draw shifts everything after it.
 */
#include "Platform/UIKit/Layout/Solver/Solver.hpp"
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace UIKit::Layout;

// Has to stay below 100: edits take strength 900 + index, and index 99 would tie with the optional
// strength 999. The pins at 100 + index have to stay under 250 in the same way.
constexpr int variableCount = 50;
// Relative, not absolute: both users multiply it by one plus the size of the numbers compared.
constexpr double tolerance = 1e-6;

// Seeded and free of the standard distributions, whose output differs between libraries.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // Gives 0 to bound - 1. The bound must be positive, because zero would divide by zero.
    int below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(bound)); }
    // Dividing a 32-bit draw by 2^32 gives a value from 0 up to but not including 1, so chance(1)
    // is certain and chance(0) impossible.
    double unit() { return engine_() / 4294967296.0; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double p) { return unit() < p; }

private:
    std::mt19937 engine_;
};

// Constraints built around a hidden assignment, so that any set of its required ones can hold.
class SystemGenerator {
public:
    explicit SystemGenerator(std::uint32_t seed) : random_(seed) {
        for (int i = 0; i < variableCount; ++i) {
            variables_.emplace_back("v" + std::to_string(i));
            // Whole hidden values times coefficients that are multiples of 0.25 add up without
            // rounding, so a generated equality holds exactly on the hidden assignment.
            hidden_.push_back(std::round(random_.between(-200, 800)));
        }
    }

    const std::vector<Variable>& variables() const { return variables_; }
    Random& random() { return random_; }

    // 1 to 3 terms with the coefficients layouts use (edges, centres, halves, multipliers), over
    // nearby variables as a view relates to its neighbours: the expression's value on the hidden
    // assignment, without its constant.
    Expression randomTerms(double& hiddenValue) {
        // 1 and -1 stand twice in the table, so together they make up four draws in ten.
        static constexpr double coefficients[] = {1, -1, 1, -1, 2, -2, 0.5, -0.5, 1.5, -0.75};
        std::vector<Term> terms;
        hiddenValue = 0;
        const int count = 1 + random_.below(3);
        const int first = random_.below(variableCount);
        for (int i = 0; i < count; ++i) {
            // Later terms lie at most 3 places from the first, clamped at the ends. With first = 0
            // and a draw of 1, the index is -2 and becomes 0, so a variable can occur twice in one
            // expression; hiddenValue counts both terms.
            const int index = i == 0 ? first : std::clamp(first + random_.below(7) - 3, 0, variableCount - 1);
            double coefficient = coefficients[random_.below(10)];
            terms.emplace_back(variables_[index], coefficient);
            hiddenValue += coefficient * hidden_[index];
        }
        return Expression(std::move(terms));
    }

    // Holds on the hidden assignment (inequalities with some room).
    Constraint holdingConstraint(Strength strength) {
        double hiddenValue;
        Expression expression = randomTerms(hiddenValue);
        // The cast takes the three relations to be numbered 0 to 2.
        Relation relation = static_cast<Relation>(random_.below(3));
        // The constant can be chosen only now, since it depends on both the value of the terms and
        // the relation.
        expression.setConstant(holdingConstant(hiddenValue, relation));
        return Constraint(std::move(expression), relation, strength);
    }

    // Anything at all, usually violated by the hidden assignment.
    Constraint arbitraryConstraint(Strength strength) {
        double hiddenValue;
        Expression expression = randomTerms(hiddenValue);
        expression.setConstant(std::round(random_.between(-1500, 1500)));
        return Constraint(std::move(expression), static_cast<Relation>(random_.below(3)), strength);
    }

    // A constant for `constraint` that keeps it holding on the hidden assignment.
    double holdingConstant(const Constraint& constraint) {
        // Recomputes the hidden value from the terms, since a constraint does not carry it. The
        // constraint must use this generator's variables. An inequality gets new room on each
        // call, so its bound usually moves, while an equality gets the same constant back.
        double hiddenValue = 0;
        for (const Term& term : constraint.expression().terms()) {
            hiddenValue += term.coefficient * hidden_[static_cast<std::size_t>(indexOf(term.variable))];
        }
        return holdingConstant(hiddenValue, constraint.relation());
    }

    Strength optionalStrength() {
        // 250 and 250.5 lie close together on purpose of the mix: they are still two separate
        // levels. Priority 1 is the one value below the pins of the incremental test.
        static constexpr double priorities[] = {999, 750, 500, 250.5, 250, 1};
        return Strength(priorities[random_.below(6)]);
    }

private:
    double holdingConstant(double hiddenValue, Relation relation) {
        // Drawn before the switch, so an equality uses up as many random numbers as an inequality.
        double room = std::round(random_.between(0, 50));
        switch (relation) {
        case Relation::equal: return -hiddenValue;
        // A constraint compares terms plus constant with zero. With a hidden value of 300 and room
        // 20 the constant is -320, which leaves -20 <= 0; for >= it is -280, which leaves 20 >= 0.
        case Relation::lessThanOrEqual: return -hiddenValue - room;
        case Relation::greaterThanOrEqual: return -hiddenValue + room;
        }
        return 0;
    }

    int indexOf(const Variable& variable) const {
        for (int i = 0; i < variableCount; ++i) {
            if (variables_[static_cast<std::size_t>(i)].isSame(variable)) return i;
        }
        return -1;
    }

    Random random_;
    std::vector<Variable> variables_;
    std::vector<double> hidden_;
};

bool holds(const Constraint& constraint, const Solver& solver) {
    double value = constraint.expression().constant();
    // Rounding error grows with the terms, not with their sum, which may nearly cancel. For v1 -
    // v2 - 10 at 800 and 790 the scale is 1591 and the slack about 0.0016. Starting at 1 keeps
    // some slack when all values are zero.
    double scale = 1;
    for (const Term& term : constraint.expression().terms()) {
        double v = solver.valueOf(term.variable);
        value += term.coefficient * v;
        scale += std::fabs(term.coefficient * v);
    }
    double slack = tolerance * scale;
    switch (constraint.relation()) {
    case Relation::equal: return std::fabs(value) <= slack;
    case Relation::lessThanOrEqual: return value <= slack;
    case Relation::greaterThanOrEqual: return value >= -slack;
    }
    return false;
}

class SolverProperties : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SolverProperties, RequiredConstraintsHoldAmongConflictingOptionalOnes) {
    SystemGenerator generator(GetParam());
    Random& random = generator.random();
    Solver solver;
    std::vector<Constraint> required;
    // Gives 20 to 200 constraints over the 50 variables, so systems range from loose to heavily
    // overloaded.
    const int count = 20 + random.below(181);
    for (int i = 0; i < count; ++i) {
        if (random.chance(0.4)) {
            required.push_back(generator.holdingConstraint(Strength::required()));
            // Required constraints all hold on the hidden assignment, so none may be refused here;
            // an UnsatisfiableConstraint would escape and fail the test.
            solver.addConstraint(required.back());
        } else {
            solver.addConstraint(generator.arbitraryConstraint(generator.optionalStrength()));
        }
    }
    for (const Constraint& constraint : required) EXPECT_TRUE(holds(constraint, solver));
}

TEST_P(SolverProperties, ASystemThatCanHoldHoldsEntirely) {
    SystemGenerator generator(GetParam());
    Random& random = generator.random();
    Solver solver;
    std::vector<Constraint> all;
    const int count = 20 + random.below(181);
    for (int i = 0; i < count; ++i) {
        Strength strength = random.chance(0.5) ? Strength::required() : generator.optionalStrength();
        // Optional constraints are built to hold too, so a solution without any violation exists.
        // The optimum then has to satisfy even those at priority 1, which is why the check below
        // covers all of them.
        all.push_back(generator.holdingConstraint(strength));
        solver.addConstraint(all.back());
    }
    for (const Constraint& constraint : all) EXPECT_TRUE(holds(constraint, solver));
}

// Every variable is pinned by an optional equality of its own priority, so the lexicographic
// optimum is a single point; the incremental solver must reach the same point as a fresh one.
TEST_P(SolverProperties, IncrementalChangesEndWhereSolvingFromScratchDoes) {
    SystemGenerator generator(GetParam());
    Random& random = generator.random();
    const std::vector<Variable>& variables = generator.variables();
    Solver solver;
    std::vector<Constraint> pins;
    for (int i = 0; i < variableCount; ++i) {
        // Strengths 100 to 149 put the pins below the optional constraints from 250 up, so they
        // settle what those leave open. Constraints at priority 1 come after the pins and find no
        // freedom left.
        pins.push_back((variables[static_cast<std::size_t>(i)] == std::round(random.between(-500, 1000)))
                           .withStrength(Strength(100 + i)));
        solver.addConstraint(pins.back());
    }
    std::vector<Constraint> live;
    struct EditState {
        bool active = false;
        double value = 0;
    };
    std::vector<EditState> edits(variableCount);
    // 900 to 949 lies between the optional strengths 750 and 999, and no two edits tie, which
    // keeps the optimum unique.
    const auto editStrength = [](int index) { return Strength(900 + index); };

    for (int step = 0; step < 600; ++step) {
        const int action = random.below(100);
        // An empty list forces an addition, because the next two branches pick an element and need
        // at least one. Otherwise about 35 steps in 100 add, 20 remove, 20 change a constant and
        // 25 touch an edit.
        if (action < 35 || live.empty()) {
            Constraint constraint = random.chance(0.5) ? generator.holdingConstraint(Strength::required())
                                                       : generator.arbitraryConstraint(generator.optionalStrength());
            try {
                solver.addConstraint(constraint);
                // Reached only when the solver accepted the constraint, so live mirrors what the
                // solver holds.
                live.push_back(constraint);
            } catch (const UnsatisfiableConstraint&) {
                // A required equality moved off the hidden assignment earlier may refuse it.
                EXPECT_TRUE(constraint.strength().isRequired());
            }
        } else if (action < 55) {
            std::size_t index = static_cast<std::size_t>(random.below(static_cast<int>(live.size())));
            solver.removeConstraint(live[index]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (action < 75) {
            const Constraint& constraint = live[static_cast<std::size_t>(random.below(static_cast<int>(live.size())))];
            // One required change in ten ignores the hidden assignment, so that refusals and
            // shifted systems occur as well. Optional constraints take any constant, since they
            // can be violated.
            double constant = constraint.strength().isRequired() && !random.chance(0.1)
                                  ? generator.holdingConstant(constraint)
                                  : std::round(random.between(-1500, 1500));
            try {
                solver.updateConstant(constraint, constant);
                EXPECT_EQ(constraint.expression().constant(), constant);
            } catch (const UnsatisfiableConstraint&) {
                EXPECT_TRUE(constraint.strength().isRequired());
                // A refused change must leave the old constant in place. The old constant was
                // satisfiable, so a refused one has to differ from it.
                EXPECT_NE(constraint.expression().constant(), constant);
            }
        } else {
            int index = random.below(variableCount);
            const Variable& variable = variables[static_cast<std::size_t>(index)];
            EditState& edit = edits[static_cast<std::size_t>(index)];
            if (!edit.active) {
                // A new edit holds its variable at the current value, so that value is recorded
                // for the fresh solver in case no suggestion follows.
                edit.value = solver.valueOf(variable);
                solver.addEditVariable(variable, editStrength(index));
                edit.active = true;
            } else if (random.chance(0.25)) {
                solver.removeEditVariable(variable);
                edit.active = false;
            } else {
                edit.value = std::round(random.between(-500, 1000));
                solver.suggestValue(variable, edit.value);
            }
        }
    }

    Solver fresh;
    for (const Constraint& pin : pins) fresh.addConstraint(pin);
    // The handles in live show the constants set by updateConstant, so the fresh solver gets the
    // final ones. Insertion order differs from the incremental run, which must not matter with a
    // single optimum.
    for (const Constraint& constraint : live) fresh.addConstraint(constraint);
    for (int i = 0; i < variableCount; ++i) {
        const EditState& edit = edits[static_cast<std::size_t>(i)];
        if (!edit.active) continue;
        // An edit amounts to an optional equality with the last suggested value at the edit's
        // strength.
        fresh.addConstraint((variables[static_cast<std::size_t>(i)] == edit.value).withStrength(editStrength(i)));
    }
    for (const Constraint& constraint : live) {
        if (constraint.strength().isRequired()) {
            // Tests the incremental solver on its own, so a mistake shared by both solvers would
            // still show.
            EXPECT_TRUE(holds(constraint, solver));
        }
    }
    for (const Variable& variable : variables) {
        double expected = fresh.valueOf(variable);
        EXPECT_NEAR(solver.valueOf(variable), expected, tolerance * (1 + std::fabs(expected))) << variable.name();
    }
}

// The end of the range is excluded: seeds 1 to 40, each running all three tests.
INSTANTIATE_TEST_SUITE_P(Seeds, SolverProperties, ::testing::Range<std::uint32_t>(1, 41));

} // namespace
