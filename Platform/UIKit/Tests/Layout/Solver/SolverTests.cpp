/*
 * Checks the solver against answers worked out by hand, first with a table of small systems and
 * then with tests of edits, constant changes, removals, refusals and misuse. Results are read in
 * two ways: updateVariables followed by a variable's value, or valueOf asked of the solver
 * directly. Many tests keep the constraint handles they add, because removal and constant changes
 * identify a constraint by its handle. After a refused operation they read the values again and go
 * on using the same solver, so that leftovers of the failed attempt would show.
 */
#include "Platform/UIKit/Layout/Solver/BadRequiredStrength.hpp"
#include "Platform/UIKit/Layout/Solver/DuplicateConstraint.hpp"
#include "Platform/UIKit/Layout/Solver/DuplicateEditVariable.hpp"
#include "Platform/UIKit/Layout/Solver/NonFiniteValue.hpp"
#include "Platform/UIKit/Layout/Solver/Solver.hpp"
#include "Platform/UIKit/Layout/Solver/UnknownConstraint.hpp"
#include "Platform/UIKit/Layout/Solver/UnknownEditVariable.hpp"
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace UIKit::Layout;

Strength priority(double value) { return Strength(value); }

// Four unknowns per case; each case adds its constraints and names the expected values.
struct Unknowns {
    Variable a{"a"}, b{"b"}, c{"c"}, d{"d"};
};

// The build function adds constraints to an empty solver, and expected lists the results in the
// order a to d. Unknowns beyond the end of the list are not checked, so a case may leave them
// unconstrained.
struct SystemCase {
    std::string name;
    std::function<void(Solver&, Unknowns&)> build;
    std::vector<double> expected; // a, b, c, d (as many as given)
};

class SmallSystems : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SmallSystems, SolveToTheHandWorkedAnswer) {
    const SystemCase& system = GetParam();
    Solver solver;
    Unknowns x;
    system.build(solver, x);
    // Needed before value() is read below, as this copies the solution into the variables.
    solver.updateVariables();
    // Same order as the expected values, since the loop pairs them by index; more than four would
    // run past this array.
    const Variable* all[] = {&x.a, &x.b, &x.c, &x.d};
    for (std::size_t i = 0; i < system.expected.size(); ++i) {
        EXPECT_NEAR(all[i]->value(), system.expected[i], 1e-9) << all[i]->name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Solver, SmallSystems,
    ::testing::Values(
        SystemCase{"Equalities",
                   [](Solver& s, Unknowns& x) {
                       // Each line fixes one more unknown: b = 10 + 5 = 15, c = 20 - 15 = 5 and d
                       // = (15 + 5) / 2 = 10.
                       s.addConstraint(x.a == 10);
                       s.addConstraint(x.b == x.a + 5);
                       s.addConstraint(x.c == 2.0 * x.a - x.b);
                       s.addConstraint(x.d * 2.0 == x.b + x.c);
                   },
                   {10, 15, 5, 10}},
        SystemCase{"EqualitiesGivenLastToFirst",
                   [](Solver& s, Unknowns& x) {
                       // The same system in reverse: no unknown has a definite value until the
                       // last constraint arrives, so the solver has to carry relations between
                       // unsolved variables.
                       s.addConstraint(x.d * 2.0 == x.b + x.c);
                       s.addConstraint(x.c == 2.0 * x.a - x.b);
                       s.addConstraint(x.b == x.a + 5);
                       s.addConstraint(x.a == 10);
                   },
                   {10, 15, 5, 10}},
        SystemCase{"RequiredInequalityBeatsOptionalEquality",
                   [](Solver& s, Unknowns& x) {
                       // The optional 50 lies outside both required ranges, so each unknown stops
                       // at the nearest allowed value, 100 from below and 20 from above.
                       s.addConstraint((x.a == 50).withStrength(priority(999)));
                       s.addConstraint(x.a >= 100);
                       s.addConstraint((x.b == 50).withStrength(priority(999)));
                       s.addConstraint(x.b <= 20);
                   },
                   {100, 20}},
        SystemCase{"HigherPriorityWinsEachPair",
                   [](Solver& s, Unknowns& x) {
                       // The stronger constraint comes second for a and d and first for b and c,
                       // so order of insertion cannot decide the outcome. For d the priorities
                       // differ by just 0.5, which must still separate them.
                       s.addConstraint((x.a == 10).withStrength(priority(750)));
                       s.addConstraint((x.a == 20).withStrength(priority(999)));
                       s.addConstraint((x.b >= 30).withStrength(priority(750)));
                       s.addConstraint((x.b <= 20).withStrength(priority(250)));
                       s.addConstraint((x.c <= 5).withStrength(priority(250)));
                       s.addConstraint((x.c == 8).withStrength(priority(1)));
                       s.addConstraint((x.d == 1).withStrength(priority(250)));
                       s.addConstraint((x.d == 2).withStrength(priority(250.5)));
                   },
                   {20, 30, 5, 2}},
        SystemCase{"ManyLowerPrioritiesNeverOutweighOneHigher",
                   [](Solver& s, Unknowns& x) {
                       // If priorities were plain weights, 2000 constraints at 250 would easily
                       // outweigh one at 251. Levels are compared strictly in order, so a stays at
                       // 0 however much the lower level is violated.
                       s.addConstraint((x.a == 0).withStrength(priority(251)));
                       for (int i = 0; i < 2000; ++i) s.addConstraint((x.a == 1e6).withStrength(priority(250)));
                       s.addConstraint((x.b <= 0).withStrength(priority(999)));
                       // Here the rivals are inequalities with 500 different bounds. Under b <= 0
                       // their summed violation is least at b = 0, the end of the allowed range.
                       for (int i = 0; i < 500; ++i) s.addConstraint((x.b >= 1000 + i).withStrength(priority(750)));
                   },
                   {0, 0}},
        SystemCase{"ViolationsWithinALevelAreSummed",
                   [](Solver& s, Unknowns& x) {
                       // |a - 0| + |a - 10| + |a - 10| is least at 10.
                       s.addConstraint((x.a == 0).withStrength(priority(250)));
                       // At a = 10 the violations add up to 10 and at a = 0 to 20, so two equal
                       // constraints outvote one of the same priority.
                       s.addConstraint((x.a == 10).withStrength(priority(250)));
                       s.addConstraint((x.a == 10).withStrength(priority(250)));
                       // 2 * |b - 4| + |b| is least at 4.
                       s.addConstraint((2.0 * x.b == 8).withStrength(priority(250)));
                       // At b = 4 the total is 4 and at b = 0 it is 8. The coefficient 2 counts,
                       // because the violation is measured on the expression as written.
                       s.addConstraint((x.b == 0).withStrength(priority(250)));
                   },
                   {10, 4}},
        SystemCase{"EdgesCentredInAContainer",
                   [](Solver& s, Unknowns& x) {
                       // a = left, b = right of a 60-wide box centred in [0, 320] with 16 margins.
                       s.addConstraint(x.c == 0);
                       s.addConstraint(x.d == 320);
                       s.addConstraint(x.b - x.a == 60);
                       // The centres give a + b = 320, and with b - a = 60 that makes a = 130 and
                       // b = 190. The margins allow 16 to 304, so they hold without taking part in
                       // the answer.
                       s.addConstraint((x.a + x.b) / 2 == (x.c + x.d) / 2);
                       s.addConstraint(x.a >= x.c + 16);
                       s.addConstraint(x.b <= x.d - 16);
                   },
                   {130, 190, 0, 320}},
        SystemCase{"OptionalWidthSqueezedByRequiredMaximum",
                   [](Solver& s, Unknowns& x) {
                       // a: container width, b: label width at most a - 24, 120 at 750, 20 at least.
                       s.addConstraint(x.a == 100);
                       s.addConstraint(x.b <= x.a - 24);
                       s.addConstraint(x.b >= 20);
                       // The required maximum is 100 - 24 = 76, so the label gets as close to 120
                       // as it can and ends at 76.
                       s.addConstraint((x.b == 120).withStrength(priority(750)));
                       // Nothing else binds c, so it follows b to 38. Being weaker, this
                       // constraint must not pull on b.
                       s.addConstraint((x.c == x.b / 2).withStrength(priority(250)));
                   },
                   {100, 76, 38}}),
    [](const ::testing::TestParamInfo<SystemCase>& param) { return param.param.name; });

TEST(SolverTests, EditVariableFollowsSuggestionsWithinRequiredBounds) {
    Solver solver;
    Variable width("width"), half("half");
    solver.addConstraint(half * 2 == width);
    solver.addConstraint(width <= 400);
    solver.addConstraint((width == 100).withStrength(Strength(250)));
    // At 999 the edit outranks the optional 100 but not the required maximum of 400.
    solver.addEditVariable(width, Strength(999));
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(width.value(), 100); // an edit starts at the current value

    struct Step {
        double suggested;
        double width;
    };
    // 500 is cut to 400 by the required bound, and -20 passes because no lower bound exists. The
    // final 320 shows that the edit moves freely again after having been held at the bound.
    for (Step step : {Step{300, 300}, Step{500, 400}, Step{-20, -20}, Step{320, 320}}) {
        solver.suggestValue(width, step.suggested);
        solver.updateVariables();
        EXPECT_DOUBLE_EQ(width.value(), step.width) << step.suggested;
        EXPECT_DOUBLE_EQ(half.value(), step.width / 2) << step.suggested;
    }
    // Without the edit the equality at 250 is the strongest wish left, so the width falls from 320
    // back to 100.
    solver.removeEditVariable(width);
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(width.value(), 100);
    EXPECT_FALSE(solver.hasEditVariable(width));
}

TEST(SolverTests, EditsOfDifferentStrengthsYieldToTheStronger) {
    Solver solver;
    Variable left("left"), right("right");
    solver.addConstraint(right - left >= 10);
    solver.addEditVariable(left, Strength(999));
    solver.addEditVariable(right, Strength(750));
    solver.suggestValue(left, 50);
    // The gap needs right >= 50 + 10, so 55 cannot be met while left stays at 50. The weaker edit
    // gives way and right becomes 60; a suggestion of 100 satisfies both.
    solver.suggestValue(right, 55);
    EXPECT_DOUBLE_EQ(solver.valueOf(left), 50);
    EXPECT_DOUBLE_EQ(solver.valueOf(right), 60);
    solver.suggestValue(right, 100);
    EXPECT_DOUBLE_EQ(solver.valueOf(right), 100);
}

// A small layout: a row in a container, with a label; each case changes one constant.
struct Layout {
    Variable containerWidth{"containerWidth"}, rowLeft{"rowLeft"}, rowWidth{"rowWidth"};
    Variable rowTop{"rowTop"}, rowHeight{"rowHeight"}, labelLeft{"labelLeft"}, labelWidth{"labelWidth"};
    std::vector<Constraint> constraints;

    Layout() {
        // Tests pick these constraints by position, counted from 0, and one leaves out the last,
        // so their order must not change. As they stand they give a row 288 wide and 44 high at
        // left 16, and a label at left 28. Its width is 120, since 750 beats the 200 wanted at 500
        // and the maximum is 264.
        constraints = {
            containerWidth == 320,
            rowLeft == 16,
            rowLeft + rowWidth == containerWidth - 16,
            rowTop == 8,
            rowHeight >= 20,
            (rowHeight == 44).withStrength(Strength(250)),
            labelLeft == rowLeft + 12,
            labelWidth <= rowWidth - 24,
            (labelWidth == 120).withStrength(Strength(750)),
            (labelWidth >= 200).withStrength(Strength(500)),
        };
    }
    std::vector<double> values(Solver& solver) const {
        std::vector<double> result;
        // The fixed order lets two results be compared index by index, even when they come from
        // different Layout objects.
        for (const Variable& v : {containerWidth, rowLeft, rowWidth, rowTop, rowHeight, labelLeft, labelWidth}) {
            result.push_back(solver.valueOf(v));
        }
        return result;
    }
};

void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
    // A failed ASSERT returns from this helper alone, not from the calling test; it keeps the loop
    // from reading past the shorter vector.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "value " << i;
}

TEST(SolverTests, ConstantChangeSolvedIncrementallyEqualsRemoveAndAdd) {
    struct Change {
        std::size_t index;
        double constant;
    };
    // Expression constants: `containerWidth - 200 == 0` has constant -200.
    const Change changes[] = {
        {0, -200},  // a narrower container
        {0, -1000}, // a wider one
        {4, -50},   // the minimum height overrides the optional 44
        {5, -10},   // optional height below the minimum
        {7, 200},   // the label squeezed below its optional 120
        {7, -300},  // the label may overhang the row
        {9, -100},  // the weaker minimum width no longer conflicts
        {6, -2},    // a fixed offset
    };
    // Each change starts from a new solver and layout, so changes do not build on one another.
    for (const Change& change : changes) {
        Layout incremental;
        Solver solver;
        for (const Constraint& c : incremental.constraints) solver.addConstraint(c);
        solver.updateConstant(incremental.constraints[change.index], change.constant);
        // The change must also be visible through the caller's handle, not just inside the solver.
        EXPECT_EQ(incremental.constraints[change.index].expression().constant(), change.constant);

        // A second layout has variables and constraints of its own, so the reference shares
        // nothing with the incremental solver.
        Layout rebuilt;
        Solver reference;
        for (const Constraint& c : rebuilt.constraints) reference.addConstraint(c);
        reference.removeConstraint(rebuilt.constraints[change.index]);
        const Constraint& old = rebuilt.constraints[change.index];
        // Works on a copy, so the constraint just removed keeps its constant. The replacement
        // takes over relation and strength and differs in the constant alone.
        Expression moved = old.expression();
        moved.setConstant(change.constant);
        reference.addConstraint(Constraint(moved, old.relation(), old.strength()));

        std::vector<double> got = incremental.values(solver);
        std::vector<double> want = rebuilt.values(reference);
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], want[i], 1e-9) << "change of constraint " << change.index << ", value " << i;
        }
    }
    // The answers themselves: a 200 wide container gives a 168 wide row; a label at most 200
    // narrower than the row is 88 wide.
    Layout layout;
    // Unlike the loop above, these changes follow one another in a single solver, so each one
    // starts from the result of the last.
    Solver solver;
    for (const Constraint& c : layout.constraints) solver.addConstraint(c);
    EXPECT_NEAR(solver.valueOf(layout.labelWidth), 120, 1e-9);
    // The row becomes 200 - 16 - 16 = 168 wide.
    solver.updateConstant(layout.constraints[0], -200);
    EXPECT_NEAR(solver.valueOf(layout.rowWidth), 168, 1e-9);
    // The constraint now reads labelWidth - rowWidth + 200 <= 0, so the label is at most 168 - 200
    // = -32. No required minimum stops it from going negative.
    solver.updateConstant(layout.constraints[7], 200);
    EXPECT_NEAR(solver.valueOf(layout.labelWidth), -32, 1e-9);
    // Back at 320 the row is 288 wide, and the constant 200 set above still applies: 288 - 200 =
    // 88.
    solver.updateConstant(layout.constraints[0], -320);
    EXPECT_NEAR(solver.valueOf(layout.labelWidth), 88, 1e-9);
}

TEST(SolverTests, UnsatisfiableRequiredConstraintLeavesTheSolverAsItWas) {
    Solver solver;
    Variable x("x"), y("y"), z("z");
    const std::vector<Constraint> held = {
        x >= 10, y == x + 5, (x == 30).withStrength(Strength(250)), z <= y, (z == 100).withStrength(Strength(750)),
    };
    for (const Constraint& c : held) solver.addConstraint(c);
    const double before[] = {solver.valueOf(x), solver.valueOf(y), solver.valueOf(z)};
    // z wants 100 at 750, and z <= y with y = x + 5 then needs x >= 95. The optional x == 30 is
    // weaker, so x stops at 95, with y and z at 100.
    ASSERT_DOUBLE_EQ(before[0], 95);

    const Constraint conflicts[] = {
        y <= 5,                // through the artificial-variable phase
        x == 0,                // against x >= 10
        y - x == 6,            // only the required equality's own variables
        z >= y + 1,
        x + 0.5 * y == 2 * y,  // forces x = -15
    };
    // The conflicts run one after another on the same solver, so anything left behind by one
    // refusal would disturb the next.
    for (const Constraint& conflict : conflicts) {
        try {
            solver.addConstraint(conflict);
            ADD_FAILURE() << "accepted a conflicting constraint";
        } catch (const UnsatisfiableConstraint& error) {
            // The error carries the refused constraint itself, which lets a caller tell which one
            // failed.
            EXPECT_TRUE(error.constraint() == conflict);
        }
        EXPECT_FALSE(solver.hasConstraint(conflict));
        // Compared with the values stored before the attempts, so a refusal must give back the
        // optional compromise too, not merely some valid solution.
        EXPECT_DOUBLE_EQ(solver.valueOf(x), before[0]);
        EXPECT_DOUBLE_EQ(solver.valueOf(y), before[1]);
        EXPECT_DOUBLE_EQ(solver.valueOf(z), before[2]);
    }
    // The solver keeps working as if nothing had been tried.
    solver.removeConstraint(held[4]);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 30);
    // The same kind of bound that was refused as a conflict is accepted here, because 10 <= x <=
    // 12 is possible. x stops at 12 and y follows at 17.
    solver.addConstraint(x <= 12);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 12);
    EXPECT_DOUBLE_EQ(solver.valueOf(y), 17);
}

TEST(SolverTests, UnsatisfiableConstantChangeKeepsTheOldConstant) {
    Solver solver;
    Variable x("x"), y("y");
    Constraint floor = x >= 10;
    Constraint pin = x == 20;
    Constraint twin = y == 7;
    solver.addConstraint(floor);
    solver.addConstraint(pin);
    solver.addConstraint(twin);
    // Built separately, so it is another constraint than twin although it says the same; the
    // solver accepts both.
    solver.addConstraint(y == 7); // redundant with twin
    // A constant of -5 means x == 5, which breaks the required x >= 10. The handle must go on
    // showing -20 afterwards.
    EXPECT_THROW(solver.updateConstant(pin, -5), UnsatisfiableConstraint);
    EXPECT_EQ(pin.expression().constant(), -20);
    // y == 8 contradicts the second y == 7, so a redundant equality still guards against changes
    // to its twin.
    EXPECT_THROW(solver.updateConstant(twin, -8), UnsatisfiableConstraint);
    EXPECT_EQ(twin.expression().constant(), -7);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 20);
    EXPECT_DOUBLE_EQ(solver.valueOf(y), 7);
    // x == 12 respects the minimum of 10, so the constraint that was refused a change before can
    // still be changed.
    solver.updateConstant(pin, -12);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 12);
    // The second y == 7 has to take over once twin is gone, and a later change to x must not
    // disturb it.
    solver.removeConstraint(twin);
    solver.updateConstant(pin, -11);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 11);
    EXPECT_DOUBLE_EQ(solver.valueOf(y), 7);
}

TEST(SolverTests, RemovingAConstraintRestoresTheEarlierAnswer) {
    Solver solver;
    Layout layout;
    // Stops before the last constraint, which serves as the first of the extras below.
    for (std::size_t i = 0; i + 1 < layout.constraints.size(); ++i) solver.addConstraint(layout.constraints[i]);
    const std::vector<double> earlier = layout.values(solver);
    // Each extra constraint changes the answer; removing it gives the earlier answer back.
    Variable spare("spare");
    const std::vector<Constraint> extras = {
        layout.constraints.back(),
        layout.labelWidth == 10,
        (layout.rowHeight >= 80).withStrength(Strength(999)),
        layout.labelWidth <= 100,
        spare == layout.labelWidth * 2,
        (layout.containerWidth >= 400).withStrength(Strength(999)),
    };
    for (const Constraint& extra : extras) {
        // Adding and removing right away tests each extra alone; the required ones among them,
        // such as labelWidth == 10, push aside the optional 120 in between.
        solver.addConstraint(extra);
        solver.removeConstraint(extra);
        expectNear(layout.values(solver), earlier);
        EXPECT_FALSE(solver.hasConstraint(extra));
    }
    // Removed in another order than added.
    for (const Constraint& extra : extras) solver.addConstraint(extra.withStrength(Strength(600)));
    // Only the row height accounts for the difference: 80 at 600 beats 44 at 250. The label keeps
    // 120 because 750 beats 600, and the container width is required.
    EXPECT_NE(layout.values(solver), earlier);
    // The constraints at strength 600 were temporaries without a kept handle, so they are cleared
    // together instead of being removed one by one.
    solver.reset();
    for (std::size_t i = 0; i + 1 < layout.constraints.size(); ++i) solver.addConstraint(layout.constraints[i]);
    std::vector<Constraint> added;
    for (const Constraint& extra : extras) {
        added.push_back(extra);
        solver.addConstraint(extra);
    }
    // Names each of the six positions once, mixing required and optional extras, so all of them
    // are gone at the comparison.
    for (std::size_t i : {3, 0, 5, 1, 4, 2}) solver.removeConstraint(added[i]);
    expectNear(layout.values(solver), earlier);
}

// A constraint's violation counts in its own units, however large or small its coefficients, and
// keeps doing so through constant changes, a tighter bound and the removal of its rival.
TEST(SolverTests, ViolationsAreWeighedInEachConstraintsOwnUnits) {
    // The factors lie on both sides of 1, but 1 itself is left out: the two rivals would then tie,
    // and any x from 10 to 20 would be equally good.
    for (double unit : {1.0 / 1024, 0.3, 3.0, 1024.0, 1e6}) {
        Solver solver;
        Variable x("x");
        // unit * (x - 10) == 0 against x == 20 at one priority: the one with more units per point wins.
        const Constraint scaled = (unit * x == unit * 10.0).withStrength(Strength(500));
        const Constraint plain = (x == 20).withStrength(Strength(500));
        solver.addConstraint(scaled);
        solver.addConstraint(plain);
        // The total violation is unit * |x - 10| + |x - 20|. With unit 3 it is 10 at x = 10 and 30
        // at x = 20, so 10 wins; with 0.3 it is 10 against 3, so 20 wins.
        EXPECT_NEAR(solver.valueOf(x), unit > 1 ? 10 : 20, 1e-9) << unit;
        // The constant is in the constraint's own units, so moving the target to 14 takes -unit *
        // 14. The balance between the rivals stays the same.
        solver.updateConstant(scaled, -unit * 14);
        EXPECT_NEAR(solver.valueOf(x), unit > 1 ? 14 : 20, 1e-9) << unit;
        const Constraint bound = unit * x <= unit * 12.0;
        // Both rivals now want more than 12, whichever of them won before, so the required bound
        // decides for every unit.
        solver.addConstraint(bound);
        EXPECT_NEAR(solver.valueOf(x), 12, 1e-9) << unit;
        // Loosening the bound to 30 and removing the rival leaves the scaled equality alone, which
        // then reaches its target of 14 exactly.
        solver.updateConstant(bound, -unit * 30);
        solver.removeConstraint(plain);
        EXPECT_NEAR(solver.valueOf(x), 14, 1e-9) << unit;
        solver.removeConstraint(scaled);
        // Priority 1 can prevail only if nothing of the removed constraints still pulls on x. The
        // bound of 30 remains and allows 25.
        solver.addConstraint((x == 25).withStrength(Strength(1)));
        EXPECT_NEAR(solver.valueOf(x), 25, 1e-9) << unit;
    }
}

TEST(SolverTests, RedundantRequiredEqualitiesCanBeRemovedInAnyOrder) {
    Solver solver;
    Variable x("x"), y("y");
    Constraint first = x == 10, second = x == 10, third = y == x * 2, fourth = y == 20;
    // All four agree on x = 10 and y = 20, so none is refused, although two of them would be
    // enough.
    for (const Constraint& c : {first, second, third, fourth}) solver.addConstraint(c);
    solver.removeConstraint(first);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 10);
    solver.removeConstraint(second);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 10); // y == 20 and y == 2x still fix it
    // Leaves y == 2x as the last required constraint, so x is free again and even a wish at
    // priority 1 sets it; y follows to 6.
    solver.removeConstraint(fourth);
    solver.addConstraint((x == 3).withStrength(Strength(1)));
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 3);
    EXPECT_DOUBLE_EQ(solver.valueOf(y), 6);
}

// A new strength made from a handle that is given up never reaches the constraint that other
// handles, a solver's among them, still hold.
TEST(SolverTests, WithStrengthLeavesTheConstraintOthersHoldAsItWas) {
    Solver solver;
    Variable x("x");
    Constraint held = x == 10;
    solver.addConstraint(held);
    Constraint copy = held;
    // The handle is moved from while held and the solver still refer to the same constraint, so
    // changing the strength in place would weaken theirs as well.
    Constraint weaker = std::move(copy).withStrength(Strength(250));
    EXPECT_TRUE(held.strength().isRequired());
    EXPECT_EQ(weaker.strength(), Strength(250));
    // Equality goes by identity, so the weaker constraint counts as another one and can be added
    // below next to held without being a duplicate.
    EXPECT_FALSE(weaker == held);
    EXPECT_EQ(weaker.expression().terms().size(), 1u);
    EXPECT_EQ(weaker.expression().constant(), -10);
    solver.addConstraint(weaker);
    solver.addConstraint((x == 20).withStrength(Strength(500)));
    // Shows the strength the solver works with: had held dropped to 250, the equality at 500 would
    // have moved x to 20.
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 10);
}

TEST(SolverTests, MisuseIsReportedWithItsOwnError) {
    Solver solver;
    Variable x("x");
    Constraint c = x >= 1;
    solver.addConstraint(c);
    // The same handle counts as a duplicate, whereas a separately built constraint with equal
    // content does not.
    EXPECT_THROW(solver.addConstraint(c), DuplicateConstraint);
    Constraint stranger = x <= 5;
    EXPECT_THROW(solver.removeConstraint(stranger), UnknownConstraint);
    EXPECT_THROW(solver.updateConstant(stranger, 3), UnknownConstraint);
    try {
        solver.addEditVariable(x, Strength::required());
        ADD_FAILURE();
    } catch (const BadRequiredStrength& error) {
        EXPECT_TRUE(error.variable().isSame(x));
        EXPECT_EQ(error.debugDescription(), "BadRequiredStrength: the edit of variable \"x\" cannot be required");
    }
    // Succeeds because the refused required edit above left no edit of x behind. The next line
    // shows that a different strength does not make a second edit acceptable.
    solver.addEditVariable(x, Strength(500));
    EXPECT_THROW(solver.addEditVariable(x, Strength(400)), DuplicateEditVariable);
    Variable other;
    EXPECT_THROW(solver.suggestValue(other, 1), UnknownEditVariable);
    EXPECT_THROW(solver.removeEditVariable(other), UnknownEditVariable);
    // An error is a Base::Error and says what went wrong.
    try {
        // Contradicts x >= 1. Caught through the base class to show that one handler can serve the
        // solver's errors and still find the kind in the text.
        solver.addConstraint(x <= 0);
        ADD_FAILURE();
    } catch (const Base::Error& error) {
        EXPECT_NE(std::string(error.what()).find("UnsatisfiableConstraint"), std::string::npos);
    }
    EXPECT_TRUE(solver.hasConstraint(c));
    solver.reset();
    EXPECT_FALSE(solver.hasConstraint(c));
    EXPECT_FALSE(solver.hasEditVariable(x));
    // After a reset the same handle may be added again without counting as a duplicate.
    solver.addConstraint(c);
    EXPECT_DOUBLE_EQ(solver.valueOf(x), 1);
}

// Each NaN or infinite number is refused before anything changes: y keeps its required 7.
TEST(SolverTests, NonFiniteNumbersAreRefusedAndChangeNothing) {
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        Solver solver;
        Variable x("x"), y("y");
        Constraint pin = x == 3;
        solver.addConstraint(y == 7);
        solver.addConstraint(pin);
        solver.addEditVariable(x, Strength(500));
        // The four statements bring the bad number in by different routes: as a constant, as a
        // coefficient, through a constant change and through a suggestion.
        EXPECT_THROW(solver.addConstraint((Expression(y) == bad).withStrength(Strength(250))), NonFiniteValue);
        EXPECT_THROW(solver.addConstraint(Term(y, bad) == 1), NonFiniteValue);
        EXPECT_THROW(solver.updateConstant(pin, bad), NonFiniteValue);
        EXPECT_THROW(solver.suggestValue(x, bad), NonFiniteValue);
        // Compared exactly, not within a tolerance, because a refused number must leave no trace
        // at all.
        EXPECT_EQ(solver.valueOf(y), 7);
        EXPECT_EQ(solver.valueOf(x), 3);
        EXPECT_EQ(pin.expression().constant(), -3);
        // An ordinary constraint must still be accepted after the refusals; x = 3 already
        // satisfies it.
        solver.addConstraint(x >= 1);
    }
    Solver solver;
    Variable z("z");
    // A strength is a number too: NaN has no place in the order of priorities, so it is refused
    // for constraints and edits alike.
    EXPECT_THROW(solver.addConstraint((Expression(z) == 1).withStrength(Strength(NAN))), NonFiniteValue);
    EXPECT_THROW(solver.addEditVariable(z, Strength(NAN)), NonFiniteValue);
    EXPECT_FALSE(solver.hasEditVariable(z));
}

} // namespace
