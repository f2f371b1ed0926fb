/*
 * Replays a system's steps on a solver while keeping a separate model of the rows and edits that
 * should be in force. After each executed step the required rows in the model are checked against
 * the solver's values, and a refusal is checked with an exact feasibility solve. Once the steps
 * are done, the optional levels are compared with the oracle's optima, and a system with explicit
 * steps is also built afresh from the model and compared in the same way. The replay stops at the
 * first step that yields a fault, and an empty list means none was found.
 */
#include "Platform/UIKit/Tests/Layout/Solver/Support/SolverExercise.hpp"

#include "Platform/Base/Error.hpp"
#include "Platform/UIKit/Layout/Solver/Solver.hpp"
#include "Platform/UIKit/Layout/Solver/UnsatisfiableConstraint.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/LexicographicOracle.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace UIKitTests {

using namespace UIKit::Layout;

namespace {

// Both tolerances are relative: this one is multiplied by one plus a required row's magnitude, the
// next by one plus the summed magnitudes of a level's rows.
constexpr double holdTolerance = 1e-7;
constexpr double levelTolerance = 1e-6;


std::string describe(const LinearSystem::Step& step) {
    // Indexed by Step::Kind, so the names must keep the order of that enum. An update of row 3 to
    // 12.5 prints as updateConstant(3, 12.5).
    static constexpr const char* names[] = {"add", "remove", "updateConstant", "addEdit", "suggest", "removeEdit",
                                            "reset"};
    std::ostringstream text;
    text << names[step.kind] << "(" << step.index;
    if (step.kind == LinearSystem::Step::updateConstant || step.kind == LinearSystem::Step::suggest) {
        text << ", " << step.value;
    }
    text << ")";
    return text.str();
}

// What the solver holds, as rows: the constraints with their current constants and the edits as
// equalities at their strengths.
struct Live {
    std::map<int, double> rows; // row index -> constant in force
    struct EditState {
        double priority;
        double value;
    };
    std::map<int, EditState> edits;

    // Copies each row in force out of the system and replaces its constant with the current one.
    // With requiredOnly, optional rows and all edits are left out, which is what a feasibility
    // question needs.
    std::vector<LinearSystem::Row> asRows(const LinearSystem& system, bool requiredOnly) const {
        std::vector<LinearSystem::Row> result;
        for (const auto& [index, constant] : rows) {
            LinearSystem::Row row = system.rows[static_cast<std::size_t>(index)];
            if (requiredOnly && !row.isRequired()) continue;
            row.constant = constant;
            result.push_back(std::move(row));
        }
        if (requiredOnly) return result;
        for (const auto& [variable, edit] : edits) {
            // An edit holding x at 40 becomes 1 * x - 40 == 0 at the edit's priority.
            result.push_back({{{1.0, variable}}, -edit.value, Relation::equal, edit.priority});
        }
        return result;
    }
};

// With required rows alone the oracle has no level to minimise and only reports feasibility. The
// exact pass is used because the verdict decides whether a refusal is a fault, even when rows
// conflict by a tiny amount.
bool satisfiable(int variableCount, const std::vector<LinearSystem::Row>& required) {
    return LexicographicOracle::solve(variableCount, required, true).feasible;
}

// The oracle's answer for the rows held at the end, solved once for every point checked against it;
// the exact pass runs only when a point disagrees with the floating-point one.
class LevelCheck {
public:
    // Only a reference to the rows is kept, so the caller's vector must outlive this object and
    // stay unchanged while results are cached.
    LevelCheck(int variableCount, const std::vector<LinearSystem::Row>& rows) : variableCount_(variableCount), rows_(rows) {}

    // Each level's sum at the point against the oracle's optimum; a mismatch counts only when the
    // exact optima agree with it, and when the point is not optimal either for the levels above held
    // at what it reached there: a level that gives up rounding (within the tolerance) lets the ones
    // below it reach past the exact optimum, which the first comparison cannot tell from a fault.
    std::optional<std::string> compare(const std::vector<double>& values) {
        if (!floating_) floating_ = LexicographicOracle::solve(variableCount_, rows_);
        if (!mismatch(*floating_, values)) return std::nullopt;
        if (!exact_) exact_ = LexicographicOracle::solve(variableCount_, rows_, true);
        std::optional<std::string> fault = mismatch(*exact_, values);
        if (!fault) return fault;
        // Sums what the point violates at each optional priority, in the form the oracle takes as
        // its allowance for the levels above.
        std::map<double, double> reached;
        for (const LinearSystem::Row& row : rows_) {
            if (!row.isRequired()) reached[row.priority] += LexicographicOracle::violation(row, values);
        }
        // This result is not cached, since it depends on the point being checked.
        if (!mismatch(LexicographicOracle::solve(variableCount_, rows_, true, &reached), values)) return std::nullopt;
        return fault;
    }

private:
    std::optional<std::string> mismatch(const LexicographicOracle::Result& oracle, const std::vector<double>& values) const {
        if (!oracle.feasible) return "the oracle finds the required rows unsatisfiable";
        for (std::size_t level = 0; level < oracle.priorities.size(); ++level) {
            double sum = 0;
            // Starting at 1 keeps an absolute tolerance when the rows are near zero. Magnitudes
            // adding up to 499 give a scale of 500 and allow a difference of 5e-4.
            double scale = 1;
            for (const LinearSystem::Row& row : rows_) {
                // Exact comparison of doubles works here because the oracle's priorities are
                // copied from these same rows.
                if (row.priority != oracle.priorities[level]) continue;
                sum += LexicographicOracle::violation(row, values);
                scale += LexicographicOracle::magnitude(row, values);
            }
            if (std::fabs(sum - oracle.optima[level]) > levelTolerance * scale) {
                std::ostringstream text;
                // Seventeen significant digits are enough to tell any two doubles apart.
                text.precision(17);
                text << "level " << oracle.priorities[level] << ": summed violation " << sum
                     << ", optimum " << oracle.optima[level];
                return text.str();
            }
        }
        return std::nullopt;
    }

    int variableCount_;
    const std::vector<LinearSystem::Row>& rows_;
    std::optional<LexicographicOracle::Result> floating_;
    std::optional<LexicographicOracle::Result> exact_;
};

} // namespace

// The constant is passed apart from the row so that a caller can build the constraint with the
// value now in force instead of the row's initial one.
Constraint constraintFor(const LinearSystem::Row& row, double constant, const std::vector<Variable>& variables) {
    std::vector<Term> terms;
    for (const LinearSystem::Term& term : row.terms) {
        terms.emplace_back(variables[static_cast<std::size_t>(term.variable)], term.coefficient);
    }
    return Constraint(Expression(std::move(terms), constant), row.relation, Strength(row.priority));
}

std::vector<std::string> SolverExercise::run() {
    std::vector<std::string> faults;
    const int variableCount = static_cast<int>(system_.variables.size());
    std::vector<Variable> variables;
    for (const std::string& name : system_.variables) variables.emplace_back(name);
    std::vector<std::optional<Constraint>> handles(system_.rows.size());
    // Builds a row's constraint on first use and hands out the same object afterwards, so adding,
    // updating and removing a row all refer to one constraint. It survives removal and reset,
    // ready for a later add.
    auto handle = [&](int index) -> Constraint& {
        std::optional<Constraint>& slot = handles[static_cast<std::size_t>(index)];
        if (!slot) {
            const LinearSystem::Row& row = system_.rows[static_cast<std::size_t>(index)];
            slot = constraintFor(row, row.constant, variables);
        }
        return *slot;
    };
    auto valuesOf = [&](const Solver& solver) {
        std::vector<double> values;
        for (const Variable& variable : variables) values.push_back(solver.valueOf(variable));
        return values;
    };

    Solver solver;
    Live live;
    const std::vector<LinearSystem::Step> steps = system_.effectiveSteps();
    // The values after one step are the ones before the next: read once a step.
    std::vector<double> values = valuesOf(solver);
    for (std::size_t number = 0; number < steps.size() && faults.empty(); ++number) {
        const LinearSystem::Step& step = steps[number];
        auto where = [&] { return "step " + std::to_string(number) + " " + describe(step) + ": "; };
        bool refusable = false; // a required change, which may be refused when it cannot hold
        // The model changes only after the solver call returns, so a refused call leaves the old
        // state in it.
        std::optional<std::pair<int, double>> pending; // the row and constant held if the call succeeds
        auto requiredIfTaken = [&] {
            // Works on a copy: an add gains a row and an update replaces its constant, giving the
            // required set the solver was asked to accept.
            Live wanted = live;
            wanted.rows[pending->first] = pending->second;
            return wanted.asRows(system_, true);
        };
        try {
            switch (step.kind) {
            case LinearSystem::Step::add:
                // A step that does not fit the model is skipped along with its checks. This
                // happens in generated runs: once a required add is refused, the generator still
                // counts the row as added and may later remove or update it.
                if (live.rows.contains(step.index)) continue;
                refusable = system_.rows[static_cast<std::size_t>(step.index)].isRequired();
                // The constant comes from the handle rather than from the system's row, so a row
                // added again is modelled with whatever constant its constraint carries by then.
                pending.emplace(step.index, handle(step.index).expression().constant());
                solver.addConstraint(handle(step.index));
                break;
            case LinearSystem::Step::remove:
                if (!live.rows.contains(step.index)) continue;
                solver.removeConstraint(handle(step.index));
                live.rows.erase(step.index);
                break;
            case LinearSystem::Step::updateConstant:
                if (!live.rows.contains(step.index)) continue;
                refusable = system_.rows[static_cast<std::size_t>(step.index)].isRequired();
                pending.emplace(step.index, step.value);
                solver.updateConstant(handle(step.index), step.value);
                break;
            case LinearSystem::Step::addEdit: {
                const Variable& variable = variables[static_cast<std::size_t>(step.index)];
                if (live.edits.contains(step.index)) continue;
                // The value is read before the edit exists: until something is suggested, the
                // model expects the edit to hold the variable where it stood.
                const double value = solver.valueOf(variable);
                solver.addEditVariable(variable, Strength(step.priority));
                live.edits[step.index] = {step.priority, value};
                break;
            }
            case LinearSystem::Step::suggest:
                if (!live.edits.contains(step.index)) continue;
                solver.suggestValue(variables[static_cast<std::size_t>(step.index)], step.value);
                live.edits[step.index].value = step.value;
                break;
            case LinearSystem::Step::removeEdit:
                if (!live.edits.contains(step.index)) continue;
                solver.removeEditVariable(variables[static_cast<std::size_t>(step.index)]);
                live.edits.erase(step.index);
                break;
            case LinearSystem::Step::reset:
                solver.reset();
                live = Live();
                break;
            }
            if (pending) live.rows[pending->first] = pending->second;
        } catch (const UnsatisfiableConstraint&) {
            // Optional constraints can always be violated at a cost, so only a required add or
            // update has grounds for refusal, and then only if the resulting required rows really
            // conflict.
            if (!refusable) {
                faults.push_back(where() + "an optional change was refused");
            } else if (satisfiable(variableCount, requiredIfTaken())) {
                faults.push_back(where() + "a satisfiable required constraint was refused");
            } else {
                // A justified refusal must leave the solution where it was. The values still date
                // from before the call, and a variable at 500 may differ by about 5e-7.
                const std::vector<double>& before = values;
                const std::vector<double> after = valuesOf(solver);
                for (std::size_t i = 0; i < after.size(); ++i) {
                    if (std::fabs(after[i] - before[i]) > 1e-9 * (1 + std::fabs(before[i]))) {
                        faults.push_back(where() + "the refused call moved " + system_.variables[i] + " from " +
                                         std::to_string(before[i]) + " to " + std::to_string(after[i]));
                        break;
                    }
                }
            }
        } catch (const Base::Error& error) {
            // Any other library error is a fault, even when the step was a required change.
            faults.push_back(where() + "threw " + error.debugDescription());
        }
        // Read again after refusals too, so that the required rows still in force are checked
        // against the solver's current state.
        values = valuesOf(solver);
        for (const auto& [index, constant] : live.rows) {
            const LinearSystem::Row& row = system_.rows[static_cast<std::size_t>(index)];
            if (!row.isRequired()) continue;
            const double violation = LexicographicOracle::violation(row, constant, values);
            // Written as a negated <= so that a NaN violation counts as a fault; a plain > would
            // let it through.
            if (!(violation <= holdTolerance * (1 + LexicographicOracle::magnitude(row, constant, values)))) {
                faults.push_back(where() + "a required constraint is off by " + std::to_string(violation));
                break;
            }
        }
    }
    if (!faults.empty()) return faults;

    // Levels are compared once, after the last step, because each comparison takes at least one
    // oracle solve over all rows unless it is cached. These rows must stay alive as long as the
    // check that refers to them.
    const std::vector<LinearSystem::Row> held = live.asRows(system_, false);
    LevelCheck levels(variableCount, held);
    if (auto fault = levels.compare(values)) {
        faults.push_back("after every step: " + *fault);
        return faults;
    }
    // Without explicit steps the replay has already added everything in one go, so a second build
    // would repeat it.
    if (!system_.steps.empty()) {
        // The same system built at once must reach the same optimum.
        Solver fresh;
        try {
            for (const auto& [index, constant] : live.rows) {
                // New constraints carry the constants in force at the end, so the fresh solver
                // sees the final system without its history.
                fresh.addConstraint(constraintFor(system_.rows[static_cast<std::size_t>(index)], constant, variables));
            }
            for (const auto& [variable, edit] : live.edits) {
                fresh.addEditVariable(variables[static_cast<std::size_t>(variable)], Strength(edit.priority));
                fresh.suggestValue(variables[static_cast<std::size_t>(variable)], edit.value);
            }
        } catch (const Base::Error& error) {
            faults.push_back("built from scratch: threw " + error.debugDescription());
            return faults;
        }
        // The same check object is used, so oracle results from the first comparison are reused.
        // The two solvers may settle on different points, since only the summed violations of each
        // level are compared.
        if (auto fault = levels.compare(valuesOf(fresh))) {
            faults.push_back("built from scratch: " + *fault);
        }
    }
    return faults;
}

} // namespace UIKitTests
