/*
 * Picks a hidden point at construction and builds rows around it: terms are drawn first, evaluated
 * at that point, and the constant is then chosen so that the row holds there or falls at random
 * nearby. One engine feeds every draw, so the output depends on the seed and on the order of all
 * draws, including those of earlier calls. Adding or reordering a draw therefore changes the
 * systems that existing seeds produce. The row limit bounds a one-off system, while an incremental
 * run grows its pool with its step count.
 */
#include "Platform/UIKit/Tests/Layout/Solver/Support/ShapedSystemGenerator.hpp"

#include <algorithm>
#include <cmath>

namespace UIKitTests {

using UIKit::Layout::Relation;

std::string_view ShapedSystemGenerator::name(Shape shape) {
    switch (shape) {
    case Shape::layout: return "layout";
    case Shape::duplicates: return "duplicates";
    case Shape::tiny: return "tiny";
    case Shape::scaled: return "scaled";
    case Shape::dense: return "dense";
    case Shape::wide: return "wide";
    }
    return "?";
}

ShapedSystemGenerator::ShapedSystemGenerator(Shape shape, std::uint32_t seed, int maxRows, int maxVariables)
    : shape_(shape), engine_(seed), maxRows_(maxRows) {
    // Tiny gives 1 to 6 variables. The other shapes draw 2 to maxVariables + 1 and cap it, so the
    // maximum comes up twice as often as any other count.
    variableCount_ = shape == Shape::tiny ? 1 + below(6) : std::min(maxVariables, 2 + below(maxVariables));
    for (int i = 0; i < variableCount_; ++i) {
        switch (shape) {
        // Hidden values run from -5 to 5 here, from -1000 to 1000 for wide and from -200 to 800
        // for the rest.
        case Shape::tiny: hidden_.push_back(below(11) - 5); break;
        case Shape::wide: hidden_.push_back(below(2001) - 1000); break;
        default: hidden_.push_back(below(1001) - 200); break;
        }
    }
}

double ShapedSystemGenerator::coefficient() {
    static constexpr double layoutCoefficients[] = {1, -1, 1, -1, 2, -2, 0.5, -0.5, 1.5, -0.75};
    switch (shape_) {
    case Shape::tiny: {
        const int k = 1 + below(3);
        return chance(0.5) ? k : -k;
    }
    case Shape::dense: {
        // Eighths from 0.125 to 5 with either sign, all exact in binary.
        const int k = 1 + below(40);
        return (chance(0.5) ? k : -k) / 8.0;
    }
    case Shape::wide: {
        // The mantissa is 1, 1.25, 1.5 or 1.75 and the exponent -10 to 10, so magnitudes run from
        // 2^-10 to 1792 and stay dyadic.
        const double mantissa = 1 + below(4) / 4.0;
        return (chance(0.5) ? 1 : -1) * std::ldexp(mantissa, below(21) - 10);
    }
    default: return layoutCoefficients[below(10)];
    }
}

std::vector<LinearSystem::Term> ShapedSystemGenerator::terms() {
    std::vector<LinearSystem::Term> made;
    const bool nearby = shape_ == Shape::layout || shape_ == Shape::duplicates || shape_ == Shape::scaled;
    const int count = shape_ == Shape::dense ? 2 + below(4) : shape_ == Shape::wide ? 1 + below(4) : 1 + below(3);
    const int first = below(variableCount_);
    for (int i = 0; i < count; ++i) {
        // Nearby shapes keep later terms within three positions of the first, clamped to the ends:
        // with first at 1, an offset of -3 gives 0 rather than -2. The same variable may be drawn
        // twice, and both terms stay in the row.
        const int variable = !nearby || i == 0 ? (i == 0 ? first : below(variableCount_))
                                                : std::clamp(first + below(7) - 3, 0, variableCount_ - 1);
        made.push_back({coefficient(), variable});
    }
    return made;
}

double ShapedSystemGenerator::hiddenValue(const std::vector<LinearSystem::Term>& terms) const {
    double value = 0;
    for (const LinearSystem::Term& term : terms) value += term.coefficient * hidden_[static_cast<std::size_t>(term.variable)];
    return value;
}

// Solves the row for its constant at the hidden point, leaving slack on the allowed side of an
// inequality. With terms worth 30 and room 10, <= gets -40 (30 - 40 = -10) and >= gets -20 (30 -
// 20 = 10). The terms and relation must be set before the call.
double ShapedSystemGenerator::holdingConstant(const LinearSystem::Row& row) {
    const double room = shape_ == Shape::tiny ? below(3) : below(51);
    const double value = hiddenValue(row.terms);
    switch (row.relation) {
    case Relation::equal: return -value;
    case Relation::lessThanOrEqual: return -value - room;
    case Relation::greaterThanOrEqual: return -value + room;
    }
    return 0;
}

LinearSystem::Row ShapedSystemGenerator::holdingRow(double priority) {
    LinearSystem::Row row;
    row.terms = terms();
    // The cast needs the three relations to be numbered 0 to 2.
    row.relation = static_cast<Relation>(below(3));
    row.priority = priority;
    row.constant = holdingConstant(row);
    if (shape_ == Shape::scaled) {
        // Terms and constant take the same power of two, so the row still holds at the hidden
        // point: 2x - 40 with exponent -3 becomes 0.25x - 5. This comes after the constant is
        // computed, so both sides scale together.
        const int exponent = below(21) - 10;
        for (LinearSystem::Term& term : row.terms) term.coefficient = std::ldexp(term.coefficient, exponent);
        row.constant = std::ldexp(row.constant, exponent);
    }
    return row;
}

LinearSystem::Row ShapedSystemGenerator::arbitraryRow(double priority) {
    LinearSystem::Row row = holdingRow(priority);
    // Three rows in ten are left holding at the hidden point; the others get a new constant that
    // may conflict with it.
    if (chance(0.3)) return row;
    const double value = hiddenValue(row.terms);
    // The spread grows with the row's value so that large rows can be pushed off as well. A value
    // of 40 gives a spread of 140 and a constant between -180 and 100.
    const double spread = shape_ == Shape::tiny ? 6 : 100 + std::fabs(value);
    double constant = std::round(-value + (2 * unit() - 1) * spread);
    // The constant gets a power of two of its own, independent of the one holdingRow gave the
    // terms.
    if (shape_ == Shape::scaled) constant = std::ldexp(std::round(constant), below(21) - 10);
    row.constant = constant;
    return row;
}

// The same row again, or a multiple of it: redundant when required, a second cost when optional.
LinearSystem::Row ShapedSystemGenerator::copyOf(const LinearSystem::Row& row) {
    LinearSystem::Row copy = row;
    if (chance(0.5)) {
        static constexpr double factors[] = {2, 0.5, -1, -2, 4, -0.25};
        const double factor = factors[below(6)];
        for (LinearSystem::Term& term : copy.terms) term.coefficient *= factor;
        copy.constant *= factor;
        // Multiplying by a negative number reverses an inequality: x - 10 <= 0 times -2 is -2x +
        // 20 >= 0. Without the flip, a copied required row could exclude the hidden point.
        if (factor < 0 && copy.relation != Relation::equal) {
            copy.relation = copy.relation == Relation::lessThanOrEqual ? Relation::greaterThanOrEqual
                                                                        : Relation::lessThanOrEqual;
        }
    }
    // Only optional copies may change priority; a copy of a required row stays required.
    if (!row.isRequired() && chance(0.5)) copy.priority = optionalPriority();
    return copy;
}

double ShapedSystemGenerator::optionalPriority() {
    if (shape_ == Shape::tiny) {
        static constexpr double few[] = {500, 500, 250, 0};
        return few[below(4)];
    }
    static constexpr double priorities[] = {999, 750, 500, 250.5, 250, 1, 0, 999.5};
    // Now and then a priority with up to two decimals, at most 999, so it stays below the required
    // threshold of 1000.
    if (chance(0.05)) return std::round(unit() * 99900) / 100;
    return priorities[below(8)];
}

double ShapedSystemGenerator::editValue() {
    switch (shape_) {
    case Shape::tiny: return below(21) - 10;
    case Shape::wide: return below(4001) - 2000;
    default: return below(1501) - 400;
    }
}

LinearSystem ShapedSystemGenerator::system() {
    LinearSystem system;
    for (int i = 0; i < variableCount_; ++i) system.variables.push_back("x" + std::to_string(i));
    // Mostly small systems, now and then one of the full size.
    const int count = 1 + below(1 + below(maxRows_));
    for (int i = 0; i < count; ++i) {
        if (shape_ == Shape::duplicates && !system.rows.empty() && chance(0.3)) {
            // The copy is complete before push_back can reallocate the vector that the argument
            // refers into.
            system.rows.push_back(copyOf(system.rows[static_cast<std::size_t>(below(static_cast<int>(system.rows.size())))]));
        } else if (chance(0.45)) {
            system.rows.push_back(holdingRow(1000));
        } else {
            system.rows.push_back(arbitraryRow(optionalPriority()));
        }
    }
    // At most five edits and no more than there are variables. A variable drawn twice is skipped,
    // so the final number can be lower, but no variable is edited twice.
    const int editCount = below(std::min(5, variableCount_) + 1);
    std::vector<int> edited;
    for (int i = 0; i < editCount; ++i) {
        const int variable = below(variableCount_);
        if (std::find(edited.begin(), edited.end(), variable) != edited.end()) continue;
        edited.push_back(variable);
        static constexpr double editPriorities[] = {999, 900, 500, 250, 1};
        system.edits.push_back({variable, editPriorities[below(5)], editValue()});
    }
    return system;
}

// Tracks which pool rows the steps have added and which variables are under edit, so that each
// step fits the state left by the earlier ones if all of them succeed. Pool rows are not erased,
// because steps refer to them by index.
LinearSystem ShapedSystemGenerator::incrementalRun(int stepCount) {
    LinearSystem run;
    for (int i = 0; i < variableCount_; ++i) run.variables.push_back("x" + std::to_string(i));
    std::vector<int> active;
    std::vector<int> inactive;
    std::vector<bool> edited(static_cast<std::size_t>(variableCount_), false);
    using Step = LinearSystem::Step;
    for (int i = 0; i < stepCount; ++i) {
        // Out of 200: 70 add, 40 remove, 40 update a constant, 49 touch an edit and 1 resets. An
        // empty active list forces an add, which lets the remove and update branches index it
        // freely.
        const int action = below(200);
        if (action < 70 || active.empty()) {
            int index;
            // Bringing back a removed row exercises adding the same constraint again after its
            // removal.
            if (!inactive.empty() && chance(0.3)) {
                const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(inactive.size())));
                index = inactive[at];
                inactive.erase(inactive.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                index = static_cast<int>(run.rows.size());
                if (shape_ == Shape::duplicates && !run.rows.empty() && chance(0.3)) {
                    run.rows.push_back(copyOf(run.rows[static_cast<std::size_t>(below(index))]));
                } else {
                    run.rows.push_back(chance(0.5) ? holdingRow(1000) : arbitraryRow(optionalPriority()));
                }
            }
            run.steps.push_back({Step::add, index});
            active.push_back(index);
        } else if (action < 110) {
            const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(active.size())));
            run.steps.push_back({Step::remove, active[at]});
            inactive.push_back(active[at]);
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (action < 150) {
            const int index = active[static_cast<std::size_t>(below(static_cast<int>(active.size())))];
            LinearSystem::Row& row = run.rows[static_cast<std::size_t>(index)];
            double constant;
            // A required row mostly gets a constant that still holds at the hidden point.
            // Otherwise the constant comes from an unrelated random row and may make the required
            // rows unsatisfiable. The pool row keeps its original constant; only the step carries
            // the new one.
            if (row.isRequired() && !chance(0.1) && shape_ != Shape::scaled) {
                constant = holdingConstant(row);
            } else {
                constant = arbitraryRow(row.priority).constant;
            }
            run.steps.push_back({Step::updateConstant, index, constant});
        } else if (action < 199) {
            const int variable = below(variableCount_);
            if (!edited[static_cast<std::size_t>(variable)]) {
                static constexpr double editPriorities[] = {999, 900, 500, 250, 0};
                run.steps.push_back({Step::addEdit, variable, 0, editPriorities[below(5)]});
                edited[static_cast<std::size_t>(variable)] = true;
            } else if (chance(0.25)) {
                run.steps.push_back({Step::removeEdit, variable});
                edited[static_cast<std::size_t>(variable)] = false;
            } else {
                run.steps.push_back({Step::suggest, variable, editValue()});
            }
        } else {
            // Everything added becomes available for adding again, and all edits are forgotten.
            run.steps.push_back({Step::reset});
            for (int index : active) inactive.push_back(index);
            active.clear();
            std::fill(edited.begin(), edited.end(), false);
        }
    }
    return run;
}

} // namespace UIKitTests
